#include "charts/DrawnItems.h"
#include "charts/LoanTotalsChart.h"
#include "platform/ProgramFonts.h"
#include "support/ChartTexts.h"
#include "support/PrintQString.h"
#include "support/Rendering.h"
#include "support/TableRows.h"

#include <QImage>
#include <QPixmap>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using W = WantDrawn;

const QColor Red(255, 0, 0);
const QColor Green(0, 255, 0);

// The borrowers' chart of the borrowing tab, and the lent-to borrowers' chart, whose names set no size.
const LoanTotalsChartCall Borrowers{Red, QStringLiteral("账户"), 6, std::pair{10, 12}};
const LoanTotalsChartCall LentToBorrowers{Red, QStringLiteral("借款人"), 5, std::nullopt};

// The borrowers' chart box of the borrowing tab, 3,735 x 2,775 twips, in the window's 9-point font.
class LoanChart : public ::testing::Test {
protected:
    LoanChart() {
        box.resize(249, 185);
        GiveBoxFont(box, 9);
    }
    void draw(const std::vector<double>& values, const LoanTotalsChartCall& call = Borrowers) {
        const QStringList people = {u("甲"), u("乙"), u("丙")};
        const QStringList names = people.first(qsizetype(values.size()));
        LoanTotalsChart(
            box,
            [&] {
                return BarSeries{values, names};
            },
            call);
    }
    std::vector<Drawn> printed() const { return DrawnOfKind(box, Drawn::Kind::Text); }
    // The size of every label, then of every name, of the last drawing.
    std::vector<double> fontSizes() const {
        std::vector<double> sizes;
        for (const auto& text : printed())
            sizes.push_back(text.font.pointSizeF());
        return sizes;
    }
    void expectCorners(QPointF topLeft, QPointF bottomRight) const {
        EXPECT_EQ(box.toPixels().map(topLeft), QPointF(0, 0));
        EXPECT_EQ(box.toPixels().map(bottomRight), QPointF(249, 185));
    }

    ChartCanvas box;
};

TEST_F(LoanChart, OnePersonOf300DrawsThePositiveLayout) {
    draw({300});

    std::vector<W> want;
    // The labels placed at x = -66 start at the box's left edge, -60, which would cut them.
    for (double g : {60, 120, 180, 240, 300}) {
        want.push_back(W::dottedLine({0, g}, {360, g}));
        want.push_back(W::print({-60, g + 4.5}, QStringLiteral(" %1").arg(g)));
    }
    want.push_back(W::print({-30, 0}, QStringLiteral(" 0")));
    want.push_back(W::filled({150, 0}, {300, 300}, Red));
    want.push_back(W::outline({150, 0}, {300, 300}));
    want.push_back(W::line({0, 0}, {0, 360}, 2));
    want.push_back(W::line({0, 0}, {360, 0}, 2));
    want.push_back(W::line({0, 360}, {360, 360}));
    want.push_back(W::line({360, 360}, {360, 0}));
    want.push_back(W::print(
        CentredName(box, u("甲"), box.font(), 225, NamesTop(box, box.font(), {u("甲")}, -6, 0)), u("甲")));
    ExpectDrawing(box, want, 300);
    expectCorners({-60, 420}, {390, -60});
    EXPECT_EQ(fontSizes(), (std::vector<double>{9, 9, 9, 9, 9, 9, 10}));
    EXPECT_EQ(box.drawWidth(), 1);
}

