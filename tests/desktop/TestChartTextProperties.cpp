// Chart texts keep out of each other's way on every chart the program draws, whatever the series:
// hundreds of series per chart, drawn from a fixed seed, from one day to three years and from one bar
// to sixty, of ordinary, small, equal, mixed-sign, all-negative, between-cent, huge (up to 10^300) and
// uncountable values under short, long and one-character names. The named cases stay in their own tables
// beside this (TestChartTexts, TestDailyTotalsLineChart, TestBar3DChart); this holds what no table of cases
// can: that no new series breaks them.

#include "charts/AccountBalanceChart.h"
#include "charts/AccountIncomeExpenseChart.h"
#include "charts/CategoryTotalsChart.h"
#include "charts/DailyTotalsLineChart.h"
#include "charts/LineValueChecks.h"
#include "charts/LineValues.h"
#include "charts/LoanTotalsChart.h"
#include "charts/MemberDebtChart.h"
#include "charts/MemberTotalsChart.h"
#include "charts/PlanChart.h"
#include "charts/TextsApart.h"
#include "charts/TransferFlowChart.h"
#include "charts/UncountedBars.h"
#include "charts/UncountedChecks.h"
#include "data/ValueText.h"
#include "desktop/Bar3DChart.h"
#include "desktop/ChartRecords.h"
#include "platform/ProgramFonts.h"
#include "support/ChartTexts.h"
#include "support/Rendering.h"

#include <QDate>
#include <QFontMetricsF>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <random>
#include <sstream>

