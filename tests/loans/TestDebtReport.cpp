#include "loans/DebtReportTab.h"
#include "loans/LoansFixture.h"
#include "platform/ChartCanvas.h"
#include "services/DatePickerDialog.h"
#include "support/OtherProgram.h"
#include "support/Rendering.h"
#include "support/ScriptedMessages.h"
#include "support/TestProgramFolder.h"

#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <numeric>

namespace {

const QStringList BorrowedHeaders = {u("时间"),     u("账户"),       u("借款人"), u("借款金额"), u("已还款"),
                                     u("剩余金额"), u("预计还款期"), u("放款人"), u("备注")};
const QStringList LentHeaders = {u("时间"),     u("账户"),       u("放款人"), u("借款金额"), u("已还款"),
                                 u("剩余金额"), u("预计还款期"), u("借款人"), u("备注")};

// A loan in the table's field order, from 时间 to 备注; an invalid value stays unset.
void loan(const char* table, QVariant date, const char* account, const char* member, QVariant amount,
          QVariant repaid = {}, QVariant remainder = {}, const char* outsider = "", const char* note = "") {
    const auto text = [](const char* value) { return *value ? QVariant(u(value)) : QVariant(); };
    AddRowInFieldOrder(u(table), {date, text(account), text(member), amount, repaid, remainder, QVariant(),
                                  text(outsider), text(note)});
}

// The loans page of a main window on 2026-12-14, opened on its debt report.
struct DebtReportUnderTest {
    DebtReportUnderTest() { loans.page.ShowDebtReportTab(); }

