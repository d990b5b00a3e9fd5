#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The whole content of a regular file, or nullopt when path names anything else (a pipe, a
// device, a folder) or cannot be opened or read. The kind is checked on the opened descriptor,
// which is opened without waiting, so a pipe with no writer never blocks the caller; symbolic
// links are followed. Safe on any thread.
std::optional<QByteArray> ReadRegularFile(const QString &path);
