/*
 * Builds the emblem from three shapes: kernel paints one grain, ear builds a stem with pairs of
 * grains and a top grain, and leaf paints a curved blade. coin sets these inside a gold rim on a
 * green field. Each function draws in its own translated and rotated frame between save and
 * restore, so calls don't disturb each other or the caller. Every size scales with length or with
 * the coin's size, and thresholds turn detail on or off: awns, grain outlines, the number of
 * pairs, and the leaves.
 */
#include "Emblem.h"

#include "Palette.h"
#include "Shapes.h"

#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

namespace Emblem {

// A function-local static, built once, so the reference it returns stays valid.
const EarColours& goldenEar() {
    static const EarColours colours{QColor(0xFF, 0xE3, 0x8A), QColor(0xD8, 0x9C, 0x2C),
                                    QColor(0x8A, 0x5E, 0x14), QColor(0xC9, 0x93, 0x30)};
    return colours;
}

namespace {

// The painter is moved to centre and turned by tilt, so the grain is drawn around the origin with
// its tip upward. A gradient runs light to deep across it, and an edgeWidth of 0 draws no outline.
void kernel(QPainter& painter, QPointF centre, qreal width, qreal height, qreal tilt,
            const EarColours& colours, qreal edgeWidth) {
    painter.save();
    painter.translate(centre);
    painter.rotate(tilt);
    const QRectF body(-width / 2, -height / 2, width, height);
    QLinearGradient fill(body.topLeft(), body.bottomRight());
    fill.setColorAt(0, colours.grainLight);
    fill.setColorAt(1, colours.grainDeep);
    painter.setBrush(fill);
    painter.setPen(edgeWidth > 0 ? QPen(colours.edge, edgeWidth) : QPen(Qt::NoPen));
    // A grain is pointed at its tip and round at its foot.
    QPainterPath grain;
    // The two curves mirror each other, so the grain is symmetric about its upright axis.
    grain.moveTo(0, -height / 2);
    grain.cubicTo(width * 0.62, -height * 0.2, width * 0.55, height / 2, 0, height / 2);
    grain.cubicTo(-width * 0.55, height / 2, -width * 0.62, -height * 0.2, 0, -height / 2);
    painter.drawPath(grain);
    painter.restore();
}

} // namespace

void ear(QPainter& painter, QPointF base, qreal length, qreal lean, const EarColours& colours, bool awns,
         qreal plump) {
    painter.save();
    painter.translate(base);
    // After the rotation, negative y runs up the stem. The stem bows slightly right and ends at
    // 0.9 of the length.
    painter.rotate(lean);
    const qreal L = length;
    // The stem is never under 0.8 pixel; at length 100 and plump 1 it is 3.5. Outlines appear only
    // above length 30, and at 40 they are 0.5 wide.
    const qreal stemWidth = qMax(0.8, L * 0.035 * plump);
    const qreal edgeWidth = L > 30 ? qMax(0.5, L * 0.008) : 0;

    QPainterPath stem;
    stem.moveTo(0, 0);
    stem.quadTo(L * 0.04, -L * 0.45, 0, -L * 0.9);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(colours.stem, stemWidth, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(stem);

    // A length of 12 gives 3 pairs, 40 gives 4 and 60 gives 5.
    const int pairs = L < 20 ? 3 : (L < 50 ? 4 : 5);
    const qreal earBottom = L * 0.40;
    const qreal earTop = L * 0.86;
    const qreal kernelHeight = L * 0.17;
    const qreal kernelWidth = L * 0.10 * plump;
    for (int pair = 0; pair < pairs; ++pair) {
        // The pairs spread from 0.40 to 0.86 of the length, and each higher one is smaller. With 4
        // pairs at length 100 they sit at 40, 51.5, 63 and 74.5, scaled 1, 0.945, 0.89 and 0.835.
        const qreal along = earBottom + (earTop - earBottom) * pair / pairs;
        const qreal scale = 1.0 - 0.22 * pair / pairs;
        const qreal w = kernelWidth * scale;
        const qreal h = kernelHeight * scale;
        // x grows with height by 2 percent of along, so the grains follow the stem's slight bend
        // to the right.
        const qreal x = L * 0.02 * (along / L);
        // The awns are drawn before their grains, so the grains cover the awns' roots.
        if (awns) {
            painter.setPen(QPen(colours.grainDeep, qMax(0.5, L * 0.006)));
            for (int side : {-1, 1}) {
                const QPointF tip(x + side * w * 0.9, -along - h * 0.75);
                painter.drawLine(tip, tip + QPointF(side * L * 0.07, -L * 0.2));
            }
        }
        // Mirrored tilts of 26 degrees open each pair into a V.
        kernel(painter, QPointF(x - w * 0.55, -along - h * 0.3), w, h, -26, colours, edgeWidth);
        kernel(painter, QPointF(x + w * 0.55, -along - h * 0.3), w, h, 26, colours, edgeWidth);
    }
    const qreal topW = kernelWidth * 0.8;
    const qreal topH = kernelHeight * 0.9;
    if (awns) {
        painter.setPen(QPen(colours.grainDeep, qMax(0.5, L * 0.006)));
        painter.drawLine(QPointF(0, -earTop - topH * 0.9), QPointF(L * 0.01, -earTop - topH * 0.9 - L * 0.2));
    }
    // The top grain sits above the highest pair, almost upright.
    kernel(painter, QPointF(L * 0.02, -earTop - topH * 0.35), topW, topH, 4, colours, edgeWidth);
    painter.restore();
}

void leaf(QPainter& painter, QPointF base, qreal length, qreal lean, bool towardsRight, const QColor& light,
          const QColor& deep) {
    painter.save();
    painter.translate(base);
    painter.rotate(lean);
    // Mirroring x sends the same path to the left.
    if (!towardsRight) painter.scale(-1, 1);
    const qreal L = length;
    QPainterPath blade;
    blade.moveTo(0, 0);
    blade.cubicTo(L * 0.10, -L * 0.35, L * 0.45, -L * 0.55, L * 0.62, -L * 0.95);
    blade.cubicTo(L * 0.28, -L * 0.62, L * 0.02, -L * 0.45, 0, 0);
    // The gradient runs deep at the base and light towards the tip.
    QLinearGradient fill(QPointF(0, 0), QPointF(L * 0.6, -L));
    fill.setColorAt(0, deep);
    fill.setColorAt(1, light);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawPath(blade);
    painter.restore();
}

void coin(QPainter& painter, const QRectF& square, qreal glint) {
    const qreal size = qMin(square.width(), square.height());
    // The disc is the largest circle centred in square, which need not be square itself.
    const QRectF disc(square.center().x() - size / 2, square.center().y() - size / 2, size, size);
    // Below 30 pixels the rim is at least 1.2 wide and the coin has no inner ring and no leaves. A
    // 16-pixel coin gets a 1.2 rim; a 100-pixel one gets 8.5.
    const bool small = size < 30;
    const qreal ringWidth = small ? qMax(1.2, size * 0.07) : size * 0.085;

    painter.save();
    QLinearGradient rim(disc.topLeft(), disc.bottomRight());
    rim.setColorAt(0, QColor(0xFF, 0xEA, 0xA6));
    rim.setColorAt(0.5, Palette::gold);
    rim.setColorAt(1, Palette::bronze);
    painter.setPen(Qt::NoPen);
    painter.setBrush(rim);
    painter.drawEllipse(disc.adjusted(0.25, 0.25, -0.25, -0.25));

    const QRectF field = disc.adjusted(ringWidth, ringWidth, -ringWidth, -ringWidth);
    QRadialGradient green(field.center() - QPointF(field.width() * 0.2, field.height() * 0.25),
                          field.width() * 0.8);
    green.setColorAt(0, QColor(0x7F, 0xAE, 0x62));
    green.setColorAt(1, Palette::pine);
    painter.setBrush(green);
    painter.drawEllipse(field);
    if (!small) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(QColor(0xFF, 0xF0, 0xC0, 150), qMax(0.6, size * 0.012)));
        painter.drawEllipse(field.adjusted(size * 0.035, size * 0.035, -size * 0.035, -size * 0.035));
    }

