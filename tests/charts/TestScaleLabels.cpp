#include "charts/DrawnItems.h"
#include "charts/ScaleLabels.h"
#include "platform/ProgramFonts.h"
#include "support/PrintQString.h"
#include "support/TableRows.h"

#include <QFontMetricsF>
#include <gtest/gtest.h>

namespace {

// Labels of the given values starting at x = labelX on a box 130 units across, the y axis at x = 0.
struct UnitCase {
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
};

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
    std::vector<ScaleLabel> labels;
    for (double value : c.values)
        labels.push_back(NumberScaleLabel({c.labelX, value / 1e6}, value));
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
    const double axis = box.toPixels().map(QPointF(0, 0)).x();
    for (const Drawn& printed : DrawnOfKind(box, Drawn::Kind::Text)) {
        EXPECT_LE(PrintedRect(box, printed).right(), axis - 1) << printed.text.toStdString();
        EXPECT_FALSE(printed.text.contains(u("…")));
    }
}

INSTANTIATE_TEST_SUITE_P(Labels, ScaleUnits, ::testing::ValuesIn(UnitCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
