/*
 * Defines the capture's log category, which by default prints warnings and worse.
 */
#include "CaptureLog.h"

Q_LOGGING_CATEGORY(CaptureLog, "huevane.capture", QtWarningMsg)
