/*
 * Draws the two title-bar pictures on canvases of their own: a strip with a straw gradient closed
 * by a gold line on its bottom row, and a rounded green close box with a cross at its centre.
 */
#include "TitleBarArtwork.h"

#include "Palette.h"
#include "Shapes.h"

namespace TitleBarArtwork {

QImage strip() {
    QImage image = Shapes::filledCanvas(stripSize, Palette::strawPale);
    QPainter painter(&image);
    Shapes::prepare(painter);
    const QRectF whole(0, 0, stripSize.width(), stripSize.height());
    painter.fillRect(whole, Shapes::vertical(whole, Palette::straw, Palette::strawPale));
    // The same gold rule that ends the main window's title strip parts the title from the window's
    // contents.
    painter.setPen(QPen(Palette::gold, 1.0));
    // whole.bottom() is 22, so the line at 21.5 runs through the centres of the last pixel row and
    // stays one sharp pixel high.
    painter.drawLine(QPointF(0, whole.bottom() - 0.5), QPointF(whole.right(), whole.bottom() - 0.5));
    return image;
}

QImage closeBox() {
    QImage image = Shapes::transparentCanvas(closeBoxSize);
    QPainter painter(&image);
    Shapes::prepare(painter);
    // Inset by half a pixel, so the 1 px outline lies on pixel centres inside the 30 × 18 canvas,
    // with the corners outside the rounding left transparent.
    const QRectF plate(0.5, 0.5, closeBoxSize.width() - 1, closeBoxSize.height() - 1);
    painter.setPen(QPen(Palette::pine, 1.0));
    painter.setBrush(Shapes::vertical(plate, Palette::leafBright, Palette::leafDeep));
    painter.drawRoundedRect(plate, 4, 4);
    Shapes::closeCross(painter, plate.center(), 4, Palette::titleMark);
    return image;
}

} // namespace TitleBarArtwork