TEST_F(LoanChart, AGainAndALossDrawTheSignedLayout) {
    draw({100, -50});

    // A = 100, w = 25. The labels placed at x = -22 start at the box's left edge, -20, where the
    // edge would cut off their minus signs.
    std::vector<W> want;
    for (double g : {20, 40, 60, 80, 100}) {
        want.push_back(W::dottedLine({0, g}, {120, g}));
        want.push_back(W::print({-20, g + 1.5}, QStringLiteral(" %1").arg(g)));
    }
    want.push_back(W::print({-15, 1.5}, QStringLiteral(" 0")));
    for (double g : {20, 40, 60, 80, 100}) {
        want.push_back(W::dottedLine({0, -g}, {120, -g}));
        want.push_back(W::print({-20, -g + 1.5}, QStringLiteral("-%1").arg(g)));
    }
    want.push_back(W::filled({25, 0}, {50, 100}, Red));
    want.push_back(W::outline({25, 0}, {50, 100}));
    want.push_back(W::filled({75, 0}, {100, -50}, Red));
    want.push_back(W::outline({75, 0}, {100, -50}));
    want.push_back(W::line({0, 0}, {0, 120}, 2));
    want.push_back(W::line({0, 0}, {120, 0}));
    want.push_back(W::line({0, 120}, {120, 120}));
    want.push_back(W::line({120, 120}, {120, 0}));
    want.push_back(W::line({0, 0}, {0, -120}, 2));
    want.push_back(W::line({0, -120}, {120, -120}, 2));
    want.push_back(W::line({120, -120}, {120, 0}));
    // The names start from 12 points, but some thirteen pixels under the bottom border hold them only
    // smaller; they hang under the border, clear of it.
    const QFont names = printed().back().font;
    EXPECT_LT(names.pointSizeF(), 12);
    const double top = NamesTop(box, names, {u("甲"), u("乙")}, -120, -120);
    EXPECT_LT(top, -120);
    want.push_back(W::print(CentredName(box, u("甲"), names, 37.5, top), u("甲")));
    want.push_back(W::print(CentredName(box, u("乙"), names, 87.5, top), u("乙")));
    ExpectDrawing(box, want, 100);
    ExpectChartTextsReadable(box);
    expectCorners({-20, 140}, {130, -140});
    const auto sizes = fontSizes();
    EXPECT_EQ(sizes[sizes.size() - 2], names.pointSizeF());
    EXPECT_DOUBLE_EQ(box.font().pointSizeF(), 12);
    EXPECT_EQ(box.drawWidth(), 1);
}

struct SignedExample {
    const char* name;
    std::vector<double> values;
    QPointF topLeft;
    QPointF bottomRight;
    std::vector<std::string> texts; // the labels above the axis, "0", below it, then the names
    std::vector<QLineF> bars;       // each bar's corners
    std::vector<QPointF> names;     // the middle of each bar, and the top of its name
};

class SignedExamples : public LoanChart, public ::testing::WithParamInterface<SignedExample> {};

