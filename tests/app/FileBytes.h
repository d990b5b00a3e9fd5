#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// A file's bytes as the tests compare them; a file that cannot be read compares unequal to any.
inline QByteArray Content(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

inline bool WriteBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
