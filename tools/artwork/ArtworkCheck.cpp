/*
 * Reopens a written picture file and checks it against the images it was drawn from. `readBack`
 * returns a `Reading` whose problem is empty and whose images hold what was read when every check
 * passes; the first failing check stops the read and names the fault. Pixel pictures are read with
 * `PixelPicture::read` and must match exactly. Other files go through `QImageReader`, which checks
 * image count, looping, frame delay, size and `meanDifference` against a tolerance.
 */
#include "ArtworkCheck.h"

#include "SplashArtwork.h"
#include "platform/PixelPicture.h"

#include <QFile>
#include <QImageReader>

#include <cstdlib>

namespace ArtworkCheck {

namespace {

// Mean difference per channel, 0 to 255, over two images of one size.
double meanDifference(const QImage& a, const QImage& b) {
    // Both sides are converted to ARGB32 so pixels compare as 32-bit `QRgb` whatever their stored
    // format. Only the left image's size drives the loops, so callers must check the sizes match
    // first.
    const QImage left = a.convertToFormat(QImage::Format_ARGB32);
    const QImage right = b.convertToFormat(QImage::Format_ARGB32);
    double total = 0;
    for (int y = 0; y < left.height(); ++y) {
        const QRgb* l = reinterpret_cast<const QRgb*>(left.constScanLine(y));
        const QRgb* r = reinterpret_cast<const QRgb*>(right.constScanLine(y));
        for (int x = 0; x < left.width(); ++x) {
            // Adds the absolute differences of all four channels. One pixel off by 10 in red in a
            // 2x2 image gives 10 / 16 = 0.625.
            total += std::abs(qRed(l[x]) - qRed(r[x])) + std::abs(qGreen(l[x]) - qGreen(r[x])) +
                     std::abs(qBlue(l[x]) - qBlue(r[x])) + std::abs(qAlpha(l[x]) - qAlpha(r[x]));
        }
    }
    return total / (4.0 * left.width() * left.height());
}

// A pixel picture is read as the program reads it, in place, and must come back exact.
Reading readPixelsBack(const QString& path, const QImage& drawn) {
    Reading reading;
    QFile file(path);
    // A file that fails to open gives empty bytes, which are still passed to the reader.
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    const QImage image =
        PixelPicture::read(reinterpret_cast<const uchar*>(bytes.constData()), bytes.size()).copy();
    if (image.isNull())
        reading.problem = QStringLiteral("cannot be read as a pixel picture");
    else if (image.size() != drawn.size() || meanDifference(image, drawn) > 0)
        reading.problem = QStringLiteral("differs from the drawing");
    else
        reading.images << image;
    return reading;
}

} // namespace

Reading readBack(const QString& path, ArtworkCatalogue::Encoding encoding, const QList<QImage>& drawn) {
    // Only the first drawn image is compared for a pixel picture, so `drawn` must not be empty.
    if (encoding == ArtworkCatalogue::Encoding::Pixels) return readPixelsBack(path, drawn.first());
    Reading reading;
    QImageReader reader(path);
    // The format comes from the bytes, not the suffix, so a ".dll" file holding PNG still reads.
    reader.setDecideFormatFromContent(true);
    if (!reader.canRead()) {
        reading.problem = QStringLiteral("cannot be read: %1").arg(reader.errorString());
        return reading;
    }
    // Counts the sizes in an icon, or the frames in a GIF, and compares that count with the number
    // drawn.
    const int count = reader.imageCount();
    if (count != drawn.size()) {
        reading.problem = QStringLiteral("holds %1 images instead of %2").arg(count).arg(drawn.size());
        return reading;
    }
    const bool animated = encoding == ArtworkCatalogue::Encoding::AnimatedGif;
    // Qt reports -1 for an animation that loops for ever.
    if (animated && reader.loopCount() != -1) {
        reading.problem = QStringLiteral("does not loop for ever");
        return reading;
    }
    // A GIF is reduced to 255 colours; every other file must come back exact.
    const double allowed = animated ? 4.0 : 0.0;
    for (int i = 0; i < drawn.size(); ++i) {
        // An icon's sizes are not a sequence: each must be asked for by its number.
        if (!animated && i > 0 && !reader.jumpToImage(i)) {
            reading.problem = QStringLiteral("image %1 cannot be reached").arg(i);
            return reading;
        }
        const QImage image = reader.read();
        if (image.isNull()) {
            reading.problem =
                QStringLiteral("image %1 cannot be read: %2").arg(QString::number(i), reader.errorString());
            return reading;
        }
        // Qt gives a frame's delay once the frame has been read.
        if (animated && reader.nextImageDelay() != SplashArtwork::frameDelayCentiseconds * 10) {
            reading.problem = QStringLiteral("frame %1 has delay %2 ms").arg(i).arg(reader.nextImageDelay());
            return reading;
        }
        if (image.size() != drawn[i].size()) {
            reading.problem = QStringLiteral("image %1 is %2x%3 instead of %4x%5")
                                  .arg(i)
                                  .arg(image.width())
                                  .arg(image.height())
                                  .arg(drawn[i].width())
                                  .arg(drawn[i].height());
            return reading;
        }
        // For a GIF, a mean difference of up to 4 per channel passes; for every other encoding,
        // any difference fails.
        const double difference = meanDifference(image, drawn[i]);
        if (difference > allowed) {
            reading.problem =
                QStringLiteral("image %1 differs from the drawing by %2 per channel").arg(i).arg(difference);
            return reading;
        }
        reading.images << image;
    }
    return reading;
}

} // namespace ArtworkCheck
