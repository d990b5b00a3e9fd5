#include "FuzzCheck.h"
#include "PlainPng.h"

#include <QBuffer>
#include <QColorSpace>
#include <QImageReader>
#include <QtEndian>

#include <libdeflate.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t *data, std::size_t size, std::size_t maxSize);

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    QImageReader::setAllocationLimit(64); // megabytes: large sizes are cheap to claim
    return 0;
}

namespace {
// A chunk's checksum made right wherever the bytes hold one: mutated bytes would otherwise fail
// the checksum nearly always and be declined before the decoding is reached.
void MendChecksums(QByteArray &file)
{
    auto *bytes = reinterpret_cast<uchar *>(file.data());
    for (qsizetype at = 8; file.size() - at >= 12;) {
        const quint32 length = qFromBigEndian<quint32>(bytes + at);
        if (qsizetype(length) > file.size() - at - 12)
            return;
        qToBigEndian(quint32(libdeflate_crc32(0, bytes + at + 4, length + 4)),
                     bytes + at + 8 + length);
        at += 12 + qsizetype(length);
    }
}

QByteArray Chunk(const char *type, const QByteArray &data)
{
    QByteArray chunk(4, 0);
    qToBigEndian(quint32(data.size()), chunk.data());
    chunk += QByteArray(type, 4) + data;
    QByteArray checksum(4, 0);
    qToBigEndian(quint32(libdeflate_crc32(0, chunk.constData() + 4, std::size_t(chunk.size() - 4))),
                 checksum.data());
    return chunk + checksum;
}

// The file with its image data, the filtered rows once inflated, mutated as rows and deflated
// again, in one data chunk; nothing when the file has no image data that inflates. Mutating the
// compressed bytes themselves would almost never leave a stream that inflates.
std::optional<QByteArray> WithRowsMutated(const QByteArray &file, std::size_t maxSize)
{
    const auto *bytes = reinterpret_cast<const uchar *>(file.constData());
    QByteArray before, compressed, after;
    qint64 rowsBytes = 0;
    for (qsizetype at = 8; file.size() - at >= 12;) {
        const quint32 length = qFromBigEndian<quint32>(bytes + at);
        if (qsizetype(length) > file.size() - at - 12)
            return std::nullopt;
        const QByteArray whole = file.mid(at, 12 + qsizetype(length));
        const QByteArray type = whole.mid(4, 4);
        if (type == "IHDR" && length == 13) {
            const qint64 width = qFromBigEndian<quint32>(bytes + at + 8);
            const qint64 height = qFromBigEndian<quint32>(bytes + at + 12);
            const int channels = bytes[at + 17] == 6 ? 4 : 3;
            if (width > 0xFFFF || height > 0xFFFF) // rows that could never fit the file anyway
                return std::nullopt;
            rowsBytes = (1 + width * channels) * height;
        }
        if (type == "IDAT")
            compressed += whole.mid(8, qsizetype(length));
        else
            (compressed.isEmpty() ? before : after) += whole;
        at += 12 + qsizetype(length);
    }
    if (compressed.isEmpty() || rowsBytes <= 0 || rowsBytes > qint64(maxSize) * 8)
        return std::nullopt;
    std::vector<uchar> rows(std::size_t(rowsBytes) + 16);
    std::size_t inflated = 0;
    const std::unique_ptr<libdeflate_decompressor, decltype(&libdeflate_free_decompressor)>
        decompressor(libdeflate_alloc_decompressor(), &libdeflate_free_decompressor);
    if (libdeflate_zlib_decompress(decompressor.get(), compressed.constData(),
                                   std::size_t(compressed.size()), rows.data(), rows.size(),
                                   &inflated)
        != LIBDEFLATE_SUCCESS)
        return std::nullopt;
    inflated = LLVMFuzzerMutate(rows.data(), inflated, rows.size());
    const std::unique_ptr<libdeflate_compressor, decltype(&libdeflate_free_compressor)> compressor(
        libdeflate_alloc_compressor(1), &libdeflate_free_compressor);
    QByteArray deflated(qsizetype(libdeflate_zlib_compress_bound(compressor.get(), inflated)), 0);
    deflated.resize(qsizetype(libdeflate_zlib_compress(compressor.get(), rows.data(), inflated,
                                                       deflated.data(),
                                                       std::size_t(deflated.size()))));
    const QByteArray mutated = file.left(8) + before + Chunk("IDAT", deflated) + after;
    if (deflated.isEmpty() || std::size_t(mutated.size()) > maxSize)
        return std::nullopt;
    return mutated;
}
} // namespace

// Most mutations change the image's rows; the rest change the file's bytes.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t *data, std::size_t size,
                                               std::size_t maxSize, unsigned int seed)
{
    if (seed % 4 != 0) {
        const QByteArray file(reinterpret_cast<const char *>(data), qsizetype(size));
        if (const std::optional<QByteArray> mutated = WithRowsMutated(file, maxSize)) {
            std::memcpy(data, mutated->constData(), std::size_t(mutated->size()));
            return std::size_t(mutated->size());
        }
    }
    return LLVMFuzzerMutate(data, size, maxSize);
}

// Any bytes: the fast reader of screenshot files declines them, or gives exactly the pixels and
// the color space QImageReader gives.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    QByteArray file(reinterpret_cast<const char *>(data), qsizetype(size));
    MendChecksums(file);
    const std::optional<QImage> plain = DecodePlainPng(file);
    if (!plain)
        return 0;
    Require(!plain->isNull(), "a decoded image is never null");
    QByteArray read = file;
    QBuffer buffer(&read);
    buffer.open(QIODevice::ReadOnly);
    QImage expected;
    Require(QImageReader(&buffer).read(&expected), "what it decodes, QImageReader reads too");
    Require(plain->format() == expected.format(), "the same format as QImageReader's");
    Require(*plain == expected, "the same pixels as QImageReader's");
    Require(plain->colorSpace() == expected.colorSpace(), "the same color space as QImageReader's");
    return 0;
}
