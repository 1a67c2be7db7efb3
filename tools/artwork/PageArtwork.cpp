/*
 * Draws the page background and the pieces laid on it. page fills a light vertical gradient. It
 * then paints the tab rail right of the views with its own horizontal gradient and a shade band,
 * adds a faint sheaf low in the rail, and finishes with a one-pixel frame. selectedTab and
 * otherTab draw the two tab faces at the same size. detailPanel draws a shadowed rounded card with
 * a ribbon at its left and a faint sheaf in its lower right. Each function returns a new image and
 * shares nothing but the size constants.
 */
#include "PageArtwork.h"

#include "Emblem.h"
#include "Palette.h"
#include "Shapes.h"

#include <QPainterPath>

namespace PageArtwork {

namespace {

// The tab views cover the page from 4 to 879 pixels; the tabs stand right of them.
const qreal railLeft = 880;

} // namespace

QImage page() {
    QImage image = Shapes::filledCanvas(pageSize, Palette::paper);
    QPainter painter(&image);
    Shapes::prepare(painter);
    const QRectF whole(0, 0, pageSize.width(), pageSize.height());
    painter.fillRect(whole, Shapes::vertical(whole, QColor(0xFF, 0xFB, 0xEF), QColor(0xF8, 0xEF, 0xD8)));

    // The rail takes the remaining 944 - 880 = 64 pixels across the page's full height.
    const QRectF rail(railLeft, 0, pageSize.width() - railLeft, pageSize.height());
    painter.fillRect(rail, Shapes::horizontal(rail, QColor(0xF3, 0xE6, 0xC4), QColor(0xF8, 0xEF, 0xD6)));
    // The rail's own shade along its left edge makes the tabs look set into the page.
    const QRectF shadeBand(railLeft, 0, 6, pageSize.height());
    // The shade fades from alpha 40 at the rail's left edge to clear 6 pixels in.
    painter.fillRect(
        shadeBand, Shapes::horizontal(shadeBand, QColor(0x8A, 0x62, 0x1E, 40), QColor(0x8A, 0x62, 0x1E, 0)));

    // Below the lowest tab the rail is empty; a faint sheaf keeps it from looking unfinished.
    painter.save();
    // save and restore keep the 0.35 opacity from reaching the frame drawn afterwards.
    painter.setOpacity(0.35);
    // The sheaf is rooted 32 pixels into the rail and 14 pixels above the bottom. The leaf and
    // both ears share that root and lean different ways.
    const QPointF root(railLeft + 32, pageSize.height() - 14);
    Emblem::leaf(painter, root, 40, -10, true, Palette::leafLight, Palette::leaf);
    Emblem::ear(painter, root, 66, -8, Emblem::goldenEar(), true);
    Emblem::ear(painter, root, 60, 12, Emblem::goldenEar(), true);
    painter.restore();

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Palette::rule, 1.0));
    painter.drawRect(Shapes::crisp(whole));
    return image;
}

QImage selectedTab() {
    QImage image = Shapes::transparentCanvas(tabSize);
    QPainter painter(&image);
    Shapes::prepare(painter);
    const qreal w = tabSize.width();
    const qreal h = tabSize.height();
    // neck is how far the left strip reaches before the tab's body begins; r is the radius of the
    // body's right corners.
    const qreal neck = 14;
    const qreal r = 9;
    // The tab runs into a strip at its left, with flared ends, so that it joins the view it opens.
    QPainterPath shape;
    // From the top-left corner a curve flares down into the neck at y 6. The path runs along the
    // top to the rounded right corners, returns along y h - 7, and flares out to the bottom-left
    // corner. With h 99 the body spans y 6 to 92.
    shape.moveTo(0, 0);
    shape.quadTo(neck, 0, neck, 6);
    // The right edge sits at w - 1 so the 1-pixel pen stays inside the image.
    shape.lineTo(w - 1 - r, 6);
    shape.quadTo(w - 1, 6, w - 1, 6 + r);
    shape.lineTo(w - 1, h - 7 - r);
    shape.quadTo(w - 1, h - 7, w - 1 - r, h - 7);
    shape.lineTo(neck, h - 7);
    shape.quadTo(neck, h, 0, h);
    shape.closeSubpath();

    const QRectF area(0, 0, w, h);
    painter.setPen(QPen(Palette::pine, 1.0));
    painter.setBrush(Shapes::vertical(area, QColor(0x6C, 0x9D, 0x52), QColor(0x3A, 0x68, 0x32)));
    painter.drawPath(shape);
    painter.setPen(QPen(QColor(255, 255, 255, 80), 1.0));
    // The highlight sits on row 7, just inside the top edge, and stops where the right corner's
    // curve begins.
    painter.drawLine(QPointF(neck + 2, 7.5), QPointF(w - 1 - r, 7.5));
    return image;
}