    // The ear and leaves are clipped to the field so they stay inside the rim. toAlignedRect makes
    // the clip's rectangle whole pixels.
    painter.setClipRegion(QRegion(field.toAlignedRect(), QRegion::Ellipse));
    if (small) {
        // At icon sizes the ear stands upright in the middle, plump and light, and the leaves would only blur
        // it.
        static const EarColours bright{QColor(0xFF, 0xF0, 0xA8), QColor(0xF0, 0xB8, 0x40),
                                       QColor(0x8A, 0x5E, 0x14), QColor(0xF3, 0xC6, 0x5A)};
        ear(painter, QPointF(field.center().x(), field.bottom() - field.height() * 0.02),
            field.height() * 1.02, 0, bright, false, 1.7);
    } else {
        const QPointF root(field.center().x() - field.width() * 0.06, field.bottom() - field.height() * 0.08);
        leaf(painter, root, field.height() * 0.55, -8, true, QColor(0xB9, 0xD9, 0x8E),
             QColor(0x5E, 0x8C, 0x45));
        leaf(painter, root, field.height() * 0.42, 10, false, QColor(0xA6, 0xCC, 0x7C),
             QColor(0x4F, 0x7D, 0x3C));
        // Awns start at 40 pixels, and grains are plumper below 48.
        ear(painter, root, field.height() * 0.98, 8, goldenEar(), size >= 40, size < 48 ? 1.3 : 1.0);
    }

    if (glint >= 0) {
        // A slanted band of light passing over the coin face.
        const qreal x = disc.left() - size * 0.6 + glint * size * 2.2;
        QLinearGradient sheen(QPointF(x - size * 0.25, disc.top()), QPointF(x + size * 0.25, disc.bottom()));
        sheen.setColorAt(0, QColor(255, 255, 255, 0));
        sheen.setColorAt(0.5, QColor(255, 255, 240, 110));
        sheen.setColorAt(1, QColor(255, 255, 255, 0));
        // The clip widens to the whole disc, so the sheen crosses the rim as well.
        painter.setClipRegion(QRegion(disc.toAlignedRect(), QRegion::Ellipse));
        painter.setPen(Qt::NoPen);
        painter.setBrush(sheen);
        painter.drawRect(disc);
    }
    // The restore also clears the clips set above.
    painter.restore();
}

} // namespace Emblem