TEST_P(SignedExamples, ScaleToTheLargestMagnitudeAndNameTheBarsUnderTheBottomBorder) {
    const SignedExample& c = GetParam();
    draw(c.values);
    expectCorners(c.topLeft, c.bottomRight);
    EXPECT_EQ(PrintedTexts(box), c.texts);
    const auto bars = FilledIn(box, Red);
    ASSERT_EQ(bars.size(), c.bars.size());
    for (size_t i = 0; i < bars.size(); ++i) {
        EXPECT_NEAR(bars[i].from.x(), c.bars[i].x1(), 1e-12) << i;
        EXPECT_EQ(bars[i].from.y(), c.bars[i].y1()) << i;
        EXPECT_NEAR(bars[i].to.x(), c.bars[i].x2(), 1e-12) << i;
        EXPECT_EQ(bars[i].to.y(), c.bars[i].y2()) << i;
    }
    const auto texts = printed();
    for (size_t i = 0; i < c.names.size(); ++i) {
        const Drawn& name = texts[texts.size() - c.names.size() + i];
        EXPECT_NEAR(name.from.x(), CentredName(box, name.text, name.font, c.names[i].x(), 0).x(), 1e-12) << i;
        // Under the bottom border, clear of it.
        EXPECT_NEAR(name.from.y(),
                    NamesTop(box, name.font, {u("甲"), u("乙")}, c.names[i].y(), c.names[i].y()), 1e-12)
            << i;
    }
    // The lower square is framed whatever hangs in it.
    EXPECT_EQ(DrawnWhere(box, [](const Drawn& item) { return item.width == 2; }).size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(Loans, SignedExamples,
                         ::testing::Values(SignedExample{"TwoHundredAndZero",
                                                         {200, 0},
                                                         {-40, 280},
                                                         {260, -280},
                                                         {" 40", " 80", " 120", " 160", " 200", " 0", "-40",
                                                          "-80", "-120", "-160", "-200", "甲", "乙"},
                                                         {{50, 0, 100, 200}, {150, 0, 200, 0}},
                                                         {{75, -240}, {175, -240}}},
                                           SignedExample{"AMagnitudeOfSevenBelowTheAxis",
                                                         {3, -7},
                                                         {-1.4, 9.8},
                                                         {9.1, -9.8},
                                                         {" 1", " 2", " 4", " 5", " 7", " 0", "-2", "-3",
                                                          "-5", "-6", "-7", "甲", "乙"},
                                                         {{1.75, 0, 3.5, 3}, {5.25, 0, 7, -7}},
                                                         {{2.625, -8.4}, {6.125, -8.4}}}),
                         [](const auto& info) { return std::string(info.param.name); });

struct EmptyExample {
    const char* name;
    std::vector<double> values;
    LoanTotalsChartCall call;
};

class EmptyExamples : public LoanChart, public ::testing::WithParamInterface<EmptyExample> {};

TEST_P(EmptyExamples, ShowTheEmptyFrameWithTheCallsCaption) {
    const EmptyExample& c = GetParam();
    draw({300});
    draw(c.values, c.call);
    ExpectEmptyFrame(box, c.call.emptyCaption, c.call.emptyCaptionX);
}

INSTANTIATE_TEST_SUITE_P(
    Loans, EmptyExamples,
    ::testing::Values(
        EmptyExample{"NoLoans", {}, Borrowers}, EmptyExample{"NoLoansLent", {}, LentToBorrowers},
        EmptyExample{"NoLoansLentByLenders", {}, {Green, QStringLiteral("放款人"), 5, std::pair{10, 12}}},
        EmptyExample{"LargestIsZeroBesideALoss", {0, -50}, Borrowers},
        EmptyExample{"AllZero", {0, 0, 0}, LentToBorrowers}),
    [](const auto& info) { return std::string(info.param.name); });

// The names start from the size the box's last drawing set, and a call without name sizes sets none;
// the labels keep the box's own size whatever an earlier drawing left, so that no second drawing
// pushes them into the axis. Under the bottom border of the signed layout the names have room for
// less than 12 points; under the axis of the positive layout for all the sizes set here.
TEST_F(LoanChart, TheNamesTakeTheSizeThePreviousDrawingLeftAndTheLabelsTheBoxsOwn) {
    const auto expectSizes = [&](size_t labels, double boxSize, bool namesFit) {
        const auto sizes = fontSizes();
        ASSERT_GT(sizes.size(), labels);
        EXPECT_EQ(std::vector<double>(sizes.begin(), sizes.begin() + qsizetype(labels)),
                  std::vector<double>(labels, 9));
        EXPECT_DOUBLE_EQ(box.font().pointSizeF(), boxSize);
        for (size_t i = labels; i < sizes.size(); ++i) {
            if (namesFit)
                EXPECT_EQ(sizes[i], boxSize);
            else
                EXPECT_LT(sizes[i], boxSize);
        }
        ExpectChartTextsReadable(box);
    };
    draw({100, -50});
    expectSizes(11, 12, false);
    draw({300});
    expectSizes(6, 10, true);
    draw({100, -50});
    expectSizes(11, 12, false);
    draw({});
    draw({300});
    expectSizes(6, 10, true);

    draw({100, -50}, LentToBorrowers);
    expectSizes(11, 10, false);
    box.setFontSize(12);
    draw({300}, LentToBorrowers);
    expectSizes(6, 12, true);
}

// Every drawing clears the box before its read; a read that fails leaves it blank.
TEST_F(LoanChart, AFailedReadLeavesTheBoxClear) {
    draw({300});
    EXPECT_THROW(LoanTotalsChart(
                     box, []() -> BarSeries { throw std::runtime_error("read"); }, Borrowers),
                 std::runtime_error);
    EXPECT_TRUE(box.drawn().empty());
}

// What the user sees in the font the loans page's frames give their boxes: red bars over the axis, or
// green ones hanging under it, with the names readable under them.
TEST_F(LoanChart, PaintsTheBarsIntoTheChartBox) {
    box.setFont(ProgramFont(QStringLiteral("宋体"), 10.5));
    LoanTotalsChart(
        box,
        [] {
            return BarSeries{{2000, 500, 1250.5}, {u("张三"), u("李四"), u("王五")}};
        },
        Borrowers);
    render(box, QStringLiteral("loanchart-positive.png"));
    const QImage image = box.grab().toImage();
    const auto bars = FilledIn(box, Red);
    ASSERT_EQ(bars.size(), 3u);
    for (const auto& bar : bars)
        EXPECT_EQ(image.pixelColor(box.toPixels().map((bar.from + bar.to) / 2).toPoint()), Red);

    const LoanTotalsChartCall lenders{Green, QStringLiteral("放款人"), 5, std::pair{10, 12}};
    LoanTotalsChart(
        box,
        [] {
            return BarSeries{{3000, 0, -800}, {u("银行"), QString(), u("朋友")}};
        },
        lenders);
    render(box, QStringLiteral("loanchart-signed.png"));
    const QImage signedImage = box.grab().toImage();
    const auto hanging = FilledIn(box, Green).back();
    EXPECT_EQ(signedImage.pixelColor(box.toPixels().map((hanging.from + hanging.to) / 2).toPoint()), Green);
}

} // namespace
