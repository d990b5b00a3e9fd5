#pragma once

// The program's own start (as in main.cpp), timed from its launch until the first refresh, which
// the picker's first paint sets off; launch is the launch time its starter passed.
#include "../Processes.h"
#include "ColorsForm.h"
#include "CurrentColor.h"
#include "Translations.h"

#include <QApplication>

inline int ReportStartup(int argc, char **argv, const char *launch)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Huevane"));
    QApplication::setDesktopFileName(QStringLiteral("huevane"));
    const TTranslations translations(QLocale::system());

    TfrmColors window;
    // After the window's views, which followed the color first.
    QObject::connect(&window.CurrentColor(), &TCurrentColor::Changed, &window, [&] {
        ReportStartupAndExit(launch, window.width(), window.height());
    });
    window.show();
    return QApplication::exec();
}
