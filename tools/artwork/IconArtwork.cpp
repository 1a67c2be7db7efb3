#include "IconArtwork.h"

#include "Emblem.h"
#include "Shapes.h"

namespace IconArtwork {

QList<QImage> sizes() {
    QList<QImage> images;
    for (const int side : {16, 24, 32, 48, 64, 128, 256}) {
        QImage image = Shapes::transparentCanvas(QSize(side, side));
        QPainter painter(&image);
        Shapes::prepare(painter);
        // The notification area shows 16 pixels; there the coin takes the whole square.
        const qreal margin = side <= 16 ? 0 : side / 32.0;
        Emblem::coin(painter, QRectF(margin, margin, side - 2 * margin, side - 2 * margin));
        painter.end();
        images << image;
    }
    return images;
}

} // namespace IconArtwork
