#include "platform/ChartCanvas.h"

#include <QImage>
#include <QPixmap>
#include <gtest/gtest.h>

namespace {

// Whether a pixel of the colour lies within one pixel of the point.
bool paintedNear(const QImage& image, QPoint point, const QColor& colour) {
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (image.pixelColor(point + QPoint(dx, dy)) == colour) return true;
    return false;
}

TEST(ChartCanvasCircle, StaysRoundWithItsRadiusMeasuredAcross) {
    ChartCanvas box;
    box.resize(100, 100);
    // Five pixels to a unit across, ten up: a radius of 2 is 10 pixels every way.
    box.Scale(0, 10, 20, 0);
    box.setDrawWidth(2);
    const QColor red(255, 0, 0);
    box.Circle({10, 5}, 2, red);
    box.setDrawWidth(1);
    box.Circle({4, 2}, 1);

    ASSERT_EQ(box.drawn().size(), 2u);
    const auto& circle = box.drawn()[0];
    EXPECT_EQ(circle.kind, ChartCanvas::Drawn::Kind::Circle);
    EXPECT_EQ(circle.from, QPointF(10, 5));
    EXPECT_EQ(circle.to, QPointF(12, 5));
    EXPECT_EQ(circle.colour, red);
    EXPECT_EQ(circle.width, 2);
    EXPECT_EQ(box.drawn()[1].colour, box.foregroundColour());
    EXPECT_EQ(box.drawn()[1].width, 1);
    EXPECT_EQ(box.CurrentPoint(), QPointF(4, 2));

    const QImage image = box.grab().toImage();
    for (const QPoint onCircle : {QPoint(60, 50), QPoint(40, 50), QPoint(50, 40), QPoint(50, 60)})
        EXPECT_TRUE(paintedNear(image, onCircle, red)) << onCircle.x() << "," << onCircle.y();
    // Not an ellipse twice as tall, and only an outline.
    EXPECT_FALSE(paintedNear(image, QPoint(50, 30), red));
    EXPECT_EQ(image.pixelColor(50, 50), QColor(255, 255, 255));
}

} // namespace