QImage otherTab() {
    QImage image = Shapes::transparentCanvas(tabSize);
    QPainter painter(&image);
    Shapes::prepare(painter);
    // The body starts 18 pixels in and 7 down, so an unselected tab is narrower than the selected
    // one and does not reach back to the page.
    const QRectF body(18, 7, tabSize.width() - 20, tabSize.height() - 15);
    Shapes::softShadow(painter, body.translated(1, 1), 6, 2, Palette::shade);
    QPainterPath shape;
    const qreal r = 8;
    // Only the right corners are rounded. closeSubpath returns to the start, so the left edge is
    // straight.
    shape.moveTo(body.left(), body.top());
    shape.lineTo(body.right() - r, body.top());
    shape.quadTo(body.right(), body.top(), body.right(), body.top() + r);
    shape.lineTo(body.right(), body.bottom() - r);
    shape.quadTo(body.right(), body.bottom(), body.right() - r, body.bottom());
    shape.lineTo(body.left(), body.bottom());
    shape.closeSubpath();
    painter.setPen(QPen(QColor(0xC4, 0xA0, 0x58), 1.0));
    painter.setBrush(Shapes::horizontal(body, QColor(0xF6, 0xEA, 0xCB), QColor(0xFF, 0xF9, 0xEA)));
    // The half-pixel shift centres the 1-pixel outline on whole pixels. It comes after the shadow,
    // so only the tab's own path moves.
    painter.translate(0.5, 0.5);
    painter.drawPath(shape);
    return image;
}

QImage detailPanel() {
    QImage image = Shapes::transparentCanvas(detailPanelSize);
    QPainter painter(&image);
    Shapes::prepare(painter);
    // The body leaves 1 pixel at the left and top and 2 at the right and bottom, for a shadow
    // shifted 0.5 right and 1 down.
    const QRectF body(1, 1, detailPanelSize.width() - 3, detailPanelSize.height() - 3);
    Shapes::softShadow(painter, body.translated(0.5, 1), 9, 2, Palette::shade);
    painter.setPen(QPen(Palette::rule, 1.0));
    painter.setBrush(Shapes::vertical(body, QColor(0xFF, 0xFD, 0xF5), QColor(0xF8, 0xEE, 0xD3)));
    painter.drawRoundedRect(Shapes::crisp(body), 9, 9);

    // A ribbon down the left edge, like a bookmark in a ledger.
    const QRectF ribbon(body.left() + 1, body.top() + 10, 4, body.height() - 20);
    // The ribbon has no outline, is inset 10 pixels at each end, and shades from gold at the top
    // to leaf at the bottom.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Shapes::vertical(ribbon, Palette::gold, Palette::leaf));
    painter.drawRoundedRect(ribbon, 2, 2);

    // save and restore confine the 0.28 opacity to the sheaf.
    painter.save();
    painter.setOpacity(0.28);
    const QPointF root(body.right() - 26, body.bottom() - 4);
    Emblem::leaf(painter, root, 34, -14, false, Palette::leafLight, Palette::leaf);
    Emblem::ear(painter, root, 64, 10, Emblem::goldenEar(), true);
    painter.restore();
    return image;
}

} // namespace PageArtwork
