#include "LoginArtwork.h"

#include "Emblem.h"
#include "Palette.h"
#include "Shapes.h"

#include <QPainterPath>

namespace LoginArtwork {

namespace {

const qreal spineLeft = 214;
const qreal coverLeft = 234;
// The window shows only the picture's top 227 rows: its client area is 3405 twips high.
const qreal shownHeight = 227;
// The close click area lies at 390, 12 with size 27 x 23.
const QPointF closeCentre(403.5, 23.5);
// The OK button lies at 246, 142 with size 58 x 25; the coin and its rules stand in one column over it.
const qreal buttonColumn = 275;
// The fields' captions begin at 28 and the boxes end at 201.
const qreal captionsLeft = 28;
const qreal fieldsRight = 201;

void leftPage(QPainter& painter) {
    const QRectF sheet(0, 0, spineLeft, windowSize.height());
    painter.fillRect(sheet, QColor(255, 255, 255));
    // The page curves down into the binding.
    const QRectF curve(spineLeft - 26, 0, 26, windowSize.height());
    painter.fillRect(curve,
                     Shapes::horizontal(curve, QColor(0x8A, 0x62, 0x1E, 0), QColor(0x8A, 0x62, 0x1E, 45)));
    // A margin line, as in an exercise book, left of where the captions begin.
    painter.setPen(QPen(QColor(0xE0, 0x9A, 0x8A, 150), 1.0));
    painter.drawLine(QPointF(19.5, 0), QPointF(19.5, windowSize.height()));
    // A rule under the two heading lines (they end at 55), parting them from the fields.
    painter.setPen(QPen(Palette::rule, 1.0));
    painter.drawLine(QPointF(captionsLeft, 62.5), QPointF(fieldsRight - 20, 62.5));
    const QRectF top(0, 0, spineLeft, 6);
    painter.fillRect(top, Shapes::vertical(top, QColor(0xE2, 0xB0, 0x4A, 120), QColor(0xE2, 0xB0, 0x4A, 0)));
}

void binding(QPainter& painter) {
    const QRectF spine(spineLeft, 0, coverLeft - spineLeft, windowSize.height());
    painter.fillRect(spine, Shapes::horizontal(spine, QColor(0x2E, 0x55, 0x2A), QColor(0x4E, 0x80, 0x3F)));
    for (int ring = 0; ring < 8; ++ring) {
        const qreal y = 16 + ring * 28;
        const QRectF hole(spineLeft - 9, y - 3, 6, 6);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0x5A, 0x46, 0x1E, 90));
        painter.drawEllipse(hole);
        QLinearGradient metal(QPointF(0, y - 4), QPointF(0, y + 4));
        metal.setColorAt(0, QColor(0xFF, 0xF3, 0xC8));
        metal.setColorAt(0.5, Palette::gold);
        metal.setColorAt(1, Palette::bronze);
        painter.setPen(QPen(QBrush(metal), 2.6, Qt::SolidLine, Qt::RoundCap));
        painter.setBrush(Qt::NoBrush);
        painter.drawArc(QRectF(spineLeft - 7, y - 5, 22, 10), 20 * 16, 140 * 16);
    }
}

void cover(QPainter& painter) {
    const QRectF board(coverLeft, 0, windowSize.width() - coverLeft, windowSize.height());
    QLinearGradient leather(board.topLeft(), board.bottomRight());
    leather.setColorAt(0, QColor(0x6F, 0xA0, 0x55));
    leather.setColorAt(1, QColor(0x33, 0x5E, 0x2E));
    painter.fillRect(board, leather);

    painter.setPen(QPen(QColor(0xF8, 0xE0, 0x9A, 150), 1.0, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    const QRectF shownBoard(coverLeft, 0, windowSize.width() - coverLeft, shownHeight);
    painter.drawRoundedRect(Shapes::crisp(shownBoard.adjusted(7, 7, -7, -7)), 6, 6);

    // A tall ear pressed into the leather without colour fills the cover beside the button column.
    const Emblem::EarColours blind{QColor(0xFF, 0xFF, 0xE8, 34), QColor(0x10, 0x2A, 0x10, 60),
                                   QColor(0x10, 0x2A, 0x10, 70), QColor(0x10, 0x2A, 0x10, 60)};
    Emblem::leaf(painter, QPointF(366, 206), 70, -18, false, QColor(0xFF, 0xFF, 0xE8, 30),
                 QColor(0x10, 0x2A, 0x10, 55));
    Emblem::ear(painter, QPointF(366, 210), 158, 7, blind, true);

    const QRectF coinSquare(buttonColumn - 32, 46, 64, 64);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x1E, 0x38, 0x1C, 90));
    painter.drawEllipse(coinSquare.translated(0, 2.5));
    Emblem::coin(painter, coinSquare);

    // Pressed gold lines between the coin and the button, where a title would be tooled on a real cover.
    painter.setPen(QPen(QColor(0xF8, 0xE0, 0x9A, 170), 1.0));
    painter.drawLine(QPointF(buttonColumn - 26, 124.5), QPointF(buttonColumn + 26, 124.5));
    painter.drawLine(QPointF(buttonColumn - 16, 127.5), QPointF(buttonColumn + 16, 127.5));
}

void closeMark(QPainter& painter) {
    painter.setPen(QPen(QColor(0xFF, 0xF6, 0xDC, 200), 1.0));
    painter.setBrush(QColor(0x1E, 0x38, 0x1C, 110));
    painter.drawEllipse(closeCentre, 9, 9);
    Shapes::closeCross(painter, closeCentre, 4, QColor(0xFF, 0xF6, 0xDC));
}

} // namespace

QImage background() {
    QImage image = Shapes::filledCanvas(windowSize, Qt::white);
    QPainter painter(&image);
    Shapes::prepare(painter);
    leftPage(painter);
    cover(painter);
    binding(painter);
    closeMark(painter);
    painter.setPen(QPen(Palette::pine, 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(Shapes::crisp(QRectF(0, 0, windowSize.width(), shownHeight)));
    return image;
}

} // namespace LoginArtwork
