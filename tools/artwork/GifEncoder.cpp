#include "GifEncoder.h"

#include "ColourQuantiser.h"

#include <QRect>
#include <algorithm>
#include <array>
#include <vector>

namespace GifEncoder {

namespace {

const int minimumCodeSize = 8;
const int clearCode = 1 << minimumCodeSize;
const int endCode = clearCode + 1;
const int largestCode = 4095;
// The palette keeps its last entry free to mean "as in the frame before".
const int unchangedIndex = 255;

void putWord(QByteArray& out, int value) {
    out.append(char(value & 0xFF));
    out.append(char((value >> 8) & 0xFF));
}

// GIF packs codes least significant bit first into a byte stream.
class CodeWriter {
public:
    void write(int code, int size) {
        buffer_ |= quint32(code) << bits_;
        bits_ += size;
        while (bits_ >= 8) {
            bytes_.append(char(buffer_ & 0xFF));
            buffer_ >>= 8;
            bits_ -= 8;
        }
    }
    QByteArray finish() {
        if (bits_ > 0) bytes_.append(char(buffer_ & 0xFF));
        buffer_ = 0;
        bits_ = 0;
        return bytes_;
    }

private:
    QByteArray bytes_;
    quint32 buffer_ = 0;
    int bits_ = 0;
};

// The code size grows as soon as the newest dictionary code no longer fits, and the dictionary starts
// anew when it is full: the order GIF decoders expect.
QByteArray compress(const QByteArray& pixels) {
    std::vector<std::array<quint16, 256>> children(largestCode + 1);
    auto forget = [&] {
        for (auto& node : children)
            node.fill(0);
    };
    forget();
    CodeWriter out;
    int codeSize = minimumCodeSize + 1;
    int lastCode = endCode;
    out.write(clearCode, codeSize);
    int current = -1;
    for (const char byte : pixels) {
        const int value = uchar(byte);
        if (current < 0) {
            current = value;
            continue;
        }
        if (children[current][value] != 0) {
            current = children[current][value];
            continue;
        }
        out.write(current, codeSize);
        children[current][value] = quint16(++lastCode);
        if (lastCode >= (1 << codeSize)) ++codeSize;
        if (lastCode == largestCode) {
            out.write(clearCode, codeSize);
            forget();
            codeSize = minimumCodeSize + 1;
            lastCode = endCode;
        }
        current = value;
    }
    out.write(current, codeSize);
    out.write(clearCode, codeSize);
    out.write(endCode, minimumCodeSize + 1);
    return out.finish();
}

void putSubBlocks(QByteArray& out, const QByteArray& data) {
    for (qsizetype at = 0; at < data.size(); at += 255) {
        const qsizetype length = qMin<qsizetype>(255, data.size() - at);
        out.append(char(length));
        out.append(data.constData() + at, length);
    }
    out.append(char(0));
}

// The smallest rectangle holding every pixel that differs between two frames of palette indexes; one
// pixel when none does, as a frame needs at least one.
QRect changedRect(const QByteArray& before, const QByteArray& after, int width, int height) {
    int left = width, top = height, right = -1, bottom = -1;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const qsizetype i = qsizetype(y) * width + x;
            if (before[i] == after[i]) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    return right < 0 ? QRect(0, 0, 1, 1) : QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace

QByteArray animated(const QList<QImage>& frames, int delayCentiseconds) {
    Q_ASSERT(!frames.isEmpty());
    const int width = frames.first().width();
    const int height = frames.first().height();
    QList<QRgb> palette = ColourQuantiser::palette(frames, unchangedIndex);
    while (palette.size() < 256)
        palette << qRgb(0, 0, 0);

    QByteArray out("GIF89a");
    putWord(out, width);
    putWord(out, height);
    out.append(char(0xF7)); // global colour table of 256 entries, 8 bits per primary
    out.append(char(0));    // background colour index
    out.append(char(0));    // square pixels
    for (const QRgb colour : palette) {
        out.append(char(qRed(colour)));
        out.append(char(qGreen(colour)));
        out.append(char(qBlue(colour)));
    }

    out.append("\x21\xFF\x0B", 3);
    out.append("NETSCAPE2.0");
    out.append("\x03\x01", 2);
    putWord(out, 0); // loop for ever
    out.append(char(0));

    QByteArray previous;
    for (const QImage& frame : frames) {
        const QByteArray pixels = ColourQuantiser::indexes(frame, palette.mid(0, unchangedIndex));
        const bool first = previous.isEmpty();
        // A viewer decodes every pixel a frame holds: a frame holds only what changed.
        const QRect area = first ? QRect(0, 0, width, height) : changedRect(previous, pixels, width, height);
        QByteArray written;
        written.reserve(qsizetype(area.width()) * area.height());
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const qsizetype i = qsizetype(y) * width + x;
                written.append(!first && pixels[i] == previous[i] ? char(unchangedIndex) : pixels[i]);
            }
        previous = pixels;

        out.append("\x21\xF9\x04", 3);
        // Leave the frame in place for the next one; only later frames have a transparent index.
        out.append(char((1 << 2) | (first ? 0 : 1)));
        putWord(out, delayCentiseconds);
        out.append(char(first ? 0 : unchangedIndex));
        out.append(char(0));

        out.append(char(0x2C));
        putWord(out, area.left());
        putWord(out, area.top());
        putWord(out, area.width());
        putWord(out, area.height());
        out.append(char(0)); // no local colour table, not interlaced

        out.append(char(minimumCodeSize));
        putSubBlocks(out, compress(written));
    }
    out.append(char(0x3B));
    return out;
}

} // namespace GifEncoder
