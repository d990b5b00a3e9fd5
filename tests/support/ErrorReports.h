#pragma once

#include "ErrorReport.h"

#include <QStringList>

// The texts the default error report would show in its boxes, collected instead while this lives.
class TErrorReports
{
public:
    TErrorReports()
    {
        SetErrorReportHook([this](const QString &text) { Texts << text; });
    }
    ~TErrorReports() { SetErrorReportHook({}); }
    TErrorReports(const TErrorReports &) = delete;
    TErrorReports &operator=(const TErrorReports &) = delete;

    QStringList Texts;
};
