/*
 * Checks that scale labels too wide for the room left of the y axis are all rewritten in one
 * larger unit, with the font shrunk to no less than 7 points. Each case places its values up a
 * fixed box and fits them with FitScaleLabels, then compares the resulting texts. It then prints
 * them and checks that each printed label ends left of the axis, keeps all its digits and still
 * reads back as a value.
 */
#include "charts/DrawnItems.h"
#include "charts/ScaleLabels.h"
#include "platform/ProgramFonts.h"
#include "support/ChartTexts.h"
#include "support/PrintQString.h"
#include "support/TableRows.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// Labels of the given values starting at x = labelX on a box 130 units across, the y axis at x = 0.
struct UnitCase {
    // Used as the test's name by the instantiation at the end.
    const char* name;
    double labelX;
    std::vector<double> values;
    QStringList texts;
};

const std::vector<UnitCase> UnitCases = {
    {"WholeNumbersThatFitStayWhole",
     -20,
     {100, 200, 300, 400, 500},
     {" 100", " 200", " 300", " 400", " 500"}},
    {"TensOfMillionsInTenThousands",
     -20,
     {9135617, 18271234, 27401234, 36543210, 45678901},
     {u(" 914万"), u(" 1827万"), u(" 2740万"), u(" 3654万"), u(" 4568万")}},
    {"HundredMillionsWithTheDecimalThatKeepsThemApart",
     -15,
     {0, 110000000, 140000000},
     {u(" 0"), u(" 1.1亿"), u(" 1.4亿")}},
    {"NegativeValuesInTheSameUnit",
     -22,
     {-36543210, -18271234, 0, 18271234, 36543210},
     {u("-3654万"), u("-1827万"), u(" 0"), u(" 1827万"), u(" 3654万")}},
    // Labels once read 289 digits of 万亿 across the chart.
    {"HundredsOfQuadrillionsInTensOfQuadrillions",
     -20,
     {2e17, 4e17, 6e17, 8e17, 1e18},
     {u(" 20亿亿"), u(" 40亿亿"), u(" 60亿亿"), u(" 80亿亿"), u(" 100亿亿")}},
    {"PastWhat64BitCentsHold",
     -22,
     {-9.3e18, -4.65e18, 0, 4.65e18, 9.3e18},
     {u("-9×10¹⁸"), u("-5×10¹⁸"), u(" 0"), u(" 5×10¹⁸"), u(" 9×10¹⁸")}},
    {"AstronomicalInAPowerOfTen",
     -20,
     {2e299, 4e299, 6e299, 8e299, 1e300},
     {u(" 0.2×10³⁰⁰"), u(" 0.4×10³⁰⁰"), u(" 0.6×10³⁰⁰"), u(" 0.8×10³⁰⁰"), u(" 1.0×10³⁰⁰")}},
    {"AstronomicalBelowZero",
     -22,
     {-1.7e300, -1.36e300, -6.8e299, 0, 6.8e299, 1.7e300},
     {u("-1.7×10³⁰⁰"), u("-1.4×10³⁰⁰"), u("-0.7×10³⁰⁰"), u(" 0"), u(" 0.7×10³⁰⁰"), u(" 1.7×10³⁰⁰")}},
};

// The box maps x from -30 to 100 and y from 130 down to -10, so the axis at x = 0 leaves 30 units
// for the labels.
class ScaleUnits : public ::testing::TestWithParam<UnitCase> {
protected:
    ScaleUnits() {
        box.resize(200, 150);
        box.setFont(ProgramFont(QStringLiteral("宋体"), 9));
        box.Scale(-30, 130, 100, -10);
    }
    ChartCanvas box;
};

TEST_P(ScaleUnits, LabelsTooWideAtSevenPointsAreAllWrittenInOneLargerUnit) {
    const UnitCase& c = GetParam();
    // Up the height of the box, whatever their size.
    double largest = 0;
    for (double value : c.values)
        largest = std::max(largest, std::fabs(value));
    std::vector<ScaleLabel> labels;
    for (double value : c.values)
        labels.push_back(NumberScaleLabel({c.labelX, value / largest * 100}, value));
    const FittedScale fitted = FitScaleLabels(box, labels);
    QStringList texts;
    for (const ScaleLabel& label : fitted.labels)
        texts << label.text;
    EXPECT_EQ(texts, c.texts);
    EXPECT_GE(fitted.font.pointSizeF(), 7);
    EXPECT_LE(fitted.font.pointSizeF(), 9);
    // Printed, every label keeps its digits and ends left of the axis.
    for (const ScaleLabel& label : fitted.labels)
        PrintScaleLabel(box, label, fitted.font);
    // The pixel column of x = 0, against which each printed label's right edge is measured.
    const double axis = box.toPixels().map(QPointF(0, 0)).x();
    for (const Drawn& printed : DrawnOfKind(box, Drawn::Kind::Text)) {
        // Each label must end at least a whole pixel before the axis, must not be cut short with
        // an ellipsis, and must not lose what lets it be read back as a number.
        EXPECT_LE(PrintedRect(box, printed).right(), axis - 1) << printed.text.toStdString();
        EXPECT_FALSE(printed.text.contains(u("…")));
        EXPECT_TRUE(ScaleLabelValue(printed.text).has_value()) << printed.text.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Labels, ScaleUnits, ::testing::ValuesIn(UnitCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
