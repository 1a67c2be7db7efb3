#include "categories/CategoryReportTab.h"
#include "data/Connection.h"
#include "data/MoneyText.h"
#include "data/ProgramFolder.h"
#include "platform/CaptionLabel.h"
#include "platform/GridControl.h"
#include "platform/ImageControl.h"
#include "platform/PictureBox.h"
#include "platform/Twips.h"
#include "services/SharedForm.h"
#include "support/AwkwardAmounts.h"
#include "support/PrintQString.h"
#include "support/ProgramForm.h"
#include "support/Rendering.h"
#include "support/ScriptedMessages.h"
#include "support/TableRows.h"
#include "support/TestProgramFolder.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The tab in its view, as the categories page builds it over the program's command families, on a
// program folder whose "today" is 2026-12-14.
struct ReportTabTest : ::testing::Test {
    ReportTabTest() : clock(QDateTime(QDate(2026, 12, 14), QTime(9, 30))), form(nullptr), view(32, nullptr) {
        // The faces are loaded as the controls are built.
        folder.addArtwork();
        view.setObjectName(QStringLiteral("Picture1(32)"));
        PlaceInTwips(&view, 0, 0, 13125, 6735);
        tab = new CategoryReportTab(form, &view);
        view.show();
    }

    static void income(const char* day, const char* category, const char* item, const QVariant& amount,
                       const char* payer = "", const char* table = "收入表") {
        AddRow(u(table), {{"时间", u(day)},
                          {"项目大类", u(category)},
                          {"项目", u(item)},
                          {"金额", amount},
                          {"收付款人", u(payer)},
                          {"账户", u("现金")}});
    }
    static void expense(const char* day, const char* category, const char* item, const QVariant& amount) {
        income(day, category, item, amount, "", "支出表");
    }

    // Every data row of the grid, its columns from 1 joined by "|".
    static QStringList rows(const GridControl* grid) {
        QStringList texts;
        for (int r = 1; r < grid->Rows(); ++r) {
            QStringList cells;
            for (int c = 1; c < grid->Cols(); ++c)
                cells << grid->TextMatrix(r, c);
            texts << cells.join(QLatin1Char('|'));
        }
        return texts;
    }
    QStringList all() const {
        return QStringList{rows(tab->MS12).join(QLatin1Char('/')), rows(tab->MS14).join(QLatin1Char('/')),
                           rows(tab->MS16).join(QLatin1Char('/'))};
    }
    // A click on the cell of the row in that column.
    static void click(GridControl* grid, int row, int col = 1) {
        const QPoint at(PixelsFromTwips(grid->ColPos(col) + grid->ColWidth(col) / 2),
                        PixelsFromTwips(grid->RowPos(row) + grid->RowHeight(row) / 2));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
    }
    void refresh(const char* from, const char* to) {
        tab->FromDateBox->setText(u(from));
        tab->ToDateBox->setText(u(to));
        tab->RefreshCategoryReport();
    }

    TestProgramFolder folder;
    FrozenClock clock;
    ProgramForm form;
    PictureBox view;
    CategoryReportTab* tab = nullptr;
};

// The income of the examples: "工资" has one amount before this month, two in it up to today and one
// after today.
void addSalaries() {
    ReportTabTest::income("2026-11-30", "工资", "奖金", 300, "公司");
    ReportTabTest::income("2026-12-01", "工资", "基本工资", 1000, "公司");
    ReportTabTest::income("2026-12-10", "理财", "利息", 7.5, "银行");
    ReportTabTest::income("2026-12-14", "工资", "基本工资", 200.25, "公司");
    ReportTabTest::income("2026-12-15", "工资", "基本工资", 50, "公司");
}

} // namespace

