#pragma once

#include <QTranslator>

class QLocale;

// The program's own texts and Qt's (file dialogs, message-box buttons) in the first of the
// locale's languages that the program has a translation for, installed while this lives. English
// on the list before any of them, or none of them there, leaves the texts as written, in English,
// and nothing is said.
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
