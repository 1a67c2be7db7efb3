/*
 * Draws the legend strips. One helper paints a white-to-paper rounded body over a drop shadow,
 * then square black-outlined swatches. Each public function fixes a strip's size, swatch side and
 * swatch positions. Only the debt strip paints its own two captions afterwards, on top of the
 * finished strip.
 */
#include "LegendArtwork.h"

#include "Fonts.h"
#include "Palette.h"
#include "Shapes.h"

namespace LegendArtwork {

namespace {

// A swatch's left edge in pixels and its fill colour.
struct Swatch {
    qreal left;
    QColor colour;
};

// The body leaves this many pixels free at the right and bottom; the shadow is the same body
// shifted by this much.
const qreal shadowOffset = 2;

QImage strip(QSize size, qreal swatchSide, std::initializer_list<Swatch> swatches) {
    QImage image = Shapes::transparentCanvas(size);
    QPainter painter(&image);
    Shapes::prepare(painter);
    const QRectF body(0, 0, size.width() - shadowOffset, size.height() - shadowOffset);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x5A, 0x46, 0x1E, 0x50));
    painter.drawRoundedRect(body.translated(shadowOffset, shadowOffset), 2, 2);
    painter.setBrush(Shapes::vertical(body, QColor(255, 255, 255), Palette::paper));
    painter.setPen(QPen(Palette::inkSoft, 1.0));
    painter.drawRoundedRect(Shapes::crisp(body), 2, 2);

    // The bars of the charts are outlined in black; their swatches are too.
    const qreal top = qRound((body.height() - swatchSide) / 2.0);
    // Without antialiasing the outline and fill land on whole pixels, so the fill keeps the chart
    // colour exactly. An aliased rect of side s - 1 with a 1-pixel pen covers s pixels, so a
    // swatch of side 10 on the plan strip, whose body is 19 high, covers rows 5 to 14 since
    // qRound(4.5) is 5.
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const Swatch& swatch : swatches) {
        painter.setPen(QPen(Qt::black, 1.0));
        painter.setBrush(swatch.colour);
        painter.drawRect(QRectF(swatch.left, top, swatchSide - 1, swatchSide - 1));
    }
    return image;
}

} // namespace

QImage plan() {
    return strip(planSize, 10, {{6, Palette::chartRed}, {96, Palette::chartBlue}});
}

// Its first caption has four characters and ends only a few pixels before the second swatch.
QImage account() {
    return strip(accountSize, 8, {{9, Palette::chartRed}, {71, Palette::chartBlue}});
}

QImage member() {
    return strip(memberSize, 10, {{6, Palette::chartRed}, {66, Palette::chartBlue}});
}

QImage debt() {
    QImage image = strip(debtSize, 9, {{5, Palette::chartRed}, {46, Palette::chartGreen}});
    QPainter painter(&image);
    Shapes::prepare(painter);
    const QFont font = Fonts::sans(11);
    // The text rectangles exclude the shadow rows, so the captions centre on the body. Each starts
    // a few pixels right of its swatch: the first swatch spans 5 to 13 and its caption starts at
    // 17.
    const QRectF line(0, 0, debtSize.width(), debtSize.height() - shadowOffset);
    Shapes::text(painter, QRectF(17, line.top(), 28, line.height()), Qt::AlignLeft | Qt::AlignVCenter,
                 QStringLiteral("借入"), font, Palette::ink);
    Shapes::text(painter, QRectF(58, line.top(), 28, line.height()), Qt::AlignLeft | Qt::AlignVCenter,
                 QStringLiteral("借出"), font, Palette::ink);
    return image;
}

} // namespace LegendArtwork
