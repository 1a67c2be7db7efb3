/*
 * Paints the main window's background in layers from the top down. First comes a straw title strip
 * with faint grain, then a green navigation band with seams between entries, then a shadowed page
 * well with a footer rule, then the green plate behind the title click areas. A one-pixel frame is
 * drawn last. Each layer paints over the ones before it, so the plate's shadow falls over the
 * strip. Separate functions draw the honey marker for the current navigation entry and the coin
 * logo with its drop shadow. All positions are fixed window pixels kept as constants here.
 */
#include "MainWindowArtwork.h"

#include "Emblem.h"
#include "Palette.h"
#include "Shapes.h"

#include <QPainterPath>

namespace MainWindowArtwork {

namespace {

// Window coordinates in pixels of the controls that lie on the background.
const qreal titleBottom = 54;
const qreal navigationTop = 54;
// The band begins exactly where the title strip ends, so the two fills meet without overlap.
const qreal navigationBottom = 94;
// Where one navigation entry ends and the next begins: one pixel left of each entry but the first.
const int navigationSeams[] = {109, 215, 323, 431, 537, 645, 753, 859};
// The page boxes stand at 22, 114 and reach 944 x 458 at most.
const QRectF pageWell(20, 110, 947, 465);
// The footer rule sits 5 pixels below the well's bottom edge at 110 + 465 = 575.
const qreal footerTop = 580;
// The four title click areas: left edges and widths.
const qreal titleButtonLeft[] = {824, 854, 892, 932};
// Widths pair with left edges by index. Dividers go at the left edges of areas 1 to 3, and a mark
// is centred in each area.
const qreal titleButtonWidth[] = {31, 39, 41, 37};
const qreal titleButtonHeight = 27;

void titleStrip(QPainter& painter) {
    const QRectF strip(0, 0, surfaceSize.width(), titleBottom);
    painter.fillRect(strip, Shapes::vertical(strip, Palette::straw, Palette::strawPale));

    // A faint field of ripe grain behind the empty middle of the strip; the title label stays on plain
    // ground.
    painter.save();
    // The ears' bases lie 6 pixels below the strip, so the clip keeps them out of the navigation
    // band. save and restore undo both the clip and the 0.22 opacity before the gold rule is
    // drawn.
    painter.setClipRect(strip);
    painter.setOpacity(0.22);
    // The three arrays are read in parallel by index, eight entries each to match the loop bound.
    const qreal bases[] = {470, 505, 545, 600, 650, 700, 745, 785};
    const qreal leans[] = {-12, 4, -6, 10, -3, 8, -10, 5};
    const qreal lengths[] = {46, 58, 50, 62, 48, 56, 44, 52};
    for (int i = 0; i < 8; ++i)
        Emblem::ear(painter, QPointF(bases[i], titleBottom + 6), lengths[i], leans[i], Emblem::goldenEar(),
                    true);
    painter.restore();

    painter.setPen(QPen(Palette::gold, 1.0));
    // The half-pixel offset centres the 1-pixel pen on row 53, the strip's last row, so the line
    // covers one whole row.
    painter.drawLine(QPointF(0, titleBottom - 0.5), QPointF(surfaceSize.width(), titleBottom - 0.5));
}

void navigationBand(QPainter& painter) {
    const QRectF band(0, navigationTop, surfaceSize.width(), navigationBottom - navigationTop);
    painter.fillRect(band, Shapes::vertical(band, QColor(0xF4, 0xF9, 0xEC), QColor(0xD9, 0xE9, 0xC6)));
    painter.setPen(QPen(QColor(255, 255, 255, 200), 1.0));
    // A white highlight runs along the band's top row and a green shade along its bottom row, each
    // set half a pixel inside the edge.
    painter.drawLine(QPointF(0, band.top() + 0.5), QPointF(band.right(), band.top() + 0.5));
    painter.setPen(QPen(QColor(0x6E, 0x9B, 0x54, 150), 1.0));
    painter.drawLine(QPointF(0, band.bottom() - 0.5), QPointF(band.right(), band.bottom() - 0.5));

    // Each seam is a dark line in the seam's own pixel column and a white line in the next, from y
    // 64 to 84, 10 pixels inside the band at each end.
    for (int seam : navigationSeams) {
        painter.setPen(QPen(QColor(0x6E, 0x9B, 0x54, 110), 1.0));
        painter.drawLine(QPointF(seam + 0.5, 64), QPointF(seam + 0.5, 84));
        painter.setPen(QPen(QColor(255, 255, 255, 210), 1.0));
        painter.drawLine(QPointF(seam + 1.5, 64), QPointF(seam + 1.5, 84));
    }
}

void pageWellAndFooter(QPainter& painter) {
    // softShadow draws its rings outside the rectangle, so the well drawn next sits inside them.
    Shapes::softShadow(painter, pageWell, 6, 3, Palette::shade);
    painter.setPen(QPen(Palette::rule, 1.0));
    painter.setBrush(Shapes::vertical(pageWell, QColor(0xF7, 0xEE, 0xD6), QColor(0xF1, 0xE4, 0xC2)));
    painter.drawRoundedRect(Shapes::crisp(pageWell), 6, 6);

    painter.setPen(QPen(QColor(0xCD, 0xB9, 0x8C, 120), 1.0));
    painter.drawLine(QPointF(20, footerTop + 0.5), QPointF(surfaceSize.width() - 20, footerTop + 0.5));
}

// Uses whatever pen the caller has set. It draws an outline circle, a narrower ellipse as a
// meridian and an equator line, each 13 pixels across.
void globe(QPainter& painter, QPointF centre) {
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, 6.5, 6.5);
    painter.drawEllipse(centre, 3, 6.5);
    painter.drawLine(centre - QPointF(6.5, 0), centre + QPointF(6.5, 0));
}

void titleButtons(QPainter& painter) {
    // The plate starts 2 pixels left of the first click area, runs to the window's right edge, and
    // ends one row below the areas.
    const qreal left = titleButtonLeft[0] - 2;
    const qreal right = surfaceSize.width();
    const qreal bottom = titleButtonHeight + 1;
    QPainterPath plate;
    plate.moveTo(left, 0);
    // Only the bottom-left corner is rounded, by a quadratic curve reaching 7 pixels. The top and
    // right edges lie on the window's own edges.
    plate.lineTo(left, bottom - 7);
    plate.quadTo(left, bottom, left + 7, bottom);
    plate.lineTo(right, bottom);
    plate.lineTo(right, 0);
    plate.closeSubpath();
    const QRectF area(left, 0, right - left, bottom);
    // The shadow's rectangle is raised 8 pixels above the window and moved 2 pixels in, so its top
    // rings fall off the image and its right rings lie beyond the window's right edge. Only the
    // left and bottom rings show beside the plate.
    Shapes::softShadow(painter, area.adjusted(2, -8, 0, 0), 7, 2, Palette::shade);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Shapes::vertical(area, Palette::leafBright, Palette::leafDeep));
    painter.drawPath(plate);

