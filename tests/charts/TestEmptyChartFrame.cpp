/*
 * Checks that EmptyChartFrame turns a canvas that already holds a drawing into a bare frame: six
 * lines in the foreground colour, one caption, a fixed scale and a 10-point font. The same test
 * runs once per caption case. The expected lines come from FrameLines, in drawing order. The
 * caption's place comes from each case's own numbers.
 */
#include "charts/DrawnItems.h"
#include "charts/EmptyChartFrame.h"

#include <gtest/gtest.h>

namespace {

// One expected line, compared by index with the canvas's Line items. Width 2 marks the two axes,
// and dotted marks the cross.
struct LineCase {
    QPointF from, to;
    int width;
    bool dotted;
};

// The frame on the scale of a chart whose largest value is 10: axes, border and the dotted cross.
const std::vector<LineCase> FrameLines = {
    {{0, 0}, {0, 12}, 2, false},   {{0, 0}, {12, 0}, 2, false}, {{0, 12}, {12, 12}, 1, false},
    {{12, 12}, {12, 0}, 1, false}, {{6, 0}, {6, 12}, 1, true},  {{0, 6}, {12, 6}, 1, true},
};

// captionX is where the caption's left edge should land for the given offset. In each case below
// it equals 6 minus offset, so an offset of 1.5 gives 4.5.
struct CaptionCase {
    QString caption;
    double offset;
    double captionX;
};

class EmptyFrame : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(EmptyFrame, ReplacesWhatTheBoxHeldWithAxesBorderCrossAndCaption) {
    ChartCanvas box;
    box.resize(327, 147);
    box.setFontSize(13);
    // This line and the text are drawn before the frame. The line reaches outside the frame's
    // scale.
    box.Line({-5, 3}, {40, 7}, QColor(255, 0, 0));
    box.Print({1, 1}, QStringLiteral("旧"));

    EmptyChartFrame(box, GetParam().caption, GetParam().offset);

    const auto lines = DrawnOfKind(box, Drawn::Kind::Line);
    ASSERT_EQ(lines.size(), FrameLines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].from, FrameLines[i].from) << i;
        EXPECT_EQ(lines[i].to, FrameLines[i].to) << i;
        EXPECT_EQ(lines[i].width, FrameLines[i].width) << i;
        EXPECT_EQ(lines[i].dotted, FrameLines[i].dotted) << i;
        EXPECT_EQ(lines[i].colour, box.foregroundColour()) << i;
    }
    const auto texts = DrawnOfKind(box, Drawn::Kind::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, GetParam().caption);
    EXPECT_DOUBLE_EQ(texts[0].from.x(), GetParam().captionX);
    EXPECT_DOUBLE_EQ(texts[0].from.y(), -0.2);
    EXPECT_DOUBLE_EQ(texts[0].font.pointSizeF(), 10);
    // Six lines plus the caption and nothing more, so the earlier line and text are gone.
    EXPECT_EQ(box.drawn().size(), FrameLines.size() + 1);

    // The scale runs from -2 to 13 across and from 14 down to -2.
    const QTransform toPixels = box.toPixels();
    // The top-left user corner maps to pixel (0,0) and the bottom-right to (327,147), so the view
    // spans 15 units across and 16 down.
    EXPECT_EQ(toPixels.map(QPointF(-2, 14)), QPointF(0, 0));
    EXPECT_EQ(toPixels.map(QPointF(13, -2)), QPointF(327, 147));
    // The frame leaves the box's own font at 10 points, down from the 13 set above, and the pen
    // width at 1.
    EXPECT_DOUBLE_EQ(box.font().pointSizeF(), 10);
    EXPECT_EQ(box.drawWidth(), 1);
}

INSTANTIATE_TEST_SUITE_P(Captions, EmptyFrame,
                         ::testing::Values(CaptionCase{QStringLiteral("账户"), 0, 6},
                                           CaptionCase{QStringLiteral("项目"), 1.5, 4.5},
                                           CaptionCase{QStringLiteral("月份"), -2, 8}));

} // namespace