namespace {

using Kind = ChartCanvas::Drawn::Kind;
using Drawn = ChartCanvas::Drawn;

const QString Ellipsis = QStringLiteral("…");
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Infinity = std::numeric_limits<double>::infinity();

// Draws from the seed, the same on every machine: the engine's raw output is fixed by the standard,
// unlike its distributions.
class Draws {
public:
    explicit Draws(unsigned seed) : engine_(seed) {}
    double unit() { return double(engine_()) / 4294967296.0; }
    int between(int low, int high) { return std::min(high, low + int(unit() * (high - low + 1))); }
    // Mostly few, now and then many: evenly spread over the orders of magnitude up to `most`.
    int count(int most) { return std::min(most, int(std::floor(std::pow(double(most) + 1, unit())))); }

private:
    std::mt19937 engine_;
};

double cents(double yuan) {
    return std::round(yuan * 100) / 100;
}

// How the values of a series are drawn: each from the draws, the value of the day or bar before it,
// and the series' own level.
struct ValueKind {
    const char* name;
    std::function<double(Draws&, double level)> value;
};

const std::vector<ValueKind> ValueKinds = {
    {"ordinary", [](Draws& d, double) { return cents(20 + 280 * d.unit()); }},
    {"household", [](Draws& d, double) { return cents(100 + 9900 * d.unit()); }},
    {"small", [](Draws& d, double) { return cents(0.01 + 5 * d.unit()); }},
    {"equal", [](Draws&, double level) { return level; }},
    {"nearly equal", [](Draws& d, double level) { return cents(level + 0.03 * d.unit()); }},
    {"mixed sign", [](Draws& d, double) { return cents((d.unit() - 0.5) * 10000); }},
    {"all negative", [](Draws& d, double) { return -cents(1 + 5000 * d.unit()); }},
    {"between cents", [](Draws& d, double) { return std::floor(2000 + 8000 * d.unit()) + 0.275; }},
    {"huge", [](Draws& d, double) { return cents(1e12 + 4e14 * d.unit()); }},
    // Sums of a file another program wrote: past 64-bit cents, and up to near the largest a double holds.
    {"past 64-bit cents", [](Draws& d, double) { return std::floor((d.unit() - 0.1) * 2e19); }},
    {"astronomical", [](Draws& d, double) { return (d.unit() - 0.2) * std::pow(10.0, 17 + 283 * d.unit()); }},
    {"some uncountable",
     [](Draws& d, double) {
         const double u = d.unit();
         if (u < 0.12) return NaN;
         if (u < 0.16) return Infinity;
         if (u < 0.18) return -Infinity;
         return cents(1000 + 1600000 * d.unit());
     }},
};

// How the names under the bars are drawn.
const QString Characters = QStringLiteral(
    "现金建设银行工商支付宝微信零钱信用卡招商农业交通爸妈小明外公婆爷奶余额公积金股票基定期存款"
    "工资收入奖金日常生活用品家居维修孩子学费兴趣班旅行教育储蓄");
const std::vector<std::pair<const char*, std::function<QString(Draws&, int)>>> NameKinds = {
    {"short",
     [](Draws& d, int) {
         QString name;
         for (int k = d.between(2, 4); k > 0; --k)
             name += Characters.at(d.between(0, int(Characters.size()) - 1));
         return name;
     }},
    {"long",
     [](Draws& d, int) {
         QString name;
         for (int k = d.between(8, 24); k > 0; --k)
             name += Characters.at(d.between(0, int(Characters.size()) - 1));
         return name;
     }},
    {"one character", [](Draws& d, int) { return QString(Characters.at(d.between(0, 40))); }},
    {"months", [](Draws&, int i) { return QStringLiteral("%1月").arg(i % 12 + 1); }},
    {"some empty",
     [](Draws& d, int) {
         return d.unit() < 0.3 ? QString() : QString(Characters.mid(d.between(0, 40), d.between(1, 6)));
     }},
};

// One series as a chart is given it.
struct Series {
    std::string what;
    QStringList names;
    std::vector<double> first;
    std::vector<double> second;
};

Series drawSeries(Draws& d, int most, bool paired, bool named) {
    const ValueKind& kind = ValueKinds[size_t(d.between(0, int(ValueKinds.size()) - 1))];
    const auto& names = NameKinds[size_t(d.between(0, int(NameKinds.size()) - 1))];
    const int n = std::max(1, d.count(most));
    const double level = cents(1 + 5000 * d.unit());
    Series series;
    std::ostringstream what;
    what << n << (paired ? " pairs" : " values") << " " << kind.name;
    if (named) what << " named " << names.first;
    for (int i = 0; i < n; ++i) {
        series.first.push_back(kind.value(d, level));
        if (paired) series.second.push_back(kind.value(d, level));
        if (named) series.names << names.second(d, i);
    }
    what << ":";
    for (size_t i = 0; i < std::min<size_t>(n, 12); ++i)
        what << " " << series.first[i];
    if (n > 12) what << " …";
    series.what = what.str();
    return series;
}

enum class Family { Line, FlatBars, PairedFlatBars, Bars3D, Paired3D };

// A chart as its page draws it: its box's size and font, and how it draws a series.
struct ChartKind {
    const char* name;
    QSize size;
    double points;
    Family family;
    int most;
    std::function<void(ChartCanvas&, const Series&)> draw;
    int seriesCount = 250;
};

void PrintTo(const ChartKind& kind, std::ostream* out) {
    *out << kind.name;
}

QStringList daysOf(size_t n) {
    QStringList days;
    const QDate first(2023, 1, 1);
    for (size_t i = 0; i < n; ++i)
        days << first.addDays(qint64(i)).toString(QStringLiteral("yyyy-MM-dd"));
    return days;
}

PairedBarSeries pairedOf(const Series& s) {
    return {s.names, s.first, s.second};
}

const LoanTotalsChartCall Borrowers{QColor(255, 0, 0), QStringLiteral("账户"), 6, std::pair{10, 12}};

const std::vector<ChartKind> ChartKinds = {
    {"AccountReportLine",
     {251, 289},
     9,
     Family::Line,
     1095,
     [](ChartCanvas& box, const Series& s) {
         DailyTotalsLineChart(box, DailyTotals{daysOf(s.first.size()), s.first}, DailyTotalsQueryTop);
     },
     300},
    {"AccountReportTabLine",
     {545, 200},
     9,
     Family::Line,
     400,
     [](ChartCanvas& box, const Series& s) {
         DailyTotalsLineChart(box, DailyTotals{daysOf(s.first.size()), s.first}, DailyTotalsTabTop);
     },
     150},
    {"Loans",
     {249, 185},
     9,
     Family::FlatBars,
     60,
     [](ChartCanvas& box, const Series& s) {
         LoanTotalsChart(
             box,
             [&] {
                 return BarSeries{s.first, s.names};
             },
             Borrowers);
     }},
    {"AccountBalances",
     {249, 183},
     9,
     Family::FlatBars,
     60,
     [](ChartCanvas& box, const Series& s) {
         AccountBalanceLists lists{{}, s.names};
         for (double v : s.first)
             lists.balances.emplace_back(v);
         AccountBalanceChart(box, lists);
     }},
    {"Transfers",
     {253, 193},
     9,
     Family::FlatBars,
     60,
     [](ChartCanvas& box, const Series& s) {
         TransferFlowChart(box, BarSeries{s.first, s.names});
     }},
    {"Categories",
     {257, 381},
     9,
     Family::FlatBars,
     60,
     [](ChartCanvas& box, const Series& s) {
         CategoryTotalsChart(box, CategoryTotals{s.names, s.first}, IncomeCategoryTotals.labelX,
                             CategoryTabLabelLift);
     }},
    {"MemberTotals",
     {255, 265},
     9,
     Family::PairedFlatBars,
     60,
     [](ChartCanvas& box, const Series& s) { MemberTotalsChart(box, [&] { return pairedOf(s); }); }},
    {"MemberDebts",
     {255, 375},
     9,
     Family::PairedFlatBars,
     60,
     [](ChartCanvas& box, const Series& s) { MemberDebtChart(box, [&] { return pairedOf(s); }); }},
    {"Plans",
     {255, 265},
     7.5,
     Family::PairedFlatBars,
     60,
     [](ChartCanvas& box, const Series& s) {
         PlanChart(
             box, [&] { return pairedOf(s); }, 0.7);
     }},
    {"AccountIncomeAndExpense",
     {249, 185},
     9,
     Family::PairedFlatBars,
     60,
     [](ChartCanvas& box, const Series& s) { AccountIncomeExpenseChart(box, [&] { return pairedOf(s); }); }},
    {"Desktop3D",
     {411, 351},
     7.5,
     Family::Bars3D,
     60,
     [](ChartCanvas& box, const Series& s) {
         Bar3DChart(box, Bar3DSeries{s.names, s.first}, Bar3DStyle::ChartButton);
     }},
    {"DesktopMembers3D",
     {411, 351},
     7.5,
     Family::Paired3D,
     60,
     [](ChartCanvas& box, const Series& s) { Paired3DBarChart(box, s.names, s.first, s.second); }},
};

std::vector<Drawn> textsOf(const ChartCanvas& box) {
    std::vector<Drawn> texts;
    for (const Drawn& item : box.drawn())
        if (item.kind == Kind::Text && !item.text.trimmed().isEmpty()) texts.push_back(item);
    return texts;
}

// Names under bars: one whole or its leading characters before "…", never a bare "…" nor a lone
// character cut from a longer name; a single bar's name always printed.
void expectNamesRead(const ChartCanvas& box, const QStringList& wholes, double xAxisPixels) {
    QStringList printed;
    for (const Drawn& text : textsOf(box))
        if (PrintedLine(box, text).top() > xAxisPixels && box.toPixels().map(text.from).x() >= 0)
            printed << text.text;
    for (const QString& name : printed) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_NE(name, Ellipsis);
        if (name.endsWith(Ellipsis)) {
            const QString kept = name.chopped(1);
            EXPECT_TRUE(std::any_of(wholes.begin(), wholes.end(), [&](const QString& whole) {
                return whole.startsWith(kept) && whole != kept;
            })) << "no name begins so";
        }
    }
    if (wholes.size() == 1 && !wholes.front().isEmpty() && !std::isnan(xAxisPixels)) {
        EXPECT_FALSE(printed.isEmpty()) << "a single bar without its name";
    }
}

