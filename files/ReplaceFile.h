#pragma once

#include <QString>

#include <optional>
#include <string_view>

// Why a file could not be replaced: whether it failed already at creating the temporary file, and
// the system's reason.
struct TReplaceFailure
{
    bool Creating = false;
    QString Reason;
};

// Replaces the file's content by text in one write to a temporary file beside it, which takes the
// file's place only once the whole write succeeded, so a failure leaves the old file as it was.
// Safe on any thread.
std::optional<TReplaceFailure> ReplaceFileContent(const QString &path, std::string_view text);
