#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

TTranslations::TTranslations(const QLocale &locale)
{
    // The first of the user's languages that the program speaks, English included: Qt's own
    // search would pass over English, which has no file of the program's, to the next language.
    for (const QString &name : locale.uiLanguages()) {
        const QLocale language(name);
        // Compiled into the program, so that a build runs translated where it lies.
        if (language.language() != QLocale::English
            && !FOwn.load(language, QStringLiteral("huevane"), QStringLiteral("_"),
                          QStringLiteral(":/i18n")))
            continue;
        if (FQt.load(language, QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(&FQt);
        if (!FOwn.isEmpty())
            QCoreApplication::installTranslator(&FOwn);
        return;
    }
}

TTranslations::~TTranslations()
{
    QCoreApplication::removeTranslator(&FOwn);
    QCoreApplication::removeTranslator(&FQt);
}
