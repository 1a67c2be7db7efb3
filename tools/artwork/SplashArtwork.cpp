/*
 * Draws each frame of the start-up loop on a canvas of frameSize and hands the frames back in
 * order. A frame is painted back to front: a cream gradient, two bands of field, the swaying
 * grain, the coin with its shadow and moving sheen, the captions, the progress light, and last a 1
 * px border. The frame index alone drives three motions: the grain sway runs one sine cycle per
 * round, the sheen crosses the coin in the first frames, and the light slides along the track over
 * the whole round. No state is kept between frames.
 */
#include "SplashArtwork.h"

#include "Emblem.h"
#include "Fonts.h"
#include "Palette.h"
#include "Shapes.h"

#include <QPainterPath>
#include <QtMath>

namespace SplashArtwork {

namespace {

const qreal width = frameSize.width();
const qreal height = frameSize.height();
// The progress track, used by progress() both to draw and to clip; its left edge and width match
// the status caption that words() places just below it at y 160.
const QRectF track(172, 150, 258, 6);

// Two closed shapes, each a cubic curve across the width and then down to both bottom corners; the
// far band is drawn first so the near one covers its lower part, and each gradient spans its
// band's top (186 or 208) to the bottom at 238.
void field(QPainter& painter) {
    QPainterPath far;
    far.moveTo(0, 206);
    far.cubicTo(120, 186, 260, 214, 471, 190);
    far.lineTo(width, height);
    far.lineTo(0, height);
    far.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(
        Shapes::vertical(QRectF(0, 186, width, 52), QColor(0xDC, 0xEB, 0xCB), QColor(0xC3, 0xDC, 0xA8)));
    painter.drawPath(far);

    QPainterPath near;
    near.moveTo(0, 222);
    near.cubicTo(140, 208, 300, 236, 471, 214);
    near.lineTo(width, height);
    near.lineTo(0, height);
    near.closeSubpath();
    painter.setBrush(
        Shapes::vertical(QRectF(0, 208, width, 30), QColor(0x9C, 0xC2, 0x7A), QColor(0x6E, 0x9B, 0x54)));
    painter.drawPath(near);
}

// Grain standing on the field at both ends, away from the words, each ear swaying on its own beat.
void grain(QPainter& painter, qreal phase) {
    struct Stalk {
        qreal x;
        qreal ground;
        qreal length;
        qreal lean;
        qreal beat;
    };
    const Stalk stalks[] = {{18, 214, 34, -8, 0.0},  {38, 212, 42, 4, 0.7},   {60, 210, 30, -3, 1.4},
                            {84, 209, 38, 7, 2.1},   {108, 209, 28, -6, 2.8}, {334, 214, 30, 5, 0.4},
                            {356, 212, 40, -4, 1.1}, {380, 208, 34, 8, 1.8},  {404, 205, 44, -2, 2.5},
                            {428, 202, 36, 6, 3.2},  {452, 199, 42, -5, 3.9}};
    for (const Stalk& stalk : stalks) {
        // Each stalk's own beat offsets the shared phase, so neighbours sway out of step; at frame
        // 4 the phase is π/2 and the stalk with beat 0 gets the full +5.
        const qreal sway = 5.0 * qSin(phase + stalk.beat);
        // The leaf takes half the lean and only 0.4 of the sway, so it moves less than its ear; a
        // beat above 1.5 sets the leaf's flag, splitting the stalks into two groups.
        Emblem::leaf(painter, QPointF(stalk.x, stalk.ground + 2), stalk.length * 0.5,
                     stalk.lean * 0.5 + sway * 0.4, stalk.beat > 1.5, Palette::leafLight, Palette::leaf);
        Emblem::ear(painter, QPointF(stalk.x, stalk.ground + 2), stalk.length, stalk.lean + sway,
                    Emblem::goldenEar(), true);
    }
}

void words(QPainter& painter) {
    Shapes::text(painter, QRectF(170, 44, 290, 62), Qt::AlignLeft | Qt::AlignVCenter,
                 QStringLiteral("穗盈账簿"), Fonts::serif(48, QFont::Bold), Palette::ink);
    Shapes::text(painter, QRectF(173, 108, 290, 22), Qt::AlignLeft | Qt::AlignVCenter,
                 QStringLiteral("岚禾穗盈账簿软件专业版"), Fonts::sans(15), Palette::leafDeep);
    Shapes::text(painter, QRectF(172, 160, 258, 18), Qt::AlignLeft | Qt::AlignVCenter,
                 QStringLiteral("正在启动，请稍候…"), Fonts::sans(12), Palette::inkSoft);
}

void progress(QPainter& painter, qreal position) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xE8, 0xD3, 0xA0));
    painter.drawRoundedRect(track, 3, 3);
    // The light enters at the left end and leaves at the right one, clipped to the track.
    const qreal lightWidth = 70;
    // Position 0 puts the light's right edge at the track's left (x = 102); position 1 puts its
    // left edge at the track's right (430). At index 8, position 0.5 gives x = 102 + 0.5 × 328 =
    // 266.
    const qreal x = track.left() - lightWidth + position * (track.width() + lightWidth);
    const QRectF light(x, track.top(), lightWidth, track.height());
    QLinearGradient glow(light.topLeft(), light.topRight());
    // The tail is fully transparent, so the light fades in behind its bright gold and
    // leaf-coloured head.
    glow.setColorAt(0, QColor(0xE2, 0xB0, 0x4A, 0));
    glow.setColorAt(0.6, Palette::gold);
    glow.setColorAt(1, Palette::leaf);
    QPainterPath clip;
    clip.addRoundedRect(track, 3, 3);
    // Saving and restoring keeps the clip from cutting off the border drawn after this.
    painter.save();
    painter.setClipPath(clip);
    painter.setBrush(glow);
    painter.drawRect(light);
    painter.restore();
}