class ChartTextProperties : public ::testing::TestWithParam<ChartKind> {};

TEST_P(ChartTextProperties, HoldOverGeneratedSeries) {
    const ChartKind& kind = GetParam();
    const auto started = std::chrono::steady_clock::now();
    Draws draws(20240611u + unsigned(std::hash<std::string>{}(kind.name) % 1000));
    ChartCanvas box;
    box.resize(kind.size);
    box.setFont(ProgramFont(QStringLiteral("宋体"), kind.points));
    const bool paired = kind.family == Family::PairedFlatBars || kind.family == Family::Paired3D;
    for (int s = 0; s < kind.seriesCount; ++s) {
        const Series series = drawSeries(draws, kind.most, paired, kind.family != Family::Line);
        SCOPED_TRACE("series " + std::to_string(s) + ": " + series.what);
        kind.draw(box, series);
        ExpectChartTextsReadable(box);
        std::vector<double> all(series.first);
        all.insert(all.end(), series.second.begin(), series.second.end());
        switch (kind.family) {
        case Family::Line:
            ExpectLineValuesReadAsTheirDays(box, series.first);
            break;
        case Family::FlatBars:
        case Family::PairedFlatBars: {
            // No axis without a scale: the empty frame or a blank box.
            const bool drawn = std::any_of(box.drawn().begin(), box.drawn().end(),
                                           [](const Drawn& item) { return item.kind == Kind::FilledBox; }) ||
                               AnyUncounted(all);
            if (drawn) {
                expectNamesRead(box, series.names, box.toPixels().map(QPointF(0, 0)).y());
                ExpectUncountedBarsSaySo(box, all);
            }
            break;
        }
        case Family::Bars3D:
        case Family::Paired3D:
            ExpectFlagsReadTheirBars(box, series.first, series.second);
            break;
        }
        if (HasFailure()) {
            render(box, QStringLiteral("property-%1-%2.png").arg(QString::fromUtf8(kind.name)).arg(s));
            break;
        }
    }
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    RecordProperty("seconds", std::to_string(seconds));
    std::printf("%s: %d series in %.1f s\n", kind.name, kind.seriesCount, seconds);
}

INSTANTIATE_TEST_SUITE_P(EveryChart, ChartTextProperties, ::testing::ValuesIn(ChartKinds),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