    // The first area needs no divider because its left edge is the plate's own edge.
    for (int i = 1; i < 4; ++i) {
        const qreal x = titleButtonLeft[i] + 0.5;
        painter.setPen(QPen(QColor(0x24, 0x45, 0x20, 140), 1.0));
        painter.drawLine(QPointF(x, 5), QPointF(x, bottom - 5));
        painter.setPen(QPen(QColor(255, 255, 255, 70), 1.0));
        painter.drawLine(QPointF(x + 1, 5), QPointF(x + 1, bottom - 5));
    }

    const qreal middle = titleButtonHeight / 2.0;
    // Centre of area i at half the area height; area 0 gives 824 + 31 / 2 = 839.5 and y 13.5.
    auto centreOf = [&](int i) { return QPointF(titleButtonLeft[i] + titleButtonWidth[i] / 2.0, middle); };
    painter.setPen(QPen(Palette::titleMark, 1.4, Qt::SolidLine, Qt::RoundCap));
    globe(painter, centreOf(0));
    // The second area does nothing; it carries the grain mark as an ornament, not as a promise of a command.
    Emblem::ear(painter, centreOf(1) + QPointF(-2, 10), 22, 12, Emblem::goldenEar(), false, 1.5);
    painter.setPen(QPen(Palette::titleMark, 1.8, Qt::SolidLine, Qt::RoundCap));
    const QPointF minimise = centreOf(2);
    painter.drawLine(minimise + QPointF(-5.5, 4), minimise + QPointF(5.5, 4));
    Shapes::closeCross(painter, centreOf(3), 4.5, Palette::titleMark);
}

} // namespace

// The gradient fill covers the cream canvas first, and each band paints over it in turn; the frame
// comes last so nothing covers it.
QImage surface() {
    QImage image = Shapes::filledCanvas(surfaceSize, Palette::cream);
    QPainter painter(&image);
    Shapes::prepare(painter);
    const QRectF whole(0, 0, surfaceSize.width(), surfaceSize.height());
    painter.fillRect(whole, Shapes::vertical(whole, QColor(0xFC, 0xF6, 0xE6), QColor(0xF5, 0xEA, 0xCF)));
    titleStrip(painter);
    navigationBand(painter);
    pageWellAndFooter(painter);
    titleButtons(painter);
    painter.setPen(QPen(Palette::goldDeep, 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(Shapes::crisp(whole));
    return image;
}

QImage navigationMarker() {
    QImage image = Shapes::transparentCanvas(navigationMarkerSize);
    QPainter painter(&image);
    Shapes::prepare(painter);
    // The body leaves 1 pixel free at the top, left and right, and 2 at the bottom, for a shadow
    // shifted one pixel down.
    const QRectF body(1, 1, navigationMarkerSize.width() - 2, navigationMarkerSize.height() - 3);
    Shapes::softShadow(painter, body.translated(0, 1), 8, 1, Palette::shade);
    painter.setPen(QPen(Palette::goldDeep, 1.0));
    painter.setBrush(Shapes::vertical(body, QColor(0xFF, 0xF1, 0xC2), Palette::honey));
    painter.drawRoundedRect(Shapes::crisp(body), 8, 8);
    painter.setPen(QPen(QColor(255, 255, 255, 190), 1.0));
    painter.setBrush(Qt::NoBrush);
    // Clipping to the body's upper half makes the inner white outline show only along the top, as
    // a highlight.
    painter.setClipRect(QRectF(body.left(), body.top(), body.width(), body.height() / 2));
    painter.drawRoundedRect(Shapes::crisp(body.adjusted(1, 1, -1, -1)), 7, 7);
    return image;
}

QImage logo() {
    QImage image = Shapes::transparentCanvas(logoSize);
    QPainter painter(&image);
    Shapes::prepare(painter);
    // The coin's side is the height minus 2, so 37 for a height of 39. It is centred across the
    // width and 0.5 from the top, leaving room below for the shadow moved 1.2 pixels down.
    const qreal side = logoSize.height() - 2;
    const QRectF square((logoSize.width() - side) / 2.0, 0.5, side, side);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x5A, 0x46, 0x1E, 0x38));
    painter.drawEllipse(square.translated(0, 1.2));
    Emblem::coin(painter, square);
    return image;
}

} // namespace MainWindowArtwork