TEST_F(ReportTabTest, EmptyTablesShowEachListWithItsHeadersAndOneBlankRow) {
    tab->ShowCategoryReportTab();
    EXPECT_EQ(tab->FromDateBox->text(), QStringLiteral("2026-12-1"));
    EXPECT_EQ(tab->ToDateBox->text(), QStringLiteral("2026-12-14"));
    EXPECT_TRUE(tab->Option3->isChecked());
    struct Shown {
        GridControl* grid;
        QStringList headers;
        int width;
    };
    const Shown grids[] = {
        {tab->MS12, {u("项目大类"), u("总金额")}, 1012},
        {tab->MS14, {u("项目小类"), u("金额")}, 878},
        {tab->MS16, {u("时间"), u("收付款人"), u("金额"), u("账户"), u("备注")}, 1599},
    };
    for (const Shown& shown : grids) {
        SCOPED_TRACE(shown.grid->objectName().toStdString());
        ASSERT_EQ(shown.grid->Cols(), shown.headers.size() + 1);
        EXPECT_EQ(shown.grid->Rows(), 2);
        EXPECT_EQ(shown.grid->ColWidth(0), 200);
        for (int c = 1; c <= shown.headers.size(); ++c) {
            EXPECT_EQ(shown.grid->TextMatrix(0, c), shown.headers[c - 1]);
            EXPECT_EQ(shown.grid->ColWidth(c), shown.width);
        }
        EXPECT_TRUE(shown.grid->IsRowBlank(1));
    }
    tab->RefreshCategoryReport();
    EXPECT_EQ(all(), (QStringList{u("|"), u("|"), u("||||")}));
}

TEST_F(ReportTabTest, OpeningShowsEveryDateAndRefreshKeepsToTheMonthUpToTodayIncluded) {
    addSalaries();
    tab->ShowCategoryReportTab();
    EXPECT_EQ(rows(tab->MS12), (QStringList{u("工资|1550.25"), u("理财|7.5")}));
    EXPECT_EQ(rows(tab->MS14), (QStringList{u("基本工资|1250.25"), u("奖金|300")}));
    EXPECT_EQ(rows(tab->MS16),
              (QStringList{u("2026-12-01|公司|1000|现金|"), u("2026-12-14|公司|200.25|现金|"),
                           u("2026-12-15|公司|50|现金|")}));
    // Each list marks the row whose breakdown the list below it shows; the entries none.
    EXPECT_EQ((std::vector<int>{tab->MS12->Row(), tab->MS14->Row(), tab->MS16->Row()}),
              (std::vector<int>{1, 1, 0}));

    // The boxes still say this month up to today: the entry of today counts, the one after it not. The
    // picture Image6(12) and its caption Label24(26) each run 刷新.
    EXPECT_EQ(tab->RefreshButton->index(), 12);
    EXPECT_EQ(tab->RefreshCaption->index(), 26);
    for (QWidget* clicked : std::initializer_list<QWidget*>{tab->RefreshButton, tab->RefreshCaption}) {
        SCOPED_TRACE(clicked->objectName().toStdString());
        tab->ShowCategoryReportTab();
        ASSERT_EQ(rows(tab->MS16).size(), 3);
        QTest::mouseClick(clicked, Qt::LeftButton);
        EXPECT_EQ(rows(tab->MS12), (QStringList{u("工资|1200.25"), u("理财|7.5")}));
        EXPECT_EQ(rows(tab->MS14), (QStringList{u("基本工资|1200.25")}));
        EXPECT_EQ(rows(tab->MS16),
                  (QStringList{u("2026-12-01|公司|1000|现金|"), u("2026-12-14|公司|200.25|现金|")}));
    }
    render(view, QStringLiteral("category-report-refreshed.png"));

    // A click in the lists shows every date again, while the totals above keep the month's.
    click(tab->MS12, 1, 2);
    EXPECT_EQ(rows(tab->MS12), (QStringList{u("工资|1200.25"), u("理财|7.5")}));
    EXPECT_EQ(rows(tab->MS14), (QStringList{u("基本工资|1250.25"), u("奖金|300")}));
    EXPECT_EQ(rows(tab->MS16).size(), 3);
    click(tab->MS14, 2);
    EXPECT_EQ(rows(tab->MS16), (QStringList{u("2026-11-30|公司|300|现金|")}));
    click(tab->MS12, 2);
    EXPECT_EQ(rows(tab->MS14), (QStringList{u("利息|7.5")}));
    EXPECT_EQ(rows(tab->MS16), (QStringList{u("2026-12-10|银行|7.5|现金|")}));
}

