#pragma once

#include <QByteArray>
#include <QImage>
#include <cstring>

// A picture kept as its pixel rows, to be shown straight from where the bytes lie: nothing to decode
// and no copy to make. Its layout: this tag, the width and the height as 32-bit numbers in the machine's
// order, then the rows of opaque pixels in QImage::Format_RGB32, four bytes each and no padding. The
// artwork tool writes the large pictures of the window layouts so, and the program builds them in.
namespace PixelPicture {

inline constexpr char Tag[4] = {'S', 'Y', 'P', 'X'};
inline constexpr qsizetype HeaderBytes = 12;
inline constexpr qsizetype LargestSide = 65535;

// The bytes for an image; its see-through pixels, if any, would lose their transparency.
inline QByteArray encode(const QImage& image) {
    const QImage rows = image.convertToFormat(QImage::Format_RGB32);
    const quint32 size[2] = {quint32(rows.width()), quint32(rows.height())};
    QByteArray bytes(Tag, sizeof Tag);
    bytes.append(reinterpret_cast<const char*>(size), sizeof size);
    for (int y = 0; y < rows.height(); ++y)
        bytes.append(reinterpret_cast<const char*>(rows.constScanLine(y)), qsizetype(rows.width()) * 4);
    return bytes;
}

// The picture the bytes hold, using them in place (the bytes must outlive it), or a null image when
// they hold none.
inline QImage read(const uchar* bytes, qsizetype size) {
    if (size < HeaderBytes || std::memcmp(bytes, Tag, sizeof Tag) != 0) return QImage();
    quint32 dimensions[2];
    std::memcpy(dimensions, bytes + sizeof Tag, sizeof dimensions);
    const qsizetype width = dimensions[0];
    const qsizetype height = dimensions[1];
    if (width == 0 || height == 0 || width > LargestSide || height > LargestSide ||
        size != HeaderBytes + width * height * 4)
        return QImage();
    const uchar* rows = bytes + HeaderBytes;
    const QImage image(rows, int(width), int(height), width * 4, QImage::Format_RGB32);
    // Pixels are read a word at a time: rows that do not start on a word boundary are copied once.
    return reinterpret_cast<quintptr>(rows) % 4 == 0 ? image : image.copy();
}

} // namespace PixelPicture
