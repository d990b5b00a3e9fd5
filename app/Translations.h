#pragma once

#include <QTranslator>

class QLocale;

// The program's own texts and Qt's (file dialogs, message-box buttons) in the given language,
// installed while this lives. Where a language has no translation, the texts stay as written, in
// English, and nothing is said.
class TTranslations
{
public:
    explicit TTranslations(const QLocale &locale);
    ~TTranslations();
    TTranslations(const TTranslations &) = delete;
    TTranslations &operator=(const TTranslations &) = delete;

private:
    QTranslator FQt;
    QTranslator FOwn;
};
