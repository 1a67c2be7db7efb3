#include "platform/PictureFace.h"

#include "data/ProgramFolder.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QImageReader>

namespace {

// A face is artwork of a few kilobytes; a larger file is decoded from the disk as it is and never kept.
constexpr qint64 KeptFileBytes = 4 * 1024 * 1024;

struct DecodedFace {
    QByteArray bytes;
    QPixmap picture;
};

QPixmap decode(QIODevice& device) {
    QImageReader reader(&device);
    reader.setDecideFormatFromContent(true);
    const QImage image = reader.read();
    return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}

} // namespace

QPixmap LoadPictureFace(const QString& fileName) {
    if (fileName.isEmpty()) return QPixmap();
    // Never destroyed: a pixmap must not outlive the application it was made under, and the program
    // ends with its application.
    static auto& decoded = *new QHash<QString, DecodedFace>;
    const QString path = ProgramFolder::file(fileName);
    // A pipe or a device in the artwork's place would never end a read: it is no picture.
    const QFileInfo info(path);
    QFile file(path);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly)) {
        decoded.remove(path);
        return QPixmap();
    }
    if (info.size() > KeptFileBytes) {
        decoded.remove(path);
        return decode(file);
    }
    const QByteArray bytes = file.readAll();
    if (const auto kept = decoded.constFind(path); kept != decoded.cend() && kept->bytes == bytes)
        return kept->picture;
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    const QPixmap picture = decode(buffer);
    if (picture.isNull())
        decoded.remove(path);
    else
        decoded.insert(path, {bytes, picture});
    return picture;
}