    DebtReportTab& tab() const { return *loans.page.DebtReport; }
    GridControl& list() const { return *tab().MS27; }
    GridControl& totals() const { return *tab().totalsRow; }
    // Every row of the list, its columns from 1 joined by "|".
    QStringList rows() const { return LoansUnderTest::rows(list()); }
    QStringList column(int c) const { return loans.column(list(), c); }
    QStringList headers() const { return LoansUnderTest::headers(list()); }
    // The totals row's texts, columns 1 to 9.
    QStringList totalsTexts() const {
        QStringList texts;
        for (int c = 1; c <= 9; ++c)
            texts << totals().TextMatrix(0, c);
        return texts;
    }
    QStringList sums() const { return totalsTexts().mid(3, 3); }
    std::vector<int> totalsWidths() const {
        std::vector<int> widths;
        for (int c = 0; c <= 9; ++c)
            widths.push_back(totals().ColWidth(c));
        return widths;
    }
    // The boxes and the choice typed in, then a click on the caption of 刷新.
    void refresh(const char* from, const char* to, bool lent = false) {
        tab().Text1[0]->setText(u(from));
        tab().Text1[1]->setText(u(to));
        QTest::mouseClick(tab().Option1[lent ? 1 : 0], Qt::LeftButton);
        QTest::mouseClick(tab().RefreshCaption, Qt::LeftButton);
    }
    // A move over a container's bare background, where no control lies.
    static void moveOverBackground(QWidget* container) {
        const QPointF at(container->width() - 3, container->height() - 3);
        QMouseEvent move(QEvent::MouseMove, at, container->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(container, &move);
    }

    FrozenClock clock{QDateTime(QDate(2026, 12, 14), QTime(9, 30))};
    LoansUnderTest loans;
};

// Loans of both tables as a household keeps them: some repaid in part, some not yet, one over-repaid.
void addLoans() {
    for (const char* member : {"爸爸", "妈妈"})
        AddRow(u("成员表"), {{"用户名", u(member)}});
    loan("借入表", u("2026-12-01"), "现金", "爸爸", 1000.1, 200.5, 799.6, "王叔", "装修");
    loan("借入表", u("2026-12-05"), "工商银行", "妈妈", 499.7);
    loan("借入表", u("2026-11-20"), "现金", "爸爸", 0.2);
    loan("借出表", u("2026-12-03"), "支付宝", "妈妈", 300, 350, -50, "李姐");
    loan("借出表", u("2026-12-10"), "现金", "爸爸", 2000, 500, 1500, "小张", "周转");
}

} // namespace

TEST(DebtReport, AnEmptyTableShowsItsHeadersABlankRowAndSumsOfZero) {
    TestProgramFolder folder;
    folder.addArtwork();
    DebtReportUnderTest shown;
    DebtReportTab& tab = shown.tab();
    EXPECT_TRUE(shown.loans.page.tabView(3)->isVisible());
    EXPECT_FALSE(shown.loans.page.tabView(1)->isVisible());
    EXPECT_EQ(shown.loans.page.tabPicture(3)->faceName(), u("ce.dll"));

    EXPECT_EQ(shown.headers(), BorrowedHeaders);
    ASSERT_EQ(shown.list().Rows(), 2);
    EXPECT_TRUE(shown.list().IsRowBlank(1));
    EXPECT_EQ(shown.totalsTexts(),
              (QStringList{u("总计："), "", "", u("借：0"), u("还：0"), u("余：0"), "", "", ""}));
    EXPECT_EQ(shown.list().ColWidth(0), 200);
    for (int c = 1; c <= 9; ++c)
        EXPECT_EQ(shown.list().ColWidth(c), 921) << c;
    // The totals row shares out its own designed width at the first opening and the list's afterwards,
    // and stands under the list.
    EXPECT_EQ(shown.totalsWidths(), (std::vector<int>{200, 911, 911, 911, 911, 911, 911, 911, 911, 1311}));
    EXPECT_EQ(shown.totals().Left(), shown.list().Left());
    EXPECT_EQ(shown.totals().Width(), shown.list().Width());
    shown.loans.page.ShowDebtReportTab();
    EXPECT_EQ(shown.totalsWidths(), (std::vector<int>{200, 921, 921, 921, 921, 921, 921, 921, 921, 1321}));

    EXPECT_TRUE(tab.Option1[0]->isChecked());
    EXPECT_EQ(tab.Text1[0]->text(), u("2026-12-1"));
    EXPECT_EQ(tab.Text1[1]->text(), u("2026-12-14"));
    EXPECT_EQ(tab.Label1[0]->text(), u("从"));
    EXPECT_EQ(tab.Label1[1]->text(), u("到"));
    EXPECT_EQ(tab.Legend->faceName(), u("lence.dll"));
    EXPECT_TRUE(tab.Legend->hasFace());
    for (ImageControl* button : tab.DatePickerButtons)
        EXPECT_EQ(button->faceName(), u("arrow.dll"));
    // The one member has no loan: the chart stays blank.
    EXPECT_TRUE(tab.DebtChart->drawn().empty());
    render(shown.loans.window, QStringLiteral("debt-report-empty.png"));
}

// The list shows each loan's cells as stored, 剩余金额 blank before the first repayment; the sums are
// of the loans as stored, exact to the cent, a loan without a remainder owing its whole amount.
TEST(DebtReport, OpeningListsEveryLoanBorrowedAndAddsThemUp) {
    TestProgramFolder folder;
    folder.addArtwork();
    addLoans();
    DebtReportUnderTest shown;
    EXPECT_EQ(shown.rows(),
              (QStringList{u("2026-12-01|现金|爸爸|1000.1|200.5|799.6||王叔|装修"),
                           u("2026-12-05|工商银行|妈妈|499.7|||||"), u("2026-11-20|现金|爸爸|0.2|||||")}));
    EXPECT_EQ(shown.sums(), (QStringList{u("借：1500"), u("还：200.5"), u("余：1299.5")}));
    EXPECT_EQ(shown.list().Row(), 0) << "no loan is marked that nobody chose";

    // Per member what is still owed: 爸爸 799.8 borrowed and 1500 lent, 妈妈 499.7 borrowed and 50
    // over-repaid on a loan lent, the first member nothing.
    const ChartCanvas& chart = *shown.tab().DebtChart;
    std::vector<std::pair<double, double>> bars;
    for (const QColor& colour : {QColor(255, 0, 0), QColor(0, 255, 0)})
        for (const auto& item : chart.drawn())
            if (item.kind == ChartCanvas::Drawn::Kind::FilledBox && item.colour == colour)
                bars.emplace_back(colour.red() ? 1 : 2, item.to.y());
    EXPECT_EQ(bars, (std::vector<std::pair<double, double>>{
                        {1, 0}, {1, 799.8}, {1, 499.7}, {2, 0}, {2, 1500}, {2, -50}}));
    render(shown.loans.window, QStringLiteral("debt-report-filled.png"));
}

// 刷新 lists the chosen table within the range and adds up the same loans each time afresh; it leaves
// the chart, "总计：" and the totals row's columns as the opening drew and laid them.
TEST(DebtReport, RefreshListsTheChosenTableAndLentSwapsTheMemberAndOutsiderHeaders) {
    TestProgramFolder folder;
    addLoans();
    DebtReportUnderTest shown;
    const auto chartBefore = shown.tab().DebtChart->drawn().size();
    const auto widthsBefore = shown.totalsWidths();

    shown.refresh("2026-12-1", "2026-12-14", true);
    EXPECT_EQ(shown.headers(), LentHeaders);
    const QStringList lent = {u("2026-12-03|支付宝|妈妈|300|350|-50||李姐|"),
                              u("2026-12-10|现金|爸爸|2000|500|1500||小张|周转")};
    EXPECT_EQ(shown.rows(), lent);
    EXPECT_EQ(shown.sums(), (QStringList{u("借：2300"), u("还：850"), u("余：1450")}));
    shown.refresh("2026-12-1", "2026-12-14", true);
    EXPECT_EQ(shown.rows(), lent);
    EXPECT_EQ(shown.sums(), (QStringList{u("借：2300"), u("还：850"), u("余：1450")}));

    shown.refresh("2026-12-1", "2026-12-14");
    EXPECT_EQ(shown.headers(), BorrowedHeaders);
    EXPECT_EQ(shown.column(4), (QStringList{u("1000.1"), u("499.7")}));
    EXPECT_EQ(shown.sums(), (QStringList{u("借：1499.8"), u("还：200.5"), u("余：1299.3")}));

    EXPECT_EQ(shown.tab().DebtChart->drawn().size(), chartBefore);
    EXPECT_EQ(shown.totals().TextMatrix(0, 1), u("总计："));
    // The columns are the opening's, but that a sum too wide for its column takes the room it needs
    // from the empty columns beside it, and the row keeps its width.
    const auto widths = shown.totalsWidths();
    EXPECT_EQ(std::accumulate(widths.begin(), widths.end(), 0),
              std::accumulate(widthsBefore.begin(), widthsBefore.end(), 0));
    EXPECT_EQ(std::vector<int>(widths.begin(), widths.begin() + 3),
              std::vector<int>(widthsBefore.begin(), widthsBefore.begin() + 3));
    for (int c = 4; c <= 6; ++c)
        EXPECT_LE(shown.totals().TextWidth(shown.totals().TextMatrix(0, c)), shown.totals().ColWidth(c)) << c;
}

struct RangeCase {
    const char* name;
    const char* from;
    const char* to;
    QStringList amounts;
    const char* sum;
};

void PrintTo(const RangeCase& c, std::ostream* os) {
    *os << c.name;
}

class Ranges : public ::testing::TestWithParam<RangeCase> {};

// Loans dated either side of December's first fortnight and on its ends, and one without a date, which
// the opening lists like any other and no range holds.
TEST_P(Ranges, KeepBothEndsOfTheRange) {
    TestProgramFolder folder;
    int amount = 1;
    for (const QVariant& date :
         {QVariant(u("2026-11-30")), QVariant(u("2026-12-01")), QVariant(u("2026-12-07")),
          QVariant(u("2026-12-14")), QVariant(u("2026-12-15")), QVariant()}) {
        loan("借入表", date, "现金", "爸爸", amount);
        amount *= 2;
    }
    DebtReportUnderTest shown;
    EXPECT_EQ(shown.column(4), (QStringList{"1", "2", "4", "8", "16", "32"}));
    EXPECT_EQ(shown.sums()[0], u("借：63"));

    shown.refresh(GetParam().from, GetParam().to);
    EXPECT_EQ(shown.column(4), GetParam().amounts);
    EXPECT_EQ(shown.sums()[0], u(GetParam().sum));
}

INSTANTIATE_TEST_SUITE_P(
    Periods, Ranges,
    ::testing::Values(RangeCase{"BothEnds", "2026-12-1", "2026-12-14", {"2", "4", "8"}, "借：14"},
                      RangeCase{"LeadingZeros", "2026-12-01", "2026-12-07", {"2", "4"}, "借：6"},
                      RangeCase{"OneDay", "2026-12-7", "2026-12-7", {"4"}, "借：4"},
                      RangeCase{"FromAfterTo", "2026-12-14", "2026-12-1", {""}, "借：0"},
                      RangeCase{"NothingInRange", "2025-1-1", "2025-12-31", {""}, "借：0"}),
    [](const auto& info) { return std::string(info.param.name); });

struct BadBoxCase {
    const char* name;
    const char* from;
    const char* to;
    const char* message;
};

void PrintTo(const BadBoxCase& c, std::ostream* os) {
    *os << c.name;
}

class BadBoxes : public ::testing::TestWithParam<BadBoxCase> {};

TEST_P(BadBoxes, AreToldAndChangeNothing) {
    TestProgramFolder folder;
    addLoans();
    DebtReportUnderTest shown;
    shown.refresh("2026-12-1", "2026-12-14", true);
    const QStringList rows = shown.rows();
    const QStringList totals = shown.totalsTexts();

    ScriptedMessages messages;
    shown.refresh(GetParam().from, GetParam().to);
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].text, u(GetParam().message));
    EXPECT_EQ(messages.shown()[0].icon, MessageIcon::Warning);
    EXPECT_EQ(shown.headers(), LentHeaders);
    EXPECT_EQ(shown.rows(), rows);
    EXPECT_EQ(shown.totalsTexts(), totals);
    EXPECT_EQ(shown.tab().Text1[0]->text(), u(GetParam().from));
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, BadBoxes,
    ::testing::Values(BadBoxCase{"Empty", "", "2026-12-14", "开始日期不是有效的日期。"},
                      BadBoxCase{"NoSuchDay", "2026-2-30", "2026-12-14", "开始日期不是有效的日期。"},
                      BadBoxCase{"Words", "2026-12-1", "十二月", "结束日期不是有效的日期。"},
                      BadBoxCase{"Quote", "2026-12-1", "2026-12-14' or '1'='1", "结束日期不是有效的日期。"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DebtReport, ReopeningResetsTheChoiceAndTheDatesAndListsEveryLoanBorrowed) {
    TestProgramFolder folder;
    addLoans();
    DebtReportUnderTest shown;
    const QStringList opened = shown.rows();
    shown.refresh("2026-12-5", "2026-12-31", true);
    ASSERT_EQ(shown.column(4), QStringList{u("2000")});

    shown.loans.page.ShowBorrowingTab();
    shown.loans.page.ShowDebtReportTab();
    EXPECT_TRUE(shown.tab().Option1[0]->isChecked());
    EXPECT_FALSE(shown.tab().Option1[1]->isChecked());
    EXPECT_EQ(shown.tab().Text1[0]->text(), u("2026-12-1"));
    EXPECT_EQ(shown.tab().Text1[1]->text(), u("2026-12-14"));
    EXPECT_EQ(shown.headers(), BorrowedHeaders);
    EXPECT_EQ(shown.rows(), opened);
    EXPECT_EQ(shown.sums(), (QStringList{u("借：1500"), u("还：200.5"), u("余：1299.5")}));
}

// The picture and its caption are the family's command 32: each click runs it once.
TEST(DebtReport, TheRefreshPictureAndItsCaptionEachRefreshOnce) {
    TestProgramFolder folder;
    addLoans();
    DebtReportUnderTest shown;
    DebtReportTab& tab = shown.tab();
    ProgramForm& form = shown.loans.form;
    ASSERT_EQ(form.Image6[32], tab.RefreshButton);
    ASSERT_EQ(shown.loans.page.Label24[41], tab.RefreshCaption);
    EXPECT_EQ(tab.RefreshCaption->text(), u("刷新"));

    ScriptedMessages messages;
    tab.Text1[0]->setText(u("某天"));
    for (QWidget* clicked :
         {static_cast<QWidget*>(tab.RefreshButton), static_cast<QWidget*>(tab.RefreshCaption)}) {
        QTest::mouseClick(clicked, Qt::LeftButton);
        EXPECT_EQ(messages.texts(), QStringList{u("开始日期不是有效的日期。")})
            << clicked->objectName().toStdString();
        messages.clear();
    }
    tab.Text1[0]->setText(u("2026-12-1"));
    tab.Option1[1]->setChecked(true);
    form.Commands.RunCaption(CaptionFamily::Label24, 41);
    EXPECT_EQ(shown.headers(), LentHeaders);
    tab.Option1[0]->setChecked(true);
    form.Commands.Run(CommandFamily::Image6, 32);
    EXPECT_EQ(shown.headers(), BorrowedHeaders);
}

// The date buttons open the picker for their own box, and the bar and the view put back the faces the
// mouse has left.
TEST(DebtReport, DateButtonsAndFacesAreWiredLikeEveryReportsBar) {
    TestProgramFolder folder;
    folder.addArtwork();
    DebtReportUnderTest shown;
    DebtReportTab& tab = shown.tab();
    ProgramForm& form = shown.loans.form;
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        ImageControl* button = tab.DatePickerButtons[size_t(k)];
        EXPECT_EQ(form.Image8[2 + k], button);
        QTest::mouseClick(button, Qt::LeftButton);
        ASSERT_TRUE(form.Picker.IsLoaded());
        EXPECT_EQ(form.DatePickerTarget.Code(), 21 + k);
        const QString picked = PickFirstDay(form.Picker);
        EXPECT_EQ(tab.Text1[size_t(k)]->text(), picked);
    }

    int x = 5;
    for (QWidget* container :
         {static_cast<QWidget*>(tab.DateRangeBar), static_cast<QWidget*>(shown.loans.page.tabView(3))}) {
        SCOPED_TRACE(container->objectName().toStdString());
        // A move to where the mouse already is moves nothing.
        QTest::mouseMove(tab.RefreshButton, QPoint(x++, 5));
        ASSERT_EQ(tab.RefreshButton->faceName(), u("msmove.dll"));
        DebtReportUnderTest::moveOverBackground(container);
        EXPECT_EQ(tab.RefreshButton->faceName(), u("dq.dll"));
    }
    EXPECT_EQ(tab.DateRangeBar->objectName(), u("Frame1(30)"));
    EXPECT_EQ(shown.loans.page.tabView(3)->objectName(), u("Picture1(38)"));
}
