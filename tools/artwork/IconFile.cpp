/*
 * Builds one multi-size ICO file by encoding each image alone through Qt's ICO writer, then
 * splitting each single-image result into its 16-byte directory entry and its image bytes. It
 * writes a new header, then every entry with its size and offset rewritten, then all bodies in the
 * same order. A writer failure or an unexpected single-image layout gives an empty array.
 */
#include "IconFile.h"

#include <QBuffer>
#include <QImageWriter>
#include <QtEndian>

namespace IconFile {

namespace {

const int headerSize = 6;
const int entrySize = 16;

} // namespace

QByteArray join(const QList<QImage>& images) {
    QList<QByteArray> entries;
    QList<QByteArray> bodies;
    for (const QImage& image : images) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "ico");
        if (!writer.write(image)) return {};
        const QByteArray single = buffer.data();
        // A single-image file is its header, its one directory entry and the image's bytes.
        if (single.size() <= headerSize + entrySize ||
            qFromLittleEndian<quint16>(single.constData() + 4) != 1)
            return {};
        entries << single.mid(headerSize, entrySize);
        bodies << single.mid(headerSize + entrySize);
    }

    // Header fields: reserved 0, type 1 for an icon, then a 16-bit image count.
    QByteArray out(headerSize, '\0');
    qToLittleEndian<quint16>(0, out.data());
    qToLittleEndian<quint16>(1, out.data() + 2);
    qToLittleEndian<quint16>(quint16(images.size()), out.data() + 4);
    // Bodies begin after the header and all entries; three images put the first body at 6 + 16 * 3
    // = 54.
    quint32 offset = quint32(headerSize + entrySize * images.size());
    for (qsizetype i = 0; i < entries.size(); ++i) {
        QByteArray entry = entries[i];
        // Bytes 8 and 12 of an entry hold the image's byte size and its offset from the file's
        // start; the copied entry's old offset pointed into its single-image file.
        qToLittleEndian<quint32>(quint32(bodies[i].size()), entry.data() + 8);
        qToLittleEndian<quint32>(offset, entry.data() + 12);
        offset += quint32(bodies[i].size());
        out += entry;
    }
    for (const QByteArray& body : bodies)
        out += body;
    return out;
}

} // namespace IconFile
