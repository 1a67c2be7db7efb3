/*
 * Lays out one cell per entry on a sheet 2000 pixels wide, left to right in rows, and paints each
 * cell's images over a checkerboard with a caption below them. render works in two passes: the
 * first places every cell and finds the sheet's height, and the second draws. shown chooses a
 * cell's images, and cellSize with magnification decides its size. Both passes call cellSize on
 * the same images, so each caption lands in the band the layout reserved for it.
 */
#include "ContactSheet.h"

#include "Fonts.h"
#include "Shapes.h"

#include <algorithm>

namespace ContactSheet {

namespace {

const int sheetWidth = 2000;
const int gap = 16;
const int captionHeight = 22;

// Whole factors keep the pixels square: a 48 x 48 image is drawn three times as large, one with a
// 100-pixel side twice as large, and one of 130 or more at its own size.
int magnification(const QImage& image) {
    const int side = qMax(image.width(), image.height());
    if (side < 64) return 3;
    if (side < 130) return 2;
    return 1;
}

// Which images of an entry the sheet shows: a few frames of an animation, every size of an icon.
QList<QImage> shown(const Entry& entry) {
    if (entry.images.size() <= 1) return entry.images;
    // Equal first and last sizes are taken as an animation, and frames at the quarter points are
    // picked (20 frames give 0, 5, 10 and 15). Different sizes are taken as an icon's sizes, and
    // all of them are shown.
    if (entry.images.first().size() == entry.images.last().size()) {
        const qsizetype n = entry.images.size();
        return {entry.images[0], entry.images[n / 4], entry.images[n / 2], entry.images[3 * n / 4]};
    }
    return entry.images;
}

QSize cellSize(const QList<QImage>& images) {
    int width = 0;
    int height = 0;
    for (const QImage& image : images) {
        // Only a lone image is enlarged. Widths add up with 6 pixels between images, so 32 and 16
        // give 54. The width is at least 120 so the caption has room, and the caption band is
        // added to the height.
        const int m = images.size() > 1 ? 1 : magnification(image);
        width += image.width() * m + (width > 0 ? 6 : 0);
        height = qMax(height, image.height() * m);
    }
    return QSize(qMax(width, 120), height + captionHeight);
}

void checkerboard(QPainter& painter, const QRect& rect) {
    painter.save();
    painter.setClipRect(rect);
    // The squares are counted from the corner of rect, so every cell starts its pattern alike. The
    // clip trims the last squares to the image's area.
    for (int y = rect.top(); y < rect.bottom(); y += 8) {
        for (int x = rect.left(); x < rect.right(); x += 8) {
            const bool dark = ((x - rect.left()) / 8 + (y - rect.top()) / 8) % 2;
            painter.fillRect(QRect(x, y, 8, 8), dark ? QColor(0xD8, 0xD8, 0xD8) : QColor(0xF4, 0xF4, 0xF4));
        }
    }
    painter.restore();
}

} // namespace

QImage render(const QList<Entry>& entries) {
    // Lay the cells out in rows first, to know how tall the sheet must be.
    struct Placed {
        const Entry* entry;
        QList<QImage> images;
        QPoint at;
    };
    QList<Placed> placed;
    int x = gap;
    int y = gap;
    int rowHeight = 0;
    for (const Entry& entry : entries) {
        const QList<QImage> images = shown(entry);
        const QSize size = cellSize(images);
        // A cell moves to a new row only when it would pass the right margin and is not the first
        // cell in its row, so a cell wider than the sheet gets a row of its own.
        if (x + size.width() > sheetWidth - gap && x > gap) {
            x = gap;
            y += rowHeight + gap;
            rowHeight = 0;
        }
        placed << Placed{&entry, images, QPoint(x, y)};
        x += size.width() + gap;
        rowHeight = qMax(rowHeight, size.height());
    }

    // The height is the last row's top, plus its tallest cell, plus the bottom gap.
    QImage sheet = Shapes::filledCanvas(QSize(sheetWidth, y + rowHeight + gap), QColor(0xE6, 0xE2, 0xDA));
    QPainter painter(&sheet);
    Shapes::prepare(painter);
    for (const Placed& cell : placed) {
        int left = cell.at.x();
        for (const QImage& image : cell.images) {
            const int m = cell.images.size() > 1 ? 1 : magnification(image);
            const QRect target(left, cell.at.y(), image.width() * m, image.height() * m);
            checkerboard(painter, target);
            // With smoothing off, enlarged pixels stay sharp blocks.
            painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
            painter.drawImage(target, image);
            left += target.width() + 6;
        }
        const QSize size = cellSize(cell.images);
        const QImage& first = cell.images.first();
        const QString caption =
            QStringLiteral("%1  %2x%3")
                .arg(cell.entry->fileName, QString::number(first.width()), QString::number(first.height()));
        // The caption box starts 3 pixels into the 22-pixel caption band and is 400 wide, whatever
        // the width of the cell.
        Shapes::text(painter, QRectF(cell.at.x(), cell.at.y() + size.height() - captionHeight + 3, 400, 18),
                     Qt::AlignLeft | Qt::AlignVCenter, caption, Fonts::sans(12), Qt::black);
    }
    return sheet;
}

} // namespace ContactSheet
