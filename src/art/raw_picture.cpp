/*
 * Packs a QImage into one block of bytes and turns such a block back into a QImage. Both
 * directions rely on the same layout: magic, Header, colour table, rows. RawPicture checks the
 * header and the total size before it touches the table or the rows, and gives a null image when
 * something does not fit.
 */
#include "art/raw_picture.h"

#include <cstdint>
#include <cstring>

namespace art {
namespace {

constexpr char Magic[8] = {'B', 'R', 'V', 'P', 'I', 'C', 'T', '1'};

// After the magic, five 32-bit values in the machine's own order (the bytes
// never leave the build that wrote them); the header's 28 bytes and the
// colour table's 4-byte entries keep the rows 4-byte aligned.
struct Header {
    int32_t Width, Height, Format, BytesPerLine, ColourCount;
};
constexpr qsizetype HeaderSize = sizeof(Magic) + sizeof(Header);
static_assert(HeaderSize % 4 == 0);

}  // namespace

QByteArray RawPictureBytes(const QImage& picture)
{
    const Header header{picture.width(), picture.height(), int32_t(picture.format()), int32_t(picture.bytesPerLine()),
                        int32_t(picture.colorCount())};
    const QList<QRgb> colours = picture.colorTable();
    QByteArray bytes;
    bytes.reserve(HeaderSize + colours.size() * qsizetype(sizeof(QRgb)) + picture.sizeInBytes());
    bytes.append(Magic, sizeof(Magic));
    bytes.append(reinterpret_cast<const char*>(&header), sizeof(header));
    bytes.append(reinterpret_cast<const char*>(colours.constData()), colours.size() * qsizetype(sizeof(QRgb)));
    // sizeInBytes counts whole rows with their padding, which is BytesPerLine times Height, the
    // figure RawPicture expects.
    bytes.append(reinterpret_cast<const char*>(picture.constBits()), picture.sizeInBytes());
    return bytes;
}

QImage RawPicture(const uchar* bytes, qsizetype size)
{
    Header header{};
    // The size test stands before memcmp, so a block shorter than the header is never read.
    if (!bytes || size < HeaderSize || std::memcmp(bytes, Magic, sizeof(Magic)) != 0)
        return {};
    std::memcpy(&header, bytes + sizeof(Magic), sizeof(header));
    const auto format = QImage::Format(header.Format);
    // The format's range is tested before toPixelFormat gets it. The last test rounds a row up to
    // whole bytes: 9 pixels of 1 bit need (9 + 7) / 8 = 2.
    if (header.Width <= 0 || header.Height <= 0 || header.ColourCount < 0 || header.ColourCount > 256 ||
        format <= QImage::Format_Invalid || format >= QImage::NImageFormats ||
        header.BytesPerLine < (qsizetype(header.Width) * QImage::toPixelFormat(format).bitsPerPixel() + 7) / 8)
        return {};
    const qsizetype tableSize = qsizetype(header.ColourCount) * qsizetype(sizeof(QRgb));
    // Widened before multiplying, so that on a 64-bit build the product is not cut to 32 bits.
    const qsizetype rowsSize = qsizetype(header.BytesPerLine) * header.Height;
    // The match must be exact: extra bytes at the end are refused just like missing ones.
    if (size != HeaderSize + tableSize + rowsSize)
        return {};

    QList<QRgb> colours(header.ColourCount);
    std::memcpy(colours.data(), bytes + HeaderSize, size_t(tableSize));
    const uchar* rows = bytes + HeaderSize + tableSize;
    QImage picture;
    // QImage wants both the buffer and each row in it 4-byte aligned.
    if (reinterpret_cast<uintptr_t>(rows) % 4 == 0 && header.BytesPerLine % 4 == 0) {
        picture = QImage(rows, header.Width, header.Height, header.BytesPerLine, format);
    } else {
        picture = QImage(header.Width, header.Height, format);
        // A new QImage pads its rows to 4 bytes, so the lengths may differ: 5 pixels of 24 bits
        // may be stored as 15 bytes and go into a row of 16. A longer stored row would run past
        // the end of the image's own row.
        if (picture.isNull() || picture.bytesPerLine() < header.BytesPerLine)
            return {};
        for (int y = 0; y < header.Height; ++y)
            std::memcpy(picture.scanLine(y), rows + qsizetype(y) * header.BytesPerLine, size_t(header.BytesPerLine));
    }
    if (!colours.isEmpty())
        picture.setColorTable(colours);
    return picture;
}

}  // namespace art