TEST_F(ReportTabTest, RefreshComparesTheBoxesAsDaysWhateverWayTheyAreWritten) {
    addSalaries();
    tab->ShowCategoryReportTab();
    struct RangeCase {
        const char* from;
        const char* to;
        QStringList totals;
    };
    const RangeCase cases[] = {
        // As texts "2026-12-9" would come after "2026-12-10" and the range would hold nothing.
        {"2026-12-9", "2026-12-10", {u("理财|7.5")}},
        {"2026-12-14", "2026-12-14", {u("工资|200.25")}},
        {"2026/11/30", "2026.12.1", {u("工资|1300")}},
        {"2026-1-1", "2026-12-31", {u("工资|1550.25"), u("理财|7.5")}},
        // A from-date after the to-date holds no day.
        {"2026-12-15", "2026-12-1", {u("|")}},
        {"2027-1-1", "2027-12-31", {u("|")}},
    };
    for (const RangeCase& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " .. " + c.to);
        refresh(c.from, c.to);
        EXPECT_EQ(rows(tab->MS12), c.totals);
        // The lists below follow the first row of the period, or stay empty with it.
        if (c.totals.first() == u("|")) {
            EXPECT_EQ(all().mid(1), (QStringList{u("|"), u("||||")}));
        }
    }
    refresh("2026-12-9", "2026-12-10");
    EXPECT_EQ(all(), (QStringList{u("理财|7.5"), u("利息|7.5"), u("2026-12-10|银行|7.5|现金|")}));
}

TEST_F(ReportTabTest, ABoxThatNamesNoDayIsRefusedAndTheListsStayAsTheyWere) {
    addSalaries();
    tab->ShowCategoryReportTab();
    click(tab->MS12, 2);
    const QStringList before = all();
    struct BadCase {
        const char* from;
        const char* to;
        const char* message;
    };
    const BadCase cases[] = {
        {"", "2026-12-14", "开始日期不是有效的日期。"},
        {"2026-2-30", "2026-12-14", "开始日期不是有效的日期。"},
        {"2026-12-1'", "2026-12-14", "开始日期不是有效的日期。"},
        {"2026-12-1", "明天", "结束日期不是有效的日期。"},
        {"2026-12-1", "2026-12", "结束日期不是有效的日期。"},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " .. " + c.to);
        ScriptedMessages messages;
        refresh(c.from, c.to);
        EXPECT_EQ(messages.texts(), QStringList{u(c.message)});
        EXPECT_EQ(all(), before);
        EXPECT_EQ(tab->FromDateBox->text(), u(c.from));
    }
}

TEST_F(ReportTabTest, NamesWithQuotesAreFoundAndASubcategoryListsItsEntriesUnderEveryCategory) {
    income("2026-12-02", "朋友's \"礼金\"", "O'Neil红包", 88, "小王");
    income("2026-12-03", "亲戚", "O'Neil红包", 66, "大姨");
    income("2026-12-04", "朋友's \"礼金\"", "随礼';--", 12, "小李");
    income("2026-12-05", "亲戚", "压岁钱", 100, "舅舅");
    tab->ShowCategoryReportTab();
    // "亲戚" comes first: the opening shows its subcategories and the entries of the first, which are
    // matched by their name alone.
    EXPECT_EQ(rows(tab->MS12), (QStringList{u("亲戚|166"), u("朋友's \"礼金\"|100")}));
    EXPECT_EQ(rows(tab->MS14), (QStringList{u("O'Neil红包|66"), u("压岁钱|100")}));
    EXPECT_EQ(rows(tab->MS16), (QStringList{u("2026-12-02|小王|88|现金|"), u("2026-12-03|大姨|66|现金|")}));

    click(tab->MS12, 2);
    EXPECT_EQ(rows(tab->MS14), (QStringList{u("O'Neil红包|88"), u("随礼';--|12")}));
    EXPECT_EQ(rows(tab->MS16).size(), 2);
    click(tab->MS14, 2);
    EXPECT_EQ(rows(tab->MS16), (QStringList{u("2026-12-04|小李|12|现金|")}));
    // A key move in either list chooses its row as a click does.
    QTest::keyClick(tab->MS14, Qt::Key_Up);
    EXPECT_EQ(rows(tab->MS16), (QStringList{u("2026-12-02|小王|88|现金|"), u("2026-12-03|大姨|66|现金|")}));
    QTest::keyClick(tab->MS12, Qt::Key_Up);
    EXPECT_EQ(rows(tab->MS14), (QStringList{u("O'Neil红包|66"), u("压岁钱|100")}));
    EXPECT_EQ(rows(tab->MS16), (QStringList{u("2026-12-02|小王|88|现金|"), u("2026-12-03|大姨|66|现金|")}));

    refresh("2026-12-4", "2026-12-5");
    EXPECT_EQ(all(), (QStringList{u("亲戚|100/朋友's \"礼金\"|12"), u("压岁钱|100"),
                                  u("2026-12-05|舅舅|100|现金|")}));
}

