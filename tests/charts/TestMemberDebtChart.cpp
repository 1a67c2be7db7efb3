#include "charts/DrawnItems.h"
#include "charts/MemberDebtChart.h"
#include "data/Database.h"
#include "data/DatabaseError.h"
#include "data/MemberDebtSeries.h"
#include "support/ChartTexts.h"
#include "support/OtherProgram.h"
#include "support/PrintQString.h"
#include "support/Rendering.h"
#include "support/TableRows.h"
#include "support/TestProgramFolder.h"

#include <gtest/gtest.h>

namespace {

using W = WantDrawn;

const QColor Red(255, 0, 0);
const QColor Green(0, 255, 0);

// The chart box of the debt report, 3,825 x 5,625 twips, in the window's 9-point font.
class MemberDebt : public ::testing::Test {
protected:
    MemberDebt() {
        box.resize(255, 375);
        GiveBoxFont(box, 9);
    }
    void draw(const PairedBarSeries& series) {
        MemberDebtChart(box, [&series] { return series; });
    }
    // Where a user point lands in the box, in pixels.
    QPointF at(double x, double y) const { return box.toPixels().map(QPointF(x, y)); }

    ChartCanvas box;
};

// 甲 owes 300 and is owed 150, 乙 owes 100 and is owed 200: every value above 0, so A = 300 and w = 75.
TEST_F(MemberDebt, EveryValuePositiveDrawsTheUpperSquareWithAStemThroughEachPair) {
    draw({{u("甲"), u("乙")}, {300, 100}, {150, 200}});

    // The labels stand close to the axis: they shrink, give up the blank before the number and, still
    // too wide, move left from x = -30, so that each keeps its digits and ends before the axis.
    const QFont labelFont = DrawnOfKind(box, Drawn::Kind::Text).front().font;
    const auto labels = DrawnWhere(
        box, [](const Drawn& item) { return item.kind == Drawn::Kind::Text && item.from.x() < 0; });
    ASSERT_EQ(labels.size(), 6u);
    const double values[] = {60, 120, 180, 240, 300, 0};
    for (size_t k = 0; k < 6; ++k) {
        EXPECT_EQ(labels[k].text.trimmed(), QString::number(values[k]));
        EXPECT_LE(labels[k].from.x(), -30);
        EXPECT_EQ(labels[k].from.y(), values[k]);
    }
    std::vector<W> want;
    for (double v : {60, 120, 180, 240, 300})
        want.push_back(W::dottedLine({0, v}, {360, v}));
    const struct { double x0, r, l; } pairs[] = {{75, 300, 150}, {225, 100, 200}};
    for (const auto& pair : pairs) {
        const double xm = pair.x0 + 37.5;
        want.push_back(W::dottedLine({xm, 360}, {xm, -360}));
        want.push_back(W::filled({pair.x0, 0}, {xm, pair.r}, Red));
        want.push_back(W::outline({pair.x0, 0}, {xm, pair.r}));
        want.push_back(W::filled({xm, 0}, {pair.x0 + 75, pair.l}, Green));
        want.push_back(W::outline({xm, 0}, {pair.x0 + 75, pair.l}));
    }
    want.push_back(W::line({0, 0}, {0, 360}, 2));
    want.push_back(W::line({0, 0}, {360, 0}));
    want.push_back(W::line({0, 360}, {360, 360}));
    want.push_back(W::line({360, 360}, {360, 0}));
    want.push_back(W::print(CentredName(box, u("甲"), box.font(), 112.5, -6), u("甲")));
    want.push_back(W::print(CentredName(box, u("乙"), box.font(), 262.5, -6), u("乙")));
    // The stems run down through the names, each of which stands on a ground of its own.
    ExpectDrawing(box,
                  DrawnWhere(box,
                             [&](const Drawn& item) {
                                 return (item.kind != Drawn::Kind::Text || item.from.x() >= 0) &&
                                        !(item.kind == Drawn::Kind::FilledBox &&
                                          item.colour == box.backgroundColour());
                             }),
                  want, 300);
    EXPECT_EQ(FilledIn(box, box.backgroundColour()).size(), 2u);
    ExpectChartTextsReadable(box);

    EXPECT_EQ(at(-60, 420), QPointF(0, 0));
    EXPECT_EQ(at(390, -60), QPointF(255, 375));
    const auto texts = DrawnOfKind(box, Drawn::Kind::Text);
    for (size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(texts[i].text.toStdString());
        if (i < 6) {
            EXPECT_DOUBLE_EQ(texts[i].font.pointSizeF(), labelFont.pointSizeF());
            EXPECT_GE(labelFont.pointSizeF(), 7);
            EXPECT_LE(PrintedRect(box, texts[i]).right(), at(0, 0).x() - 1);
        } else {
            EXPECT_DOUBLE_EQ(texts[i].font.pointSizeF(), 9);
        }
    }
}

// 甲 repaid 50 more than the loan and is owed 100: A = 100, one member so w = A/2 = 50, and the pair
// fills x from 50 to 100.
TEST_F(MemberDebt, AnOverRepaidLoanHangsBelowTheAxisInTheSignedSquare) {
    draw({{u("甲")}, {-50}, {100}});

    std::vector<W> want;
    for (double v : {20, 40, 60, 80, 100}) {
        want.push_back(W::dottedLine({0, v}, {120, v}));
        want.push_back(W::print({-19, v + 1.5}, QStringLiteral(" %1").arg(v)));
    }
    want.push_back(W::print({-10, 1.5}, QStringLiteral(" 0")));
    for (double v : {-20, -40, -60, -80, -100}) {
        want.push_back(W::dottedLine({0, v}, {120, v}));
        want.push_back(W::print({-19, v + 1.5}, QString::number(v)));
    }
    want.push_back(W::dottedLine({75, 120}, {75, -120}));
    want.push_back(W::filled({50, 0}, {75, -50}, Red));
    want.push_back(W::outline({50, 0}, {75, -50}));
    want.push_back(W::filled({75, 0}, {100, 100}, Green));
    want.push_back(W::outline({75, 0}, {100, 100}));
    want.push_back(W::line({0, 0}, {0, 120}, 2));
    want.push_back(W::line({0, 0}, {120, 0}));
    want.push_back(W::line({0, 120}, {120, 120}));
    want.push_back(W::line({120, 120}, {120, 0}));
    want.push_back(W::line({0, 0}, {0, -120}, 2));
    want.push_back(W::line({0, -120}, {120, -120}, 2));
    want.push_back(W::line({120, -120}, {120, 0}));
    want.push_back(W::print(CentredName(box, u("甲"), box.font(), 75, -122), u("甲")));
    ExpectDrawing(box, want, 100);

    EXPECT_EQ(at(-20, 140), QPointF(0, 0));
    EXPECT_EQ(at(130, -140), QPointF(255, 375));
}

struct LayoutCase {
    const char* name;
    PairedBarSeries series;
    double a;
    bool isSigned;
};

void PrintTo(const LayoutCase& c, std::ostream* os) {
    *os << c.name;
}

class Layouts : public MemberDebt, public ::testing::WithParamInterface<LayoutCase> {};

// The unit is the larger size of the largest and the smallest value; a value of 0 anywhere turns the
// chart signed, its names under the lower square.
TEST_P(Layouts, ScaleToTheLargerEndAndPlaceTheNamesUnderTheirSquare) {
    const LayoutCase& c = GetParam();
    draw(c.series);
    const double a = c.a;
    const int n = int(c.series.names.size());
    const double w = a / (2 * n);
    EXPECT_EQ(at(-0.2 * a, 1.4 * a), QPointF(0, 0));
    EXPECT_EQ(at(1.3 * a, c.isSigned ? -1.4 * a : -0.2 * a), QPointF(255, 375));
    const auto texts = DrawnOfKind(box, Drawn::Kind::Text);
    ASSERT_GE(texts.size(), size_t(n));
    for (int i = 1; i <= n; ++i) {
        const Drawn& name = texts[texts.size() - size_t(n - i + 1)];
        EXPECT_EQ(name.text, c.series.names[i - 1]);
        EXPECT_NEAR(name.from.x(), CentredName(box, name.text, name.font, (2 * i - 0.5) * w, 0).x(), 1e-9);
        EXPECT_NEAR(name.from.y(), c.isSigned ? -1.22 * a : -0.02 * a, 1e-9);
    }
    const auto stems = DrawnWhere(box, [](const Drawn& item) { return item.dotted && item.from.x() > 0; });
    ASSERT_EQ(stems.size(), size_t(n));
    for (int i = 1; i <= n; ++i) {
        EXPECT_NEAR(stems[size_t(i - 1)].from.x(), (2 * i - 1) * w + w / 2, 1e-9);
        EXPECT_NEAR(stems[size_t(i - 1)].to.y(), -1.2 * a, 1e-9);
    }
    // The lower square's border, only when signed.
    const auto lower = DrawnWhere(box, [a](const Drawn& item) {
        return item.kind == Drawn::Kind::Line && !item.dotted && qFuzzyCompare(item.to.y(), -1.2 * a);
    });
    EXPECT_EQ(lower.size(), c.isSigned ? 2u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Series, Layouts,
    ::testing::Values(
        LayoutCase{"AllPositive", {{u("甲"), u("乙"), u("丙")}, {10, 20, 30}, {40, 50, 60}}, 60, false},
        LayoutCase{"SmallestZero", {{u("甲"), u("乙")}, {80, 20}, {0, 40}}, 80, true},
        LayoutCase{"OverRepaidLargerThanTheLargest", {{u("甲"), u("乙")}, {30, -90}, {10, 60}}, 90, true},
        // Every value at or below 0 is still drawn, scaled to the smallest.
        LayoutCase{"LargestZero", {{u("甲")}, {-40}, {0}}, 40, true},
        LayoutCase{"OneMember", {{u("甲")}, {200}, {100}}, 200, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MemberDebt, OneMemberFillsTheRightHalfOfTheFrame) {
    draw({{u("甲")}, {200}, {100}});
    const auto red = FilledIn(box, Red);
    const auto green = FilledIn(box, Green);
    ASSERT_EQ(red.size(), 1u);
    ASSERT_EQ(green.size(), 1u);
    EXPECT_EQ(red[0].from, QPointF(100, 0));
    EXPECT_EQ(green[0].to, QPointF(200, 100));
}

// Without members the chart draws its own frame, on the scale of a largest value of 10 with a margin of
// 1 rather than 2, and leaves the box at 10 points for the charts after it.
TEST_F(MemberDebt, NoMemberShowsItsOwnFrameCaptionedMember) {
    box.Print({1, 1}, u("旧"));
    draw({});

    const std::vector<W> want = {
        W::line({0, 0}, {0, 12}, 2),      W::line({0, 0}, {12, 0}, 2),    W::line({0, 12}, {12, 12}),
        W::line({12, 12}, {12, 0}),       W::dottedLine({6, 0}, {6, 12}), W::dottedLine({0, 6}, {12, 6}),
        W::print({5.5, -0.2}, u("成员")),
    };
    ExpectDrawing(box, want, 10);
    EXPECT_EQ(at(-1, 13), QPointF(0, 0));
    EXPECT_EQ(at(13, -1), QPointF(255, 375));
    EXPECT_DOUBLE_EQ(DrawnOfKind(box, Drawn::Kind::Text)[0].font.pointSizeF(), 10);

    // The name takes the size the empty frame left; the labels stay within the box's own size.
    draw({{u("甲")}, {300}, {150}});
    const auto texts = DrawnOfKind(box, Drawn::Kind::Text);
    ASSERT_EQ(texts.size(), 7u);
    for (size_t i = 0; i < 6; ++i)
        EXPECT_LE(texts[i].font.pointSizeF(), 9) << texts[i].text.toStdString();
    EXPECT_DOUBLE_EQ(texts[6].font.pointSizeF(), 10);
}

TEST_F(MemberDebt, MembersWithNothingOwedLeaveTheBoxBlank) {
    draw({{u("甲")}, {300}, {150}});
    ASSERT_FALSE(box.drawn().empty());
    draw({{u("甲"), u("乙")}, {0, 0}, {0, 0}});
    EXPECT_TRUE(box.drawn().empty());
}

TEST_F(MemberDebt, AFailingReadLeavesTheBoxClear) {
    draw({{u("甲")}, {300}, {150}});
    EXPECT_THROW(MemberDebtChart(box, []() -> PairedBarSeries { throw DatabaseError(u("读不出")); }),
                 DatabaseError);
    EXPECT_TRUE(box.drawn().empty());
}

// The series: per member in stored order what the loans naming the member still owe, borrowed first,
// lent second; a loan without a remainder owes its whole amount, and a sum is exact to the cent.
TEST(MemberDebtSeries, SumsWhatEachMembersLoansStillOwe) {
    TestProgramFolder folder;
    for (const char* name : {"爸爸", "O'Brien \"卡\"", "妈妈", "Bob"})
        AddRow(u("成员表"), {{"用户名", u(name)}});
    AddRow(u("成员表"), {});
    AddRow(u("借入表"), {{"借款人", u("爸爸")}, {"借款金额", 1000}, {"已还款", 600}, {"剩余金额", 400}});
    AddRow(u("借入表"), {{"借款人", u("爸爸")}, {"借款金额", 500}});
    AddRow(u("借入表"), {{"借款人", u("O'Brien \"卡\"")}, {"借款金额", 0.1}});
    AddRow(u("借入表"), {{"借款人", u("O'Brien \"卡\"")}, {"借款金额", 0.2}});
    AddRow(u("借入表"), {{"借款人", u("O'Brien")}, {"借款金额", 999}});
    AddRow(u("借入表"), {{"借款金额", 777}});
    AddRow(u("借出表"), {{"放款人", u("妈妈")}, {"借款金额", 300}, {"已还款", 350}, {"剩余金额", -50}});
    AddRow(u("借出表"), {{"放款人", u("爸爸")}, {"借款金额", 200}, {"已还款", 200}, {"剩余金额", 0}});
    AddRow(u("借出表"), {{"借款人", u("妈妈")}, {"借款金额", 88}});
    // Names compare as the loans' field compares them, Latin letters in either case.
    AddRow(u("借出表"), {{"放款人", u("BOB")}, {"借款金额", 12.5}});

    const PairedBarSeries series = MemberDebtSeries(Database::ofProgramFolder());
    EXPECT_EQ(series.names, (QStringList{TestProgramFolder::MemberName, u("爸爸"), u("O'Brien \"卡\""),
                                         u("妈妈"), u("Bob"), u("")}));
    EXPECT_EQ(series.first, (std::vector<double>{0, 900, 0.3, 0, 0, 0}));
    EXPECT_EQ(series.second, (std::vector<double>{0, 0, 0, -50, 12.5, 0}));

    const OtherProgram other(folder.databasePath(), "delete from 成员表;");
    ASSERT_TRUE(other.ready());
    EXPECT_TRUE(MemberDebtSeries(Database::ofProgramFolder()).names.isEmpty());
}

// What the user sees: a red and a green bar side by side per member, a dotted stem through each pair.
TEST_F(MemberDebt, PaintsThePairsIntoTheChartBox) {
    draw({{u("爸爸"), u("妈妈"), u("测试员")}, {3200, 0, 860.5}, {1500, 2400, -300}});
    render(box, QStringLiteral("member-debt-chart.png"));
    const QImage image = box.grab().toImage();
    for (const QColor& colour : {Red, Green})
        for (const auto& bar : FilledIn(box, colour)) {
            if (std::fabs(bar.to.y()) < 500) continue;
            const QPointF middle((bar.from.x() + bar.to.x()) / 2, bar.to.y() / 2);
            EXPECT_EQ(image.pixelColor(at(middle.x(), middle.y()).toPoint()), colour);
        }
}

} // namespace
