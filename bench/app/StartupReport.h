#pragma once

// The program's own start (as in main.cpp), timed from its launch until the first refresh, which
// the picker's first paint sets off; launch is the launch time its starter passed.
#include "../Processes.h"
#include "ColorsForm.h"
#include "Translations.h"

#include <QApplication>

inline int ReportStartup(int argc, char **argv, const char *launch)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Huevane"));
    QApplication::setDesktopFileName(QStringLiteral("huevane"));
    const TTranslations translations(QLocale::system());

    TfrmColors window;
    const TNotifyEvent refresh = window.clrpick->OnChange;
    window.clrpick->OnChange = [&](QObject *sender) {
        refresh(sender);
        ReportStartupAndExit(launch, window.width(), window.height());
    };
    window.show();
    return QApplication::exec();
}