TEST_F(ReportTabTest, TheChoiceOfExpenseWaitsForRefreshAndOpeningGoesBackToIncome) {
    addSalaries();
    expense("2026-12-03", "餐饮", "午餐", 25.5);
    expense("2026-12-04", "餐饮", "午餐", 30);
    tab->ShowCategoryReportTab();
    QTest::mouseClick(tab->Option4, Qt::LeftButton);
    EXPECT_FALSE(tab->Option3->isChecked());
    EXPECT_EQ(tab->ReportTable(), u("支出表"));
    EXPECT_EQ(rows(tab->MS12).first(), u("工资|1550.25"));
    // The income category looked up among the expenses finds nothing.
    click(tab->MS12, 1);
    EXPECT_EQ(all().mid(1), (QStringList{u("|"), u("||||")}));
    tab->RefreshCategoryReport();
    EXPECT_EQ(all(), (QStringList{u("餐饮|55.5"), u("午餐|55.5"),
                                  u("2026-12-03||25.5|现金|/2026-12-04||30|现金|")}));

    tab->FromDateBox->setText(u("2020-1-1"));
    tab->ShowCategoryReportTab();
    EXPECT_TRUE(tab->Option3->isChecked());
    EXPECT_EQ(tab->FromDateBox->text(), u("2026-12-1"));
    EXPECT_EQ(rows(tab->MS12).first(), u("工资|1550.25"));
}

TEST_F(ReportTabTest, AGroupWithoutANameComesLastAndAGroupWithoutAmountsShowsNoTotal) {
    income("2026-12-01", "", "零星", 5);
    AddRow(u("收入表"), {{"时间", u("2026-12-02")}, {"项目", u("未分类")}, {"金额", 7}});
    AddRow(u("收入表"), {{"时间", u("2026-12-03")}, {"项目大类", u("赠与")}, {"项目", u("实物")}});
    income("2026-12-04", "赠与", "现金", 20);
    income("2026-12-05", "借还", "还款", QVariant());
    tab->ShowCategoryReportTab();
    EXPECT_EQ(rows(tab->MS12), (QStringList{u("借还|"), u("赠与|20"), u("|12")}));
    EXPECT_EQ(rows(tab->MS14), (QStringList{u("还款|")}));
    EXPECT_EQ(rows(tab->MS16), QStringList{u("2026-12-05|||现金|")});
    click(tab->MS12, 2);
    EXPECT_EQ(rows(tab->MS14), (QStringList{u("实物|"), u("现金|20")}));
    // The unnamed group has no subcategories to look up.
    click(tab->MS12, 3);
    EXPECT_EQ(all().mid(1), (QStringList{u("|"), u("||||")}));
}

// A sum is the exact sum of the amounts read one by one, shown as plain number text: a thousand
// entries of 0.1 make 100, where adding their binary values shows "99.9999999999986", and millions
// keep every cent.
TEST_F(ReportTabTest, SumsAreExactToTheCentAndShownAsPlainNumbers) {
    AddEntriesWithAwkwardAmounts(u("收入表"));
    Connection::of(folder.databasePath())
        .execute(u("with recursive n(i) as (select 1 union all select i + 1 from n where i < 1000) "
                   "insert into 收入表 (时间, 项目大类, 项目, 金额) select '2026-12-04', '零钱', '硬币', 0.1 "
                   "from n"));
    // Each row's name with its sum in cents, read back from the text the list shows.
    const auto shownCents = [](const GridControl* grid) {
        std::map<QString, qint64> cents;
        for (const QString& row : rows(grid)) {
            const QStringList cells = row.split(QLatin1Char('|'));
            const auto parsed = ParseAmountCents(cells[1]);
            EXPECT_TRUE(parsed.has_value()) << row.toStdString();
            cents[cells[0]] = parsed.value_or(0);
        }
        return cents;
    };
    // Over every date, and refreshed over a month and over a year, read through the date index or the
    // whole table.
    for (const char* from : {"", "2026-12-1", "2026-1-1"}) {
        SCOPED_TRACE(from);
        if (*from == 0) {
            tab->ShowCategoryReportTab();
        } else {
            refresh(from, "2026-12-31");
        }
        EXPECT_EQ(shownCents(tab->MS12), PerEntryCents(u("收入表"), u("项目大类")));
        EXPECT_EQ(rows(tab->MS12),
                  (QStringList{u("工资收入|3120437.07"), u("投资收益|8796093851744.39"), u("零钱|100")}));
        EXPECT_EQ(rows(tab->MS14), (QStringList{u("奖金|-234555.56"), u("工资|3354992.63")}));
    }
    click(tab->MS12, 2);
    EXPECT_EQ(rows(tab->MS14), (QStringList{u("利息|829536.48"), u("基金收益|8796093022207.91")}));
}

