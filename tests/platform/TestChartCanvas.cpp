#include "platform/ChartCanvas.h"
#include "platform/ProgramFonts.h"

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

// A chart's drawing relies on what the box's last drawing left: the scale, the pen width and the font.
TEST(ChartCanvasState, ClearingKeepsTheScaleThePenWidthAndTheFont) {
    ChartCanvas box;
    box.resize(100, 100);
    box.Scale(0, 10, 20, 0);
    box.setDrawWidth(2);
    box.setFontSize(12);
    box.Cls();
    box.Line({0, 0}, {20, 10});
    box.Print({1, 1}, QStringLiteral("甲"));

    EXPECT_EQ(box.toPixels().map(QPointF(20, 0)), QPointF(100, 100));
    ASSERT_EQ(box.drawn().size(), 2u);
    EXPECT_EQ(box.drawn()[0].width, 2);
    EXPECT_DOUBLE_EQ(box.drawn()[1].font.pointSizeF(), 12);
}

// A text's top is the top of its characters, whatever room the font keeps above them, so that a name
// printed just above a box's bottom edge still shows.
TEST(ChartCanvasText, StandsWithTheTopOfItsCharactersAtItsPoint) {
    for (const QFont& font :
         {QFont(), ProgramFont(QStringLiteral("宋体"), 12), ProgramFont(QStringLiteral("黑体"), 12)}) {
        SCOPED_TRACE(font.family().toStdString());
        ChartCanvas box;
        box.resize(100, 60);
        box.Scale(0, 0, 100, 60);
        box.setFont(font);
        box.setFontSize(12);
        box.Print({10, 20}, QStringLiteral("银行"));
        const QImage image = box.grab().toImage();
        int top = -1;
        for (int y = 0; y < image.height() && top < 0; ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) != QColor(255, 255, 255)) {
                    top = y;
                    break;
                }
        EXPECT_GE(top, 20);
        EXPECT_LE(top, 22);
    }
}

} // namespace

// A chart's number once kept fifteen significant digits: a day of 30,000,000,000,000.01 read
// "30000000000000", and from 10^15 on a scale read "7.2e+15". Every digit down to the cent, in plain
// decimals, a blank in the place of a plus sign.
TEST(ChartCanvasNumberText, KeepsEveryDigitDownToTheCentWithoutAnExponent) {
    const std::pair<double, const char*> cases[] = {
        {30000000000000.01, " 30000000000000.01"},
        {12345678901234.56, " 12345678901234.56"},
        {-30000.5, "-30000.5"},
        {6485.27, " 6485.27"},
        {0, " 0"},
        {7.2e15, " 7200000000000000"},
        {-1.8e15, "-1800000000000000"},
    };
    for (const auto& [number, text] : cases)
        EXPECT_EQ(ChartCanvas::NumberText(number).toStdString(), text) << number;
    const QString huge = ChartCanvas::NumberText(1e300);
    EXPECT_EQ(huge.size(), 302);
    EXPECT_FALSE(huge.contains(QLatin1Char('e')));
}
