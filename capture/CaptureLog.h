#pragma once

#include <QLoggingCategory>

// What the capture tried and why a way failed: QT_LOGGING_RULES="huevane.capture.info=true".
Q_DECLARE_LOGGING_CATEGORY(CaptureLog)
