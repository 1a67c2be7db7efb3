#include "ArtworkEncoding.h"

#include "GifEncoder.h"
#include "IconFile.h"
#include "SplashArtwork.h"
#include "platform/PixelPicture.h"

#include <QBuffer>
#include <QImageWriter>

namespace ArtworkEncoding {

namespace {

bool opaque(const QImage& image) {
    if (!image.hasAlphaChannel()) return true;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(line[x]) != 255) return false;
    }
    return true;
}

QByteArray png(const QImage& image) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    // The faces ship with the program; the smallest file is worth the slower write. Qt takes the
    // compression as a ratio from 0 to 100.
    writer.setCompression(100);
    // A picture without a see-through pixel is written without an alpha channel: it decodes faster,
    // with no pixel to check for transparency, and is drawn by plain copying; the large backgrounds
    // are read at every start.
    if (!writer.write(opaque(image) ? image.convertToFormat(QImage::Format_RGB32) : image)) return {};
    return buffer.data();
}

} // namespace

QByteArray encode(ArtworkCatalogue::Encoding encoding, const QList<QImage>& images) {
    if (images.isEmpty()) return {};
    switch (encoding) {
    case ArtworkCatalogue::Encoding::Png:
        return png(images.first());
    case ArtworkCatalogue::Encoding::Pixels:
        // A see-through pixel would lose its transparency.
        return opaque(images.first()) ? PixelPicture::encode(images.first()) : QByteArray();
    case ArtworkCatalogue::Encoding::Icon:
        return IconFile::join(images);
    case ArtworkCatalogue::Encoding::AnimatedGif:
        return GifEncoder::animated(images, SplashArtwork::frameDelayCentiseconds);
    }
    return {};
}

} // namespace ArtworkEncoding