TEST_F(ReportTabTest, DateButtonsRefreshButtonAndBarAreWiredToTheSharedServices) {
    tab->ShowCategoryReportTab();
    EXPECT_EQ(form.Image6[12], tab->RefreshButton);
    EXPECT_EQ(form.Image8[6], tab->FromDateButton);
    EXPECT_EQ(form.Image8[7], tab->ToDateButton);
    EXPECT_EQ(tab->FromDateButton->faceName(), u("arrow.dll"));

    QTest::mouseClick(tab->ToDateButton, Qt::LeftButton);
    ASSERT_TRUE(form.Picker.IsLoaded());
    EXPECT_EQ(form.DatePickerTarget.Code(), 24);
    EXPECT_EQ(form.DatePickerTarget.Anchor(24), tab->ToDateFrame);
    EXPECT_TRUE(form.DatePickerTarget.WritePickedDate(u("2026-12-9")));
    EXPECT_EQ(tab->ToDateBox->text(), u("2026-12-9"));
    form.Picker.Unload();
    QTest::mouseClick(tab->FromDateButton, Qt::LeftButton);
    EXPECT_EQ(form.DatePickerTarget.Code(), 23);
    EXPECT_TRUE(form.DatePickerTarget.WritePickedDate(u("2026-12-2")));
    EXPECT_EQ(tab->FromDateBox->text(), u("2026-12-2"));
    form.Picker.Unload();

    // A move over the bar's bare background puts back the face of the button the mouse has left.
    form.ButtonFaces.HoverCategoryAccountBorrowingButton(12);
    ASSERT_NE(tab->RefreshButton->faceName(), u("dq.dll"));
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), tab->DateRangeBar->mapToGlobal(QPointF(5, 5)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(tab->DateRangeBar, &move);
    EXPECT_EQ(tab->RefreshButton->faceName(), u("dq.dll"));
}

TEST_F(ReportTabTest, RendersWithData) {
    addSalaries();
    income("2026-12-06", "理财", "基金分红", 120.8, "基金公司");
    for (int day = 1; day <= 9; ++day)
        income(qPrintable(QStringLiteral("2026-12-0%1").arg(day)), "工资", "加班费", 10 * day, "公司");
    tab->ShowCategoryReportTab();
    click(tab->MS12, 1);
    render(view, QStringLiteral("category-report.png"));
    EXPECT_EQ(rows(tab->MS14).size(), 3);
}

// Sums and amounts of millions in the report's narrow columns show every digit, drawn smaller where
// the column is too narrow for them, never without their leading digits.
TEST_F(ReportTabTest, FiguresOfMillionsShowEveryDigit) {
    income("2026-11-30", "工资", "奖金", 3354992.63, "公司");
    income("2026-12-01", "工资", "基本工资", 829535.68, "公司");
    income("2026-12-10", "理财", "利息", 1234567.89, "银行");
    income("2026-12-14", "工资", "基本工资", 2000000.1, "公司");
    tab->ShowCategoryReportTab();
    click(tab->MS12, 1);
    EXPECT_EQ(rows(tab->MS14), (QStringList{u("基本工资|2829535.78"), u("奖金|3354992.63")}));
    render(view, QStringLiteral("category-report-millions.png"));
    for (const GridControl* grid : {tab->MS12, tab->MS14, tab->MS16})
        for (int r = 1; r < grid->Rows(); ++r)
            for (int c = 1; c < grid->Cols(); ++c) {
                SCOPED_TRACE(grid->TextMatrix(r, c).toStdString());
                const FittedText drawn = grid->CellText(r, c);
                EXPECT_EQ(drawn.text, grid->TextMatrix(r, c));
                EXPECT_GE(drawn.font.pointSizeF(), SmallestReadablePointSize(grid->font()));
            }
}
