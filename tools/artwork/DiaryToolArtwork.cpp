/*
 * Draws one 22 x 22 format tool: drawFace paints its face with corner radius 4, then the tool's
 * mark goes on top. On a sunken look the mark moves down, by 0.6 pixel for the letters and the
 * colour stripe. The alignment lines are snapped to whole pixels, so they move by one whole pixel
 * instead.
 */
#include "DiaryToolArtwork.h"

#include "Fonts.h"
#include "Palette.h"
#include "Shapes.h"

namespace DiaryToolArtwork {

namespace {

void letter(QPainter& painter, const QRectF& box, const QString& glyph, const QFont& font) {
    Shapes::text(painter, box, Qt::AlignCenter, glyph, font, Palette::ink);
}

// Four lines of alternating length, aligned as the tool aligns the diary text. Whole pixels, so that
// they stay sharp at this size.
void alignmentLines(QPainter& painter, Qt::Alignment alignment, int drop) {
    // The lines span x 5 to 17 and are 2 tall, at y 4, 8, 12 and 16. A centred 8-pixel line starts
    // at (5 + 17 - 8) / 2 = 7, and a right-aligned 7-pixel line starts at 10.
    const int left = 5;
    const int right = 17;
    const int lengths[] = {12, 8, 12, 7};
    for (int line = 0; line < 4; ++line) {
        const int y = 4 + line * 4 + drop;
        int x = left;
        if (alignment == Qt::AlignRight)
            x = right - lengths[line];
        else if (alignment == Qt::AlignHCenter)
            x = (left + right - lengths[line]) / 2;
        painter.fillRect(QRect(x, y, lengths[line], 2), Palette::ink);
    }
}

} // namespace

QImage tool(Tool which, const FaceLook& look) {
    QImage image = Shapes::transparentCanvas(toolSize);
    QPainter painter(&image);
    Shapes::prepare(painter);
    const QRectF body(0, 0, toolSize.width(), toolSize.height());
    drawFace(painter, body, 4, look);

    const qreal drop = look.sunken ? 0.6 : 0;
    const QRectF glyphBox = body.translated(0, drop);
    // The switch has no default, so a value not listed gets only the face.
    switch (which) {
    case Tool::Bold:
        letter(painter, glyphBox, QStringLiteral("B"), Fonts::latinSerif(15, QFont::Bold));
        break;
    case Tool::Italic:
        letter(painter, glyphBox, QStringLiteral("I"), Fonts::latinSerif(15, QFont::Normal, true));
        break;
    case Tool::Underline:
        // The U moves up 1.5 pixels to leave room for the underline drawn at 17.5 beneath it.
        letter(painter, glyphBox.translated(0, -1.5), QStringLiteral("U"), Fonts::latinSerif(14));
        painter.setPen(QPen(Palette::ink, 1.2));
        painter.drawLine(QPointF(6, 17.5 + drop), QPointF(16, 17.5 + drop));
        break;
    case Tool::Colour: {
        // The A takes the top 15 rows. Under it, four 3 x 3 swatches run from x 5 to 17 at y 15.5.
        letter(painter, QRectF(0, 0.5 + drop, 22, 15), QStringLiteral("A"),
               Fonts::latinSerif(13, QFont::Bold));
        const QColor stripe[] = {QColor(0xD2, 0x3B, 0x2F), Palette::gold, Palette::leaf,
                                 QColor(0x3A, 0x6E, 0xC2)};
        painter.setPen(Qt::NoPen);
        for (int i = 0; i < 4; ++i) {
            painter.setBrush(stripe[i]);
            painter.drawRect(QRectF(5 + i * 3, 15.5 + drop, 3, 3));
        }
        break;
    }
    case Tool::Centre:
        alignmentLines(painter, Qt::AlignHCenter, look.sunken ? 1 : 0);
        break;
    case Tool::Right:
        alignmentLines(painter, Qt::AlignRight, look.sunken ? 1 : 0);
        break;
    case Tool::Left:
        alignmentLines(painter, Qt::AlignLeft, look.sunken ? 1 : 0);
        break;
    }
    return image;
}

} // namespace DiaryToolArtwork