QImage frame(int index) {
    QImage image = Shapes::filledCanvas(frameSize, Palette::paper);
    QPainter painter(&image);
    Shapes::prepare(painter);
    const QRectF whole(0, 0, width, height);
    painter.fillRect(whole, Shapes::vertical(whole, QColor(0xFF, 0xFB, 0xEF), QColor(0xF8, 0xEC, 0xCC)));

    // One full turn over frameCount frames, so the frame after the last would match frame 0 and
    // the loop shows no jump.
    const qreal beat = 2 * M_PI * index / frameCount;
    field(painter);
    grain(painter, beat);

    const QRectF coinSquare(40, 38, 108, 108);
    painter.setPen(Qt::NoPen);
    // A translucent dark ellipse shifted 3 px down, showing under the coin as its shadow.
    painter.setBrush(QColor(0x5A, 0x46, 0x1E, 0x40));
    painter.drawEllipse(coinSquare.translated(0, 3));
    // The sheen crosses the coin in the first half of the loop and rests in the second.
    const int sweep = frameCount * 3 / 5;
    Emblem::coin(painter, coinSquare, index < sweep ? qreal(index) / (sweep - 1) : -1);

    words(painter);
    // Runs from 0 at frame 0 to 15/16 at frame 15.
    progress(painter, qreal(index) / frameCount);

    painter.setPen(QPen(Palette::goldDeep, 1.0));
    painter.setBrush(Qt::NoBrush);
    // crisp() places the 1 px border on pixel centres so it stays one pixel wide along every edge.
    painter.drawRect(Shapes::crisp(whole));
    return image;
}

} // namespace

// Frames are drawn in index order, so the list's position matches the frame number.
QList<QImage> frames() {
    QList<QImage> all;
    for (int index = 0; index < frameCount; ++index)
        all << frame(index);
    return all;
}

} // namespace SplashArtwork
