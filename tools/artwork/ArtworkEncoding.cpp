#include "ArtworkEncoding.h"

#include "GifEncoder.h"
#include "IconFile.h"
#include "SplashArtwork.h"

#include <QBuffer>
#include <QImageWriter>

namespace ArtworkEncoding {

namespace {

QByteArray png(const QImage& image) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    // The faces ship with the program; the smallest file is worth the slower write. Qt takes the
    // compression as a ratio from 0 to 100.
    writer.setCompression(100);
    if (!writer.write(image)) return {};
    return buffer.data();
}

} // namespace

QByteArray encode(ArtworkCatalogue::Encoding encoding, const QList<QImage>& images) {
    if (images.isEmpty()) return {};
    switch (encoding) {
    case ArtworkCatalogue::Encoding::Png:
        return png(images.first());
    case ArtworkCatalogue::Encoding::Icon:
        return IconFile::join(images);
    case ArtworkCatalogue::Encoding::AnimatedGif:
        return GifEncoder::animated(images, SplashArtwork::frameDelayCentiseconds);
    }
    return {};
}

} // namespace ArtworkEncoding
