#include "ReplaceFile.h"

#include <QSaveFile>

std::optional<TReplaceFailure> ReplaceFileContent(const QString &path, std::string_view text)
{
    QSaveFile file(path);
    // Unbuffered, so that a short write shows in write() itself: a failure that surfaces only
    // while the buffer is flushed at commit() would go unnoticed and replace the old file with a
    // truncated one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return TReplaceFailure {true, file.errorString()};
    // A short write is followed by one for the rest, which fails and tells why (a full disk, for
    // one): Qt reports no reason for the bytes it did write.
    const auto length = static_cast<qint64>(text.size());
    for (qint64 written = 0; written < length;) {
        const qint64 step = file.write(text.data() + written, length - written);
        if (step <= 0)
            return TReplaceFailure {false, file.errorString()};
        written += step;
    }
    if (!file.commit())
        return TReplaceFailure {false, file.errorString()};
    return std::nullopt;
}
