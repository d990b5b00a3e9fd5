#include "FuzzCheck.h"
#include "PlainPng.h"

#include <QBuffer>
#include <QImageReader>

#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    QImageReader::setAllocationLimit(64); // megabytes: large sizes are cheap to claim
    return 0;
}

// Any bytes: the fast reader of screenshot files declines them, or finds them damaged where
// QImageReader cannot read them either, or gives exactly the pixels QImageReader gives.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray file(reinterpret_cast<const char *>(data), qsizetype(size));
    QByteArray usedUp = file;
    const std::optional<QImage> plain = DecodePlainPng(usedUp);
    if (!plain)
        return 0;
    QByteArray read = file;
    QBuffer buffer(&read);
    buffer.open(QIODevice::ReadOnly);
    QImage expected;
    const bool readable = QImageReader(&buffer).read(&expected);
    Require(readable != plain->isNull(), "what it decodes, QImageReader reads too, and no more");
    if (!readable)
        return 0;
    Require(plain->format() == expected.format(), "the same format as QImageReader's");
    Require(*plain == expected, "the same pixels as QImageReader's");
    return 0;
}
