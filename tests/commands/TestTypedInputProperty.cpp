#include "StoredFile.h"
#include "StoredValues.h"
#include "TypedPlaces.h"
#include "UserActions.h"
#include "data/Connection.h"
#include "data/Database.h"
#include "services/DatePicker.h"
#include "services/GridEditing.h"
#include "services/TypedInput.h"
#include "support/OtherProgram.h"
#include "support/ProducedAnswers.h"
#include "support/TableRows.h"
#include "support/TestProgramFolder.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPointer>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <random>
#include <set>

// A user who does anything at all, at random, on the real main window of every page that takes typing,
// with the questions answered at random too, and a model of what is stored beside it. After every step:
//  1. what the user typed is still shown, or a 保存 or a 是 stored it, or the user answered 否 to the
//  question
//     naming its grid or panel for a move that then happened;
//  2. no question comes while the grid's rows hold what the file holds (read from the file, not asked of
//     the grid), nor while a panel shows what it showed before anything was typed;
//  3. the file holds only what a 保存 or a 是 stored: a step that saves and deletes nothing writes nothing,
//     a save writes only its tables and keeps every record the user did not touch to the byte, and a
//     delete takes the chosen record alone;
//  4. the box and the pop-ups stand over their grid's current cell (a pop-up over a cell of its current
//     row), or are closed;
//  5. the database connection is back in autocommit, also after a step taken while another program held
//     a read of the file, which refuses every write of that step;
//  6. no save or delete finds a record changed behind the grid's back: only this program writes the file,
//     and a save that writes into what another grid lists (a rename carried into subcategories, a
//     repayment into its loan) leaves that grid comparing with what the file now holds.
// After a save of one grid of such a pair, the user mostly turns to the other grid next.
// A refill over typed input no question let go fails the step too. A failure names its seed and lists the
// steps; with SUIYING_MINIMISE set, it lists the fewest steps that still fail the same way.

namespace {

const QString Saved = QStringLiteral("保存完毕。");

std::optional<QString> askedCaption(const QString& text) {
    static const QRegularExpression question(QStringLiteral("^“(.*)”中输入的内容还没有保存，是否保存？$"));
    const QRegularExpressionMatch match = question.match(text);
    if (!match.hasMatch()) return std::nullopt;
    return match.captured(1);
}

// Records of every page, a few of each amount past the cent or date with leading zeros, and lists long
// enough to scroll.
void addRecords() {
    const auto add = [](const char* table, std::initializer_list<std::pair<const char*, QVariant>> fields) {
        AddRow(u(table), fields);
    };
    add("账户表", {{"账户名称", u("现金")}, {"初始金额", 100}, {"区别", 1}});
    add("账户表", {{"账户名称", u("银行")}, {"初始金额", 31.951}, {"区别", 2}});
    add("账户表", {{"账户名称", u("钱包")}, {"初始金额", 0}, {"区别", 3}});
    for (int i = 1; i <= 24; ++i)
        add("转账表", {{"转出账户", u(i % 2 ? "现金" : "银行")},
                       {"转入账户", u(i % 2 ? "银行" : "钱包")},
                       {"转账金额", i % 5 ? QVariant(10 * i) : QVariant(12.345)},
                       {"转账时间", u("2026-02-%1").arg(i, 2, 10, QLatin1Char('0'))},
                       {"区别", i},
                       {"区别1", u("2026-02-01 10:00:%1").arg(i, 2, 10, QLatin1Char('0'))}});
    for (const char* major : {"工资", "投资"})
        add("收入大类", {{"类目", u(major)}});
    add("收入分类表", {{"项目大类", u("工资")}, {"项目小类", u("基本")}, {"快速代码", u("jb")}});
    add("收入分类表", {{"项目大类", u("投资")}, {"项目小类", u("利息")}, {"快速代码", u("lx")}});
    add("收入分类表", {{"项目大类", u("投资")}, {"项目小类", u("分红")}, {"快速代码", u("fh")}});
    for (const char* major : {"餐饮", "交通"})
        add("支出大类", {{"类目", u(major)}});
    add("支出分类表", {{"项目大类", u("餐饮")}, {"项目小类", u("早餐")}, {"快速代码", u("zc")}});
    add("支出分类表", {{"项目大类", u("交通")}, {"项目小类", u("公交地铁")}, {"快速代码", u("gj")}});
    add("支出分类表", {{"项目大类", u("交通")}, {"项目小类", u("打车")}, {"快速代码", u("dc")}});
    add("预算表", {{"日期", u("2026-03-01")},
                   {"项目大类", u("交通")},
                   {"项目小类", u("公交地铁")},
                   {"预算金额", 50.005},
                   {"区别1", 1}});
    add("预算表", {{"日期", u("2026-02-01")},
                   {"项目大类", u("交通")},
                   {"项目小类", u("打车")},
                   {"预算金额", 80},
                   {"区别1", 2}});
    for (const char* table : {"借入表", "借出表"})
        for (int loan = 1; loan <= 20; ++loan)
            add(table, {{"时间", u("2026-01-%1").arg(loan, 2, 10, QLatin1Char('0'))},
                        {"账户", u(loan % 2 ? "现金" : "银行")},
                        {"借款人", u("爸爸")},
                        {"放款人", u("李四")},
                        {"借款金额", loan % 7 ? QVariant(100 * loan) : QVariant(70.005)},
                        {"备注", loan % 3 ? QVariant() : QVariant(u("旧"))},
                        {"区别", loan},
                        {"区别1", u("2026-01-05 10:%1:00").arg(loan, 2, 10, QLatin1Char('0'))}});
    add("借入还款表", {{"还款日期", u("2026-02-01")},
                       {"还款账户", u("现金")},
                       {"还款金额", 20},
                       {"区别", 1},
                       {"区别1", u("2026-01-05 10:01:00")}});
    add("借出还款表", {{"还款日期", u("2026-02-03")},
                       {"还款账户", u("银行")},
                       {"还款金额", 5.555},
                       {"区别", 2},
                       {"区别1", u("2026-01-05 10:02:00")}});
    for (const char* table : {"收入计划表", "支出计划表"}) {
        add(table, {{"计划名称", u("旅行")},
                    {"开始时间", u("2026-01-01")},
                    {"结束时间", u("2026-12-31")},
                    {"计划金额", 3000},
                    {"区别1", 1}});
        add(table,
            {{"计划名称", u("装修")}, {"开始时间", u("2026-02-01")}, {"计划金额", 12.345}, {"区别1", 2}});
    }
    add("成员表", {{"用户名", u("妈妈")}, {"备注", u("会计")}});
    for (int i = 1; i <= 6; ++i) {
        add("收入表", {{"时间", u("2026-03-%1").arg(i, 2, 10, QLatin1Char('0'))},
                       {"项目", u("基本")},
                       {"金额", 100 * i},
                       {"账户", u("现金")},
                       {"项目大类", u("工资")},
                       {"区别1", i}});
        add("支出表", {{"时间", u("2026-03-%1").arg(i, 2, 10, QLatin1Char('0'))},
                       {"项目", u("早餐")},
                       {"金额", i % 3 ? QVariant(8 * i) : QVariant(9.995)},
                       {"账户", u("银行")},
                       {"项目大类", u("餐饮")},
                       {"区别1", i}});
    }
    add("日记表", {{"时间", u("2026-3-15")}, {"标题", u("今天")}, {"内容", u("晴")}, {"区别", 1}});
    add("日记表", {{"时间", u("2026-3-1")}, {"标题", u("月初")}, {"内容", u("发工资")}, {"区别", 2}});
    add("日程表", {{"日期", u("2026-3-20")}, {"日程内容", u("还款")}, {"区别", 1}});
    // The program rounds what it writes to the cent: amounts past it come from another program's writes.
    Connection& file = Connection::of(Database::ofProgramFolder().filePath());
    for (const char* pastCents : {"update 账户表 set 初始金额 = 31.951 where 账户名称 = '银行'",
                                  "update 转账表 set 转账金额 = 12.345 where 转账金额 = 12.35",
                                  "update 预算表 set 预算金额 = 50.005 where 预算金额 = 50.01",
                                  "update 借入表 set 借款金额 = 70.005 where 借款金额 = 70.01",
                                  "update 借出表 set 借款金额 = 70.005 where 借款金额 = 70.01",
                                  "update 借出还款表 set 还款金额 = 5.555 where 还款金额 = 5.56",
                                  "update 收入计划表 set 计划金额 = 12.345 where 计划金额 = 12.35",
                                  "update 支出计划表 set 计划金额 = 12.345 where 计划金额 = 12.35",
                                  "update 支出表 set 金额 = 9.995 where 金额 = 10"})
        file.execute(u(pastCents));
}

// Two grids of one page where a save of the first writes into records the second lists: the first's
// 保存, the second grid with its 保存 and 删除, and the tab it stands on where that is another (0: the same).
struct GridPair {
    const char* save;
    const char* otherGrid;
    const char* otherSave;
    const char* otherDelete;
    int otherTab = 0;
};

const std::vector<GridPair>& gridPairs() {
    static const std::vector<GridPair> pairs{
        {"Label24(16)", "MS9", "Label24(19)", "Label24(18)"},     // income majors, their subcategories
        {"Label24(22)", "MS11", "Label24(25)", "Label24(24)"},    // expense majors, their subcategories
        {"Label24(40)", "MS23", "Label24(37)", "Label24(36)"},    // a repayment, the loan borrowed
        {"Label24(39)", "MS23", "Label24(37)", "Label24(36)"},    // a repayment deleted, its loan
        {"Label24(37)", "MS24", "Label24(40)", "Label24(39)"},    // a loan borrowed, its repayments
        {"Label17(5)", "MS25", "Label17(2)", "Label17(1)"},       // a repayment, the loan lent
        {"Label17(4)", "MS25", "Label17(2)", "Label17(1)"},       // a repayment deleted, its loan
        {"Label17(2)", "MS26", "Label17(5)", "Label17(4)"},       // a loan lent, its repayments
        {"Label24(30)", "MS20", "Label24(33)", "Label24(32)", 2}, // an account renamed, the transfers
        {"Label24(33)", "MS18", "Label24(30)", "Label24(29)", 1}, // a transfer, the accounts' totals
    };
    return pairs;
}

// What the user typed or picked into one cell or box and no save has stored yet.
struct Typed {
    // The grid row it was typed into (0 for a panel's box), moved up as rows above it are deleted.
    int row;
    // Its field among the place's.
    size_t field;
    QString text;
    // The record the row showed as it was typed.
    qint64 record;
    // The step it was typed in, from 1.
    size_t step;
    // Where the rows carry no records (the month budget), the subcategory of its row as it was typed.
    QString name = {};
};

// What the model keeps of a place between steps.
struct PlaceModel {
    std::vector<Typed> typed;
    // A panel's boxes as the program last showed them, with nothing typed over them.
    QStringList shown;
};

// A place's cells or boxes as a step found or left them.
struct PlaceState {
    // By grid row, the texts of the place's fields; a panel has one row.
    std::vector<QStringList> rows;
    std::vector<qint64> records;
    quint64 generation = 0;
    // The current row of the grid and its record.
    int currentRow = 0;
    qint64 currentRecord = GridCells::NoRecord;
    // Whether what is typed into it counts.
    bool takesTyping = true;
};

// What the user typed into before a step, which its save may change.
struct TouchedRecords {
    std::set<qint64> records;
    std::set<QString> names;
};
using Touched = std::vector<TouchedRecords>;

struct WindowState {
    int page = -1;
    std::vector<PlaceState> places;
    StoredFile file;
};

// The steps taken, one a line, numbered.
QString listSteps(const std::vector<UserAction>& steps) {
    QStringList lines;
    for (size_t i = 0; i < steps.size(); ++i)
        lines << QStringLiteral("%1. %2").arg(i + 1).arg(Describe(steps[i]));
    return lines.join(QLatin1Char('\n'));
}

class TypedInputRun {
public:
    // Steps drawn from the seed on the page given.
    TypedInputRun(unsigned seed, int page) : page_(page), rng_(seed) { start(); }
    // The steps given, their answers as recorded.
    TypedInputRun(std::vector<UserAction> steps, int page) : page_(page), rng_(0), replay_(std::move(steps)) {
        start();
    }
    ~TypedInputRun() {
        reader_.reset();
        {
            // Whatever the window's end asks is called off.
            ProducedAnswers quiet([](ProducedAnswers::Kind, const QString&) { return Answer::Cancel; });
            delete window_.data();
        }
        SetUnansweredRefillSink([](const QString& fault) { ADD_FAILURE() << fault.toStdString(); });
    }
    TypedInputRun(const TypedInputRun&) = delete;
    TypedInputRun& operator=(const TypedInputRun&) = delete;

    // Takes up to `count` steps (all of them when replaying); the first fault found, naming its property,
    // or the empty text.
    QString run(size_t count) {
        if (replay_) count = replay_->size();
        for (size_t i = 0; i < count && fault_.isEmpty(); ++i)
            step(replay_ ? (*replay_)[i] : draw());
        // The user ends by closing the program, with whatever is still typed.
        if (!replay_ && fault_.isEmpty()) step(UserAction{UserDoes::CloseProgram});
        return fault_;
    }
    const std::vector<UserAction>& steps() const { return steps_; }
    // The questions about typed input, by the answer drawn.
    const std::map<Answer, int>& answered() const { return answered_; }
    // The steps each kind of step took, for the report.
    std::map<UserDoes, int> counts() const {
        std::map<UserDoes, int> counts;
        for (const UserAction& action : steps_)
            ++counts[action.does];
        return counts;
    }

private:
    void start() {
        SetUnansweredRefillSink([this](const QString& fault) { sinkFaults_ << fault; });
        addRecords();
        places_ = TypedPlaces();
        models_.resize(places_.size());
        window_ = new MainWindow;
        window_->LoadMainWindow();
        window_->show();
        window_->activateWindow();
        if (!QTest::qWaitForWindowActive(window_))
            fault_ = QStringLiteral("the main window takes no activation");
        for (size_t i = 0; i < places_.size(); ++i)
            if (!places_[i].isGrid()) models_[i].shown = boxTexts(places_[i]);
        window_->ShowMainPageByIndex(page_);
        last_ = capture();
    }

    MainWindow& window() { return *window_; }

    // ---- what the user does next ----

    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }
    int below(int n) { return n <= 0 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    template <class T> const T& oneOf(const std::vector<T>& items) {
        return items[size_t(below(int(items.size())))];
    }

    // The kind of value the box holding the keyboard takes, where it covers a place's cell or is a
    // place's box.
    std::optional<ValueKind> kindOfFocus() {
        QWidget* focus = KeyReceiver(window());
        for (const TypedPlace& place : places_) {
            if (place.isGrid()) {
                GridEditing* editing = GridEditing::Of(*place.grid(window()));
                if (editing == nullptr || editing->box() != focus) continue;
                for (const PlaceField& field : place.fields)
                    if (field.at == editing->column()) return field.kind;
                return std::nullopt;
            }
            const std::vector<QWidget*> boxes = place.boxes(window());
            for (size_t i = 0; i < boxes.size(); ++i)
                if (boxes[i] == focus) return place.fields[i].kind;
        }
        return std::nullopt;
    }

    QString drawText(std::optional<ValueKind> kind) {
        static const std::vector<QString> amounts{u("30"), u("1,500"), u("31.951"), u("￥12.50"),
                                                  u("0"),  u("-5"),    u("100")};
        static const std::vector<QString> notAmounts{u("abc"), u("1.2.3")};
        static const std::vector<QString> days{u("2026-3-5"), u("2026-03-01"), u("2025-12-31"),
                                               u("2026/2/28"), u("2026-3-15")};
        static const std::vector<QString> notDays{u("2026-02-30"), u("明天")};
        static const std::vector<QString> names{u("零钱"), u("银行卡"), u("理财"), u("现金"), u("银行"),
                                                u("工资"), u("投资"),   u("早餐"), u("交通"), u("妈妈"),
                                                u("李四"), u("jb"),     u("gj")};
        if (chance(0.07)) return {};
        if (!kind) kind = oneOf(std::vector<ValueKind>{ValueKind::Text, ValueKind::Amount, ValueKind::Date});
        switch (*kind) {
        case ValueKind::Amount:
            if (chance(0.2)) return oneOf(notAmounts);
            if (chance(0.3))
                return QStringLiteral("%1.%2").arg(below(500)).arg(below(100), 2, 10, QLatin1Char('0'));
            return oneOf(amounts);
        case ValueKind::Date:
            return chance(0.2) ? oneOf(notDays) : oneOf(days);
        case ValueKind::Text:
            break;
        }
        if (chance(0.4)) return QStringLiteral("名%1").arg(++names_);
        return oneOf(names);
    }

    static bool takesTyping(QWidget* widget) {
        if (widget == nullptr || !widget->isVisible() || !widget->isEnabled() ||
            widget->objectName().isEmpty())
            return false;
        if (qobject_cast<QComboBox*>(widget->parentWidget()) != nullptr ||
            qobject_cast<QAbstractSpinBox*>(widget->parentWidget()) != nullptr)
            return false;
        if (auto* box = qobject_cast<QLineEdit*>(widget))
            return !box->isReadOnly() && box->echoMode() == QLineEdit::Normal;
        if (auto* edit = qobject_cast<QTextEdit*>(widget)) return !edit->isReadOnly();
        return false;
    }

    // The widgets of the page the window shows, and of the pop-ups over it.
    template <class Widget> std::vector<Widget*> shown() {
        std::vector<Widget*> widgets;
        for (Widget* widget : window().template findChildren<Widget*>())
            if (widget->isVisible() && !widget->objectName().isEmpty()) widgets.push_back(widget);
        return widgets;
    }

    std::optional<UserAction> drawClick() {
        // The lists and the grids typed into, oftener than the totals rows and the report lists.
        std::vector<GridControl*> grids;
        for (GridControl* grid : shown<GridControl>()) {
            if (!grid->isEnabled() || grid->Rows() < 2) continue;
            grids.push_back(grid);
            if (GridEditing::Of(*grid) != nullptr) grids.insert(grids.end(), 3, grid);
        }
        if (grids.empty()) return std::nullopt;
        GridControl& grid = *oneOf(grids);
        std::vector<int> rows;
        for (int row = 1; row < grid.Rows(); ++row)
            if (ClickPointOf(grid, row, std::min(1, grid.Cols() - 1))) rows.push_back(row);
        int row = rows.empty() || chance(0.04) ? 0 : oneOf(rows);
        // The list's ends, where a key then has nowhere to go, and the row already chosen, which takes the
        // keyboard to the list without choosing another row.
        if (!rows.empty() && chance(0.15)) row = chance(0.5) ? rows.front() : rows.back();
        if (grid.Row() >= 1 && chance(0.15) && std::find(rows.begin(), rows.end(), grid.Row()) != rows.end())
            row = grid.Row();
        std::vector<int> columns;
        for (int column = 1; column < grid.Cols(); ++column)
            if (ClickPointOf(grid, row, column)) columns.push_back(column);
        const int column = columns.empty() || chance(0.15) ? 0 : oneOf(columns);
        if (!ClickPointOf(grid, row, column)) return std::nullopt;
        return UserAction{UserDoes::ClickCell, grid.objectName(), row, column};
    }

    std::optional<UserAction> drawBox() {
        std::vector<QWidget*> boxes;
        for (QWidget* widget : shown<QWidget>())
            if (takesTyping(widget) && widget != KeyReceiver(window())) boxes.push_back(widget);
        if (boxes.empty()) return std::nullopt;
        return UserAction{UserDoes::ClickBox, oneOf(boxes)->objectName()};
    }

    std::optional<UserAction> drawCommand(const QStringList& commands = {u("增加"), u("删除"), u("保存"),
                                                                         u("编辑"), u("新日志")}) {
        std::vector<CaptionLabel*> captions;
        for (CaptionLabel* caption : shown<CaptionLabel>())
            if (caption->isEnabled() && commands.contains(caption->text())) captions.push_back(caption);
        if (captions.empty()) return std::nullopt;
        return UserAction{UserDoes::RunCommand, oneOf(captions)->objectName()};
    }

    std::optional<UserAction> drawOption() {
        std::vector<QAbstractButton*> options;
        for (QAbstractButton* button : shown<QAbstractButton>())
            if (button->isEnabled() &&
                (qobject_cast<QRadioButton*>(button) != nullptr ||
                 (qobject_cast<QCheckBox*>(button) != nullptr && button->text() == u("只显示未还清的"))))
                options.push_back(button);
        if (options.empty()) return std::nullopt;
        return UserAction{UserDoes::ClickOption, oneOf(options)->objectName()};
    }

    std::optional<UserAction> drawArrow() {
        static const QRegularExpression arrow(QStringLiteral("^Image1\\((\\d+)\\)$"));
        std::vector<ImageControl*> arrows;
        for (ImageControl* image : shown<ImageControl>()) {
            const QRegularExpressionMatch match = arrow.match(image->objectName());
            // The amount's arrow starts the desktop's calculator, another program.
            if (image->isEnabled() && match.hasMatch() && match.captured(1) != u("13") &&
                match.captured(1) != u("17"))
                arrows.push_back(image);
        }
        if (arrows.empty()) return std::nullopt;
        return UserAction{UserDoes::ClickArrow, oneOf(arrows)->objectName()};
    }

    std::optional<UserAction> drawScroll(bool wheel) {
        std::vector<GridControl*> grids;
        for (GridControl* grid : shown<GridControl>())
            if (grid->verticalScrollBar()->isVisible()) grids.push_back(grid);
        if (grids.empty()) return std::nullopt;
        GridControl& grid = *oneOf(grids);
        if (wheel) return UserAction{UserDoes::Wheel, grid.objectName(), chance(0.5) ? -120 : 120};
        return UserAction{UserDoes::Scroll, grid.objectName(),
                          below(grid.verticalScrollBar()->maximum() + 1)};
    }

    // What the user does to the other grid of the pair whose first grid was just saved.
    std::optional<UserAction> drawOnPartner(const GridPair& pair) {
        GridControl* grid = ShownNamed<GridControl>(window(), u(pair.otherGrid));
        if (grid == nullptr)
            return pair.otherTab == 0
                       ? std::nullopt
                       : std::optional<UserAction>(UserAction{UserDoes::OpenTab, {}, pair.otherTab});
        const int drawn = below(10);
        if (drawn < 4) {
            std::vector<std::pair<int, int>> cells;
            for (int row = 1; row < grid->Rows(); ++row)
                for (int column = 1; column < grid->Cols(); ++column)
                    if (ClickPointOf(*grid, row, column)) cells.emplace_back(row, column);
            if (!cells.empty()) {
                const auto& [row, column] = oneOf(cells);
                return UserAction{UserDoes::ClickCell, grid->objectName(), row, column};
            }
        }
        if (drawn < 7 && takesTyping(KeyReceiver(window())))
            return UserAction{UserDoes::Type, drawText(kindOfFocus())};
        const char* caption = chance(0.6) ? pair.otherSave : pair.otherDelete;
        if (CaptionLabel* shown = ShownNamed<CaptionLabel>(window(), u(caption));
            shown != nullptr && shown->isEnabled())
            return UserAction{UserDoes::RunCommand, u(caption)};
        return std::nullopt;
    }

    UserAction draw() {
        const int open = OpenPageOf(window());
        if (open != page_ && chance(0.7)) return {UserDoes::OpenPage, {}, page_};
        if (partner_ != nullptr && followUp_ > 0) {
            --followUp_;
            if (chance(0.8))
                if (std::optional<UserAction> next = drawOnPartner(*partner_)) return *next;
        }
        // Under another program's read, mostly what writes: a save, or a delete.
        if (reader_ && chance(0.6))
            if (std::optional<UserAction> write = drawCommand({u("保存"), u("删除")})) return *write;
        enum Kind {
            Click,
            Key,
            Type,
            Box,
            Choose,
            Pick,
            Command,
            Tab,
            Page,
            Option,
            Wheel,
            Scroll,
            Arrow,
            Reader
        };
        // Where the keyboard is in a box, what comes next is mostly typing.
        const int typing = takesTyping(KeyReceiver(window())) ? 60 : 12;
        const std::vector<std::pair<Kind, int>> weights{
            {Click, 22}, {Key, 14}, {Type, typing}, {Box, 5},   {Choose, 10}, {Pick, 8},  {Command, 13},
            {Tab, 5},    {Page, 2}, {Option, 3},    {Wheel, 3}, {Scroll, 3},  {Arrow, 4}, {Reader, 2}};
        int total = 0;
        for (const auto& [kind, weight] : weights)
            total += weight;
        for (;;) {
            int drawn = below(total);
            Kind kind = Click;
            for (const auto& [k, weight] : weights) {
                if (drawn < weight) {
                    kind = k;
                    break;
                }
                drawn -= weight;
            }
            std::optional<UserAction> action;
            switch (kind) {
            case Click:
                action = drawClick();
                break;
            case Key: {
                static const std::vector<std::pair<int, Qt::KeyboardModifiers>> keys{
                    {Qt::Key_Up, Qt::NoModifier},        {Qt::Key_Down, Qt::NoModifier},
                    {Qt::Key_PageUp, Qt::NoModifier},    {Qt::Key_PageDown, Qt::NoModifier},
                    {Qt::Key_Home, Qt::NoModifier},      {Qt::Key_End, Qt::NoModifier},
                    {Qt::Key_Home, Qt::ControlModifier}, {Qt::Key_End, Qt::ControlModifier},
                    {Qt::Key_Left, Qt::NoModifier},      {Qt::Key_Right, Qt::NoModifier},
                    {Qt::Key_Escape, Qt::NoModifier},    {Qt::Key_Return, Qt::NoModifier}};
                const auto& [key, modifiers] = oneOf(keys);
                action = UserAction{UserDoes::PressKey, {}, key, 0, modifiers};
                break;
            }
            case Type:
                if (takesTyping(KeyReceiver(window())))
                    action = UserAction{UserDoes::Type, drawText(kindOfFocus())};
                else
                    action = drawBox();
                break;
            case Box:
                action = drawBox();
                break;
            case Choose:
                if (window().Form.List1->isVisible() && window().Form.List1->count() > 0)
                    action = UserAction{UserDoes::ChooseItem, {}, below(window().Form.List1->count())};
                break;
            case Pick:
                if (DatePickerDialog* picker = window().Form.Picker.window();
                    picker != nullptr && picker->isVisible()) {
                    std::vector<int> days;
                    for (int cell = 0; cell < 42; ++cell)
                        if (!picker->layout().PickedDate(cell).isEmpty()) days.push_back(cell);
                    if (!days.empty()) action = UserAction{UserDoes::PickDay, {}, oneOf(days)};
                }
                break;
            case Command:
                action = drawCommand();
                break;
            case Tab:
                // The tabs that take typing are the first two, and all three of the plans.
                if (open > 0) {
                    const int tabs = int(window().page(open)->tabs().size());
                    const int typed = open == 5 ? 3 : std::min(2, tabs);
                    action = UserAction{UserDoes::OpenTab, {}, 1 + below(chance(0.85) ? typed : tabs)};
                }
                break;
            case Page:
                action = UserAction{UserDoes::OpenPage, {}, chance(0.5) ? page_ : below(9)};
                break;
            case Option:
                action = drawOption();
                break;
            case Wheel:
                action = drawScroll(true);
                break;
            case Scroll:
                action = drawScroll(false);
                break;
            case Arrow:
                action = drawArrow();
                break;
            case Reader:
                if (!reader_) action = UserAction{UserDoes::OtherProgramReads};
                break;
            }
            if (action) return *action;
        }
    }

    // ---- what the window and the file hold ----

    QStringList boxTexts(const TypedPlace& place) {
        QStringList texts;
        for (QWidget* box : place.boxes(window()))
            texts << (box == nullptr ? QString() : BoxText(box));
        return texts;
    }

    PlaceState stateOf(const TypedPlace& place) {
        PlaceState state;
        if (place.takesTyping) state.takesTyping = place.takesTyping(window());
        if (!place.isGrid()) {
            state.rows.push_back(boxTexts(place));
            return state;
        }
        const GridControl& grid = *place.grid(window());
        state.generation = grid.RowGeneration();
        state.currentRow = grid.Row();
        state.currentRecord = grid.Row() >= 1 ? grid.RowRecord(grid.Row()) : GridCells::NoRecord;
        for (int row = 0; row < grid.Rows(); ++row) {
            QStringList cells;
            for (const PlaceField& field : place.fields)
                cells << grid.TextMatrix(row, field.at);
            state.rows.push_back(cells);
            state.records.push_back(row == 0 ? GridCells::NoRecord : grid.RowRecord(row));
        }
        return state;
    }

    WindowState capture() {
        WindowState state;
        state.page = OpenPageOf(window());
        for (const TypedPlace& place : places_)
            state.places.push_back(stateOf(place));
        state.file = ReadStoredFile(folder_.databasePath());
        return state;
    }

    // The rows of a grid that do not show what the file holds, each named; none where all do.
    QStringList gridDifferences(const TypedPlace& place, const StoredFile& file) {
        if (place.ownDifferences) return place.ownDifferences(window(), file);
        const GridControl& grid = *place.grid(window());
        const auto found = file.find(u(place.table));
        const StoredTable empty;
        const StoredTable& table = found == file.end() ? empty : found->second;
        QStringList differences;
        for (int row = 1; row < grid.Rows(); ++row) {
            const qint64 record = grid.RowRecord(row);
            const StoredRecord* stored =
                record == GridCells::NoRecord ? nullptr : FindStoredRecord(table, record);
            if (record != GridCells::NoRecord && stored == nullptr) {
                differences << QStringLiteral("第%1行的记录%2已不在文件里").arg(row).arg(record);
                continue;
            }
            for (const PlaceField& field : place.fields) {
                const QString cell = grid.TextMatrix(row, field.at);
                if (stored == nullptr) {
                    if (!cell.isEmpty())
                        differences << QStringLiteral("第%1行新增的%2“%3”").arg(row).arg(u(field.name), cell);
                    continue;
                }
                const FileValue value = stored->value(u(field.name));
                if (ShownValue(field.kind, cell) != StoredValueText(field.kind, value))
                    differences << QStringLiteral("第%1行的%2显示“%3”，文件里是“%4”")
                                       .arg(row)
                                       .arg(u(field.name), cell, value.text);
            }
        }
        return differences;
    }

    // A panel differs from what it showed before anything was typed in a box the user typed into.
    bool panelDiffers(size_t place) {
        const QStringList now = boxTexts(places_[place]);
        for (const Typed& typed : models_[place].typed)
            if (now.value(int(typed.field)) != models_[place].shown.value(int(typed.field))) return true;
        return false;
    }

    bool placeDiffers(size_t place, const StoredFile& file) {
        return places_[place].isGrid() ? !gridDifferences(places_[place], file).isEmpty()
                                       : panelDiffers(place);
    }

    // ---- one step ----

    void addFault(int property, const QString& text) {
        if (fault_.isEmpty()) fault_ = QStringLiteral("性质%1：%2").arg(property).arg(text);
    }

    void watch(const ProducedAnswers::Box& box) {
        if (box.kind != ProducedAnswers::Kind::YesNoCancel) return;
        const std::optional<QString> caption = askedCaption(box.text);
        if (!caption) return;
        const StoredFile file = ReadStoredFile(folder_.databasePath());
        bool known = false;
        bool differs = false;
        for (size_t i = 0; i < places_.size(); ++i)
            if (u(places_[i].caption) == *caption) {
                known = true;
                differs = differs || placeDiffers(i, file);
            }
        if (!known) {
            addFault(2, QStringLiteral("问到了不认识的“%1”").arg(*caption));
        } else if (!differs) {
            addFault(2, QStringLiteral("“%1”显示的就是文件里的内容，却问是否保存").arg(*caption));
        }
    }

    Answer produce(ProducedAnswers::Kind kind, const QString& text) {
        if (replay_) {
            if (pendingAnswers_.empty()) return Answer::Cancel;
            const Answer answer = pendingAnswers_.front();
            pendingAnswers_.erase(pendingAnswers_.begin());
            return answer;
        }
        if (kind == ProducedAnswers::Kind::YesNoCancel && askedCaption(text)) {
            const double drawn = std::uniform_real_distribution<double>(0, 1)(rng_);
            return drawn < 0.35 ? Answer::Yes : drawn < 0.75 ? Answer::No : Answer::Cancel;
        }
        // A delete confirmed now and then keeps the lists from emptying early.
        return chance(0.4) ? Answer::Yes : Answer::No;
    }

    // The window closed, or the close called off and the window goes on. Closed, every place that still
    // held typed text was asked about and answered: 是 stored it, 否 let it go.
    void closeStep(UserAction action) {
        std::vector<ProducedAnswers::Box> boxes;
        {
            ProducedAnswers answers(
                [this](ProducedAnswers::Kind kind, const QString& text) { return produce(kind, text); },
                [this](const ProducedAnswers::Box& box) { watch(box); });
            Perform(window(), action);
            boxes = answers.boxes();
        }
        for (const ProducedAnswers::Box& box : boxes)
            if (box.kind != ProducedAnswers::Kind::Message) action.answers.push_back(box.answer);
        steps_.push_back(action);
        checkAutocommit();
        if (window_->isVisible()) {
            QApplication::processEvents();
            last_ = capture();
            checkTypedStillShown(action);
            return;
        }
        QSet<QString> answered;
        for (const ProducedAnswers::Box& box : boxes)
            if (const std::optional<QString> caption = askedCaption(box.text);
                caption && box.kind == ProducedAnswers::Kind::YesNoCancel && box.answer != Answer::Cancel)
                answered.insert(*caption);
        const StoredFile file = ReadStoredFile(folder_.databasePath());
        for (size_t i = 0; i < places_.size(); ++i) {
            if (models_[i].typed.empty()) continue;
            const TypedPlace& place = places_[i];
            if (!answered.contains(u(place.caption))) {
                addFault(1, QStringLiteral("程序关闭时“%1”输入的内容（第%2步）没有问过就丢了")
                                .arg(u(place.what))
                                .arg(models_[i].typed.front().step));
                return;
            }
        }
        // What a 是 stored, and nothing else, is in the file.
        QSet<QString> changed;
        const auto was = recordsOf(last_.file);
        const auto is = recordsOf(file);
        for (const auto& [table, records] : is)
            if (!was.count(table) || was.at(table) != records) changed.insert(table);
        for (const QString& table : changed) {
            bool allowed = false;
            for (const ProducedAnswers::Box& box : boxes) {
                const std::optional<QString> caption = askedCaption(box.text);
                if (!caption || box.answer != Answer::Yes) continue;
                for (const TypedPlace& place : places_)
                    if (u(place.caption) == *caption &&
                        (u(place.table) == table ||
                         std::any_of(place.sideTables.begin(), place.sideTables.end(),
                                     [&](const char* side) { return u(side) == table; })))
                        allowed = true;
            }
            if (!allowed) {
                addFault(3, QStringLiteral("程序关闭时“%1”变了，却没有人回答“是”").arg(table));
                return;
            }
        }
    }

    void step(UserAction action) {
        if (action.does == UserDoes::CloseProgram) {
            closeStep(std::move(action));
            return;
        }
        // A read another program began holds through the step after it, then ends.
        std::unique_ptr<OtherProgram> reading = std::move(reader_);
        if (action.does == UserDoes::OtherProgramReads)
            reader_ = std::make_unique<OtherProgram>(folder_.databasePath(),
                                                     "begin; select count(*) from sqlite_master;");
        pendingAnswers_ = action.answers;
        action.answers.clear();
        if (action.does == UserDoes::RunCommand)
            for (const GridPair& pair : gridPairs())
                if (u(pair.save) == action.target) {
                    partner_ = &pair;
                    followUp_ = 8;
                }
        const WindowState before = last_;
        // A key pressed into a box types there as any text does (Return starts a line of the diary), and
        // one pressed on an open pop-up may choose from it.
        QWidget* focus = KeyReceiver(window());
        const DatePickerDialog* picker = window().Form.Picker.window();
        keyIntoBox_ = action.does == UserDoes::PressKey &&
                      (takesTyping(focus) || focus == window().Form.List1 ||
                       (focus != nullptr && picker != nullptr && focus->window() == picker));
        std::vector<ProducedAnswers::Box> boxes;
        {
            ProducedAnswers answers(
                [this](ProducedAnswers::Kind kind, const QString& text) { return produce(kind, text); },
                [this](const ProducedAnswers::Box& box) { watch(box); });
            Perform(window(), action);
            // What the step leaves to the event loop (a repaint, and what a box does after it) is done
            // before the user looks again.
            for (int round = 0; round < 3; ++round)
                QApplication::processEvents();
            boxes = answers.boxes();
        }
        for (const ProducedAnswers::Box& box : boxes)
            if (box.kind == ProducedAnswers::Kind::YesNoCancel && askedCaption(box.text))
                ++answered_[box.answer];
        for (const ProducedAnswers::Box& box : boxes)
            if (box.kind != ProducedAnswers::Kind::Message) action.answers.push_back(box.answer);
        steps_.push_back(action);
        last_ = capture();
        if (qEnvironmentVariableIsSet("SUIYING_DUMP")) {
            QStringList said;
            for (const auto& box : boxes)
                said << box.text + QLatin1Char('=') + AnswerText(box.answer);
            qInfo("%zu. %s {%s}", steps_.size(), qUtf8Printable(Describe(action)),
                  qUtf8Printable(said.join(u(" / "))));
            for (size_t i = 0; i < places_.size(); ++i) {
                if (places_[i].page != last_.page) continue;
                QStringList rows;
                for (const QStringList& row : last_.places[i].rows)
                    rows << row.join(QLatin1Char('|'));
                QStringList typed;
                for (const Typed& t : models_[i].typed)
                    typed << QStringLiteral("r%1f%2=%3").arg(t.row).arg(t.field).arg(t.text);
                qInfo("   %s row%d: %s  typed: %s", places_[i].what, last_.places[i].currentRow,
                      qUtf8Printable(rows.join(u(" ; "))), qUtf8Printable(typed.join(u(", "))));
            }
        }
        for (const QString& fault : sinkFaults_)
            addFault(1, QStringLiteral("未经询问就重新填写：") + fault);
        sinkFaults_.clear();
        check(action, boxes, before, last_);
    }

    bool inputStep(const UserAction& action) {
        if (action.does == UserDoes::Type || action.does == UserDoes::ChooseItem ||
            action.does == UserDoes::PickDay || keyIntoBox_)
            return true;
        // A subcategory picked from the category chooser goes into the entry's boxes.
        return action.does == UserDoes::ClickCell && action.target == u("M1");
    }

    void check(const UserAction& action, const std::vector<ProducedAnswers::Box>& boxes,
               const WindowState& before, const WindowState& after) {
        // What the answers make of the move: the captions let go, those a 是 saved, and whether it was
        // called off. A 是 whose save says anything but "保存完毕。" was refused: it saved nothing, and
        // the move goes no further.
        bool calledOff = false;
        std::optional<QString> afterYes;
        bool deleteConfirmed = false;
        QSet<QString> letGo;
        QSet<QString> savedByYes;
        for (const ProducedAnswers::Box& box : boxes) {
            const std::optional<QString> caption = askedCaption(box.text);
            if (box.kind == ProducedAnswers::Kind::YesNoCancel && caption) {
                if (box.answer == Answer::Cancel) calledOff = true;
                if (box.answer == Answer::No) letGo.insert(*caption);
                if (box.answer == Answer::Yes) savedByYes.insert(*caption);
                afterYes = box.answer == Answer::Yes ? caption : std::nullopt;
            } else if (box.kind == ProducedAnswers::Kind::Message) {
                if (afterYes && box.text != Saved) {
                    calledOff = true;
                    savedByYes.remove(*afterYes);
                }
            } else {
                if (box.answer == Answer::No) calledOff = true;
                if (box.answer == Answer::Yes) deleteConfirmed = true;
                afterYes.reset();
            }
        }

        // Typed or picked: what changed in a place's cells or boxes is the user's.
        if (inputStep(action))
            for (size_t i = 0; i < places_.size(); ++i) {
                const PlaceState& was = before.places[i];
                const PlaceState& is = after.places[i];
                if (was.rows.size() != is.rows.size() || was.generation != is.generation) continue;
                // A place whose 保存 could store nothing typed takes no typing: what it took would go at the
                // next move without a word.
                if (!was.takesTyping) {
                    if (was.rows != is.rows)
                        addFault(1,
                                 QStringLiteral("“%1”存不下输入的内容，却收下了").arg(u(places_[i].caption)));
                    continue;
                }
                for (size_t row = 0; row < is.rows.size(); ++row)
                    for (size_t field = 0; field < places_[i].fields.size(); ++field) {
                        if (was.rows[row].value(int(field)) == is.rows[row].value(int(field))) continue;
                        std::vector<Typed>& typed = models_[i].typed;
                        typed.erase(std::remove_if(typed.begin(), typed.end(),
                                                   [&](const Typed& t) {
                                                       return t.row == int(row) && t.field == field;
                                                   }),
                                    typed.end());
                        typed.push_back({int(row), field, is.rows[row].value(int(field)),
                                         row < is.records.size() ? is.records[row] : GridCells::NoRecord,
                                         steps_.size(),
                                         places_[i].ownDifferences
                                             ? places_[i].grid(window())->TextMatrix(int(row), 1).toLower()
                                             : QString()});
                    }
            }

        // The records each place's save must leave as they are: those of rows nothing was typed into. The
        // month budget's are known by their subcategory.
        Touched touched(places_.size());
        for (size_t i = 0; i < places_.size(); ++i)
            for (const Typed& typed : models_[i].typed) {
                touched[i].records.insert(typed.record);
                // A save under it may have written its record anew since (a repayment's loan).
                const std::vector<qint64>& records = before.places[i].records;
                if (size_t(typed.row) < records.size()) touched[i].records.insert(records[size_t(typed.row)]);
                if (places_[i].ownDifferences) touched[i].names.insert(typed.name);
            }

        // Let go by 否 for a move that went on.
        if (!calledOff)
            for (size_t i = 0; i < places_.size(); ++i)
                if (letGo.contains(u(places_[i].caption))) models_[i].typed.clear();

        // A delete takes what was typed into its row along, and the rows under it move up.
        const bool commandOfOpenPage = action.does == UserDoes::RunCommand;
        std::vector<bool> deleted(places_.size(), false);
        if (commandOfOpenPage && deleteConfirmed)
            for (size_t i = 0; i < places_.size(); ++i) {
                const TypedPlace& place = places_[i];
                if (place.deleteCaption == nullptr || u(place.deleteCaption) != action.target ||
                    place.page != before.page)
                    continue;
                deleted[i] = true;
                if (!place.isGrid()) {
                    models_[i].typed.clear();
                    continue;
                }
                const PlaceState& was = before.places[i];
                const PlaceState& is = after.places[i];
                if (was.currentRow < 1) continue;
                // The only row of a list is blanked where it stands.
                const bool removed = is.rows.size() + 1 == was.rows.size();
                const bool blanked = is.rows.size() == was.rows.size() &&
                                     is.rows[size_t(was.currentRow)].join(QString()).isEmpty();
                if (!removed && !blanked) continue;
                std::vector<Typed>& typed = models_[i].typed;
                typed.erase(std::remove_if(typed.begin(), typed.end(),
                                           [&](const Typed& t) { return t.row == was.currentRow; }),
                            typed.end());
                if (removed)
                    for (Typed& t : typed)
                        if (t.row > was.currentRow) --t.row;
            }

        // Stored by this step's 保存, or by a 是: the table its save writes holds what was typed, whatever
        // the grid or the panel shows once the move has gone on.
        for (size_t i = 0; i < places_.size(); ++i) {
            const TypedPlace& place = places_[i];
            const bool byCommand = action.does == UserDoes::RunCommand &&
                                   u(place.saveCaption) == action.target && place.page == before.page;
            if (!byCommand && !savedByYes.contains(u(place.caption))) continue;
            const QString table = u(place.table);
            if (!before.file.count(table) || !after.file.count(table)) continue;
            if (recordsOf(before.file)[table] == recordsOf(after.file)[table]) continue;
            std::vector<Typed>& typed = models_[i].typed;
            typed.erase(std::remove_if(typed.begin(), typed.end(),
                                       [&](const Typed& t) {
                                           const PlaceField& field = place.fields[t.field];
                                           for (const StoredRecord& record : after.file.at(table))
                                               if (StoredValueText(field.kind, record.value(u(field.name))) ==
                                                   StoredForTyped(field, t.text))
                                                   return true;
                                           return false;
                                       }),
                        typed.end());
        }
        // No other program writes the file: a record that no longer holds what its row showed was changed
        // by the program itself, behind the grid's back.
        for (const ProducedAnswers::Box& box : boxes)
            if (box.kind == ProducedAnswers::Kind::Message &&
                (box.text.startsWith(u("表格显示的不是")) || box.text.contains(u("已被修改或删除"))))
                addFault(6, QStringLiteral("没有别的程序写过文件，却说：%1").arg(box.text));
        // A transaction left open is named first: what the file then shows follows from it.
        checkAutocommit();
        checkTypedStillShown(action);
        checkFileWrites(action, before, after, savedByYes, deleteConfirmed, deleted, touched);
        checkOverCells();

        // What shows what the file holds holds nothing typed; a panel starts again from what it shows.
        for (size_t i = 0; i < places_.size(); ++i) {
            PlaceModel& model = models_[i];
            if (places_[i].isGrid()) {
                if (!model.typed.empty() && gridDifferences(places_[i], after.file).isEmpty())
                    model.typed.clear();
                continue;
            }
            if (!model.typed.empty() && (!panelDiffers(i) || storedByThisStep(i, before, after)))
                model.typed.clear();
            if (model.typed.empty()) model.shown = boxTexts(places_[i]);
        }
    }

    // A record this step wrote into the panel's table holds every value typed into its boxes.
    bool storedByThisStep(size_t place, const WindowState& before, const WindowState& after) {
        const QString table = u(places_[place].table);
        const auto was = before.file.find(table);
        const auto is = after.file.find(table);
        if (is == after.file.end()) return false;
        std::multiset<QString> old;
        if (was != before.file.end())
            for (const StoredRecord& record : was->second)
                old.insert(QString::number(record.rowid) + record.exact);
        for (const StoredRecord& record : is->second) {
            if (old.count(QString::number(record.rowid) + record.exact)) continue;
            bool all = true;
            for (const Typed& typed : models_[place].typed) {
                const PlaceField& field = places_[place].fields[typed.field];
                if (StoredForTyped(field, typed.text) !=
                    StoredValueText(field.kind, record.value(u(field.name))))
                    all = false;
            }
            if (all) return true;
        }
        return false;
    }

    void checkTypedStillShown(const UserAction& action) {
        for (size_t i = 0; i < places_.size(); ++i) {
            const TypedPlace& place = places_[i];
            for (const Typed& typed : models_[i].typed) {
                const PlaceField& field = place.fields[typed.field];
                QString shown;
                if (place.isGrid()) {
                    const GridControl& grid = *place.grid(window());
                    shown = typed.row < grid.Rows() ? grid.TextMatrix(typed.row, field.at) : QString();
                } else {
                    shown = boxTexts(place).value(int(typed.field));
                }
                if (ShownValue(field.kind, shown) == ShownValue(field.kind, typed.text) ||
                    ShownValue(field.kind, shown) == StoredForTyped(field, typed.text))
                    continue;
                addFault(
                    1, QStringLiteral("“%1”%2的%3在第%4步输入了“%5”，没有保存也没有人回答“否”，现在显示“%6”")
                           .arg(u(place.what),
                                place.isGrid() ? QStringLiteral("第%1行").arg(typed.row) : QString(),
                                u(field.name))
                           .arg(typed.step)
                           .arg(typed.text, shown));
                return;
            }
        }
        Q_UNUSED(action);
    }

    static std::map<QString, std::multiset<QString>> recordsOf(const StoredFile& file) {
        std::map<QString, std::multiset<QString>> records;
        for (const auto& [table, rows] : file)
            for (const StoredRecord& record : rows)
                records[table].insert(QString::number(record.rowid) + QLatin1Char('#') + record.exact);
        return records;
    }

    // What a save must keep of a record the user left alone: every field it writes as it is stored, but
    // an amount, which every write rounds to the cent, as the cent it counts as.
    static QString savedValues(const TypedPlace& place, const StoredRecord& record) {
        QStringList values;
        for (const PlaceField& field : place.fields) {
            const FileValue value = record.value(u(field.name));
            values << (field.kind == ValueKind::Amount
                           ? StoredValueText(field.kind, value)
                           : QString::number(value.type) + QLatin1Char(':') + value.text);
        }
        // The month budget keeps its records by month, category and subcategory.
        if (place.ownDifferences)
            for (const char* field : {"日期", "项目大类", "项目小类"})
                values << record.value(u(field)).text;
        return values.join(QLatin1Char('|'));
    }

    void checkFileWrites(const UserAction& action, const WindowState& before, const WindowState& after,
                         const QSet<QString>& savedByYes, bool deleteConfirmed,
                         const std::vector<bool>& deleted, const Touched& touched) {
        const auto was = recordsOf(before.file);
        const auto is = recordsOf(after.file);
        QSet<QString> changed;
        for (const auto& [table, records] : is)
            if (!was.count(table) || was.at(table) != records) changed.insert(table);
        for (const auto& [table, records] : was)
            if (!is.count(table)) changed.insert(table);
        if (changed.isEmpty()) return;

        std::vector<size_t> saved;
        for (size_t i = 0; i < places_.size(); ++i) {
            const TypedPlace& place = places_[i];
            const bool byCommand = action.does == UserDoes::RunCommand &&
                                   u(place.saveCaption) == action.target && place.page == before.page;
            if (byCommand || savedByYes.contains(u(place.caption))) saved.push_back(i);
        }
        const bool deletes = std::find(deleted.begin(), deleted.end(), true) != deleted.end();
        if (saved.empty() && !(deletes && deleteConfirmed)) {
            addFault(3, QStringLiteral("没有保存也没有删除，文件却变了：%1")
                            .arg(QStringList(changed.values()).join(u("、"))));
            return;
        }
        QSet<QString> allowed;
        for (size_t i = 0; i < places_.size(); ++i) {
            const TypedPlace& place = places_[i];
            if (place.page != before.page && std::find(saved.begin(), saved.end(), i) == saved.end())
                continue;
            allowed.insert(u(place.table));
            for (const char* table : place.sideTables)
                allowed.insert(u(table));
        }
        for (const QString& table : changed)
            if (!allowed.contains(table)) {
                addFault(3, QStringLiteral("“%1”不是这一步保存或删除的表，却变了").arg(table));
                return;
            }

        for (size_t i : saved) {
            const TypedPlace& place = places_[i];
            if (!changed.contains(u(place.table))) continue;
            if (place.isGrid()) {
                const QStringList differences = gridDifferences(place, after.file);
                if (!differences.isEmpty()) {
                    addFault(3, QStringLiteral("“%1”保存之后与文件不符：%2")
                                    .arg(u(place.what), differences.join(u("；"))));
                    return;
                }
            }
            checkUntouchedKept(i, before, after, touched[i]);
        }
        for (size_t i = 0; i < places_.size(); ++i)
            if (deleted[i] && changed.contains(u(places_[i].table))) checkOneDeleted(i, before, after);
    }

    // Every record of the table the user typed nothing into is still there, as it was, in the fields the
    // save writes; a panel's save adds or changes one record.
    void checkUntouchedKept(size_t place, const WindowState& before, const WindowState& after,
                            const TouchedRecords& touched) {
        const TypedPlace& p = places_[place];
        const StoredTable& was = before.file.at(u(p.table));
        const StoredTable& is = after.file.at(u(p.table));
        if (!p.isGrid()) {
            std::multiset<QString> old;
            for (const StoredRecord& record : was)
                old.insert(QString::number(record.rowid) + record.exact);
            int written = 0;
            for (const StoredRecord& record : is)
                if (!old.count(QString::number(record.rowid) + record.exact)) ++written;
            if (written > 1 || is.size() < was.size())
                addFault(3, QStringLiteral("“%1”的一次保存写了%2条记录，原有%3条，现有%4条")
                                .arg(u(p.what))
                                .arg(written)
                                .arg(was.size())
                                .arg(is.size()));
            return;
        }
        std::multiset<QString> kept;
        for (const StoredRecord& record : is)
            kept.insert(savedValues(p, record));
        for (const StoredRecord& record : was) {
            if (touched.records.count(record.rowid)) continue;
            // The month budget is typed by subcategory: the records of those typed into may change.
            if (p.ownDifferences && touched.names.count(record.value(u("项目小类")).text.toLower())) continue;
            const auto found = kept.find(savedValues(p, record));
            if (found == kept.end()) {
                addFault(3, QStringLiteral("“%1”保存时改了没人动过的记录%2：%3")
                                .arg(u(p.what))
                                .arg(record.rowid)
                                .arg(record.exact));
                return;
            }
            kept.erase(found);
        }
    }

    // A delete took the record of the chosen row alone; a panel's, one record.
    void checkOneDeleted(size_t place, const WindowState& before, const WindowState& after) {
        const TypedPlace& p = places_[place];
        const StoredTable& was = before.file.at(u(p.table));
        const StoredTable& is = after.file.at(u(p.table));
        std::multiset<QString> left;
        for (const StoredRecord& record : is)
            left.insert(QString::number(record.rowid) + record.exact);
        int gone = 0;
        for (const StoredRecord& record : was) {
            const auto found = left.find(QString::number(record.rowid) + record.exact);
            if (found != left.end()) {
                left.erase(found);
                continue;
            }
            ++gone;
            if (p.isGrid() && record.rowid != before.places[place].currentRecord)
                addFault(3,
                         QStringLiteral("“%1”的删除删掉了没有选中的记录%2").arg(u(p.what)).arg(record.rowid));
        }
        if (!left.empty() || gone > 1)
            addFault(3, QStringLiteral("“%1”的删除删掉%2条、改了或添了%3条记录")
                            .arg(u(p.what))
                            .arg(gone)
                            .arg(left.size()));
    }

    // The box over the current cell exactly as the grid draws it, the pop-ups under a cell of the current
    // row, or closed.
    void checkOverCells() {
        MainWindow& w = window();
        for (GridControl* grid : w.findChildren<GridControl*>()) {
            GridEditing* editing = GridEditing::Of(*grid);
            if (editing == nullptr || editing->box() == nullptr || !editing->box()->isVisible()) continue;
            QLineEdit& box = *editing->box();
            if (!grid->isVisible()) {
                addFault(4, QStringLiteral("%1的编辑框开在看不见的表格上").arg(grid->objectName()));
                return;
            }
            if (editing->row() != grid->Row() || editing->column() != grid->Col()) {
                addFault(4, QStringLiteral("%1的编辑框在(%2,%3)，当前格是(%4,%5)")
                                .arg(grid->objectName())
                                .arg(editing->row())
                                .arg(editing->column())
                                .arg(grid->Row())
                                .arg(grid->Col()));
                return;
            }
            const QRect cell = drawnCell(*grid, grid->Row(), grid->Col()) & dataArea(*grid);
            const QRect expected = cell.translated(grid->viewport()->mapTo(box.parentWidget(), QPoint(0, 0)));
            if (box.geometry() != expected) {
                addFault(4, QStringLiteral("%1的编辑框不在当前格上").arg(grid->objectName()));
                return;
            }
        }
        PopupChoiceList& list = *w.Form.List1;
        if (list.isVisible() && list.CellGrid() != nullptr) {
            GridControl& grid = *list.CellGrid();
            const auto under = [&](int column) {
                const QRect cell = drawnCell(grid, grid.Row(), column) & dataArea(grid);
                const QRect inWindow =
                    cell.translated(grid.viewport()->mapTo(list.parentWidget(), QPoint(0, 0)));
                return list.x() == inWindow.left() &&
                       (list.y() == inWindow.bottom() + 1 || list.geometry().bottom() + 1 == inWindow.top());
            };
            if (!overCurrentRow(grid, under))
                addFault(4, QStringLiteral("%1的下拉列表不在当前行的格下").arg(grid.objectName()));
        }
        DatePicker& picker = w.Form.Picker;
        if (picker.IsLoaded() && picker.window()->isVisible() && picker.CellGrid() != nullptr) {
            GridControl& grid = *picker.CellGrid();
            // Under the cell, or above it where the screen has no room below; moved left only as far as
            // the screen's edge asks.
            const auto under = [&](int column) {
                const QRect cell = drawnCell(grid, grid.Row(), column) & dataArea(grid);
                const QRect global(grid.viewport()->mapToGlobal(cell.topLeft()), cell.size());
                const QRect shown = picker.window()->frameGeometry();
                const bool across = shown.left() == global.left() ||
                                    (shown.left() < global.left() &&
                                     shown.right() == picker.window()->screen()->availableGeometry().right());
                return across && (shown.top() == global.bottom() + 1 || shown.bottom() + 1 == global.top());
            };
            if (!overCurrentRow(grid, under))
                addFault(4, QStringLiteral("%1的日期选择不在当前行的格下").arg(grid.objectName()));
        }
    }

    template <class Under> static bool overCurrentRow(const GridControl& grid, Under under) {
        if (!grid.isVisible() || grid.Row() < 1) return false;
        for (int column = 1; column < grid.Cols(); ++column)
            if (under(column)) return true;
        return false;
    }

    void checkAutocommit() {
        if (sqlite3_get_autocommit(Connection::of(folder_.databasePath()).handle()) == 0)
            addFault(5, QStringLiteral("数据库连接停在一个没有结束的事务里"));
    }

    // A write under another program's read is refused after a moment, not after the user's wait.
    ShortBusyWait shortWait_;
    TestProgramFolder folder_;
    FrozenClock clock_{QDateTime(QDate(2026, 3, 15), QTime(10, 0))};
    int page_;
    std::mt19937 rng_;
    std::optional<std::vector<UserAction>> replay_;
    std::vector<Answer> pendingAnswers_;
    QPointer<MainWindow> window_;
    std::vector<TypedPlace> places_;
    std::vector<PlaceModel> models_;
    WindowState last_;
    std::vector<UserAction> steps_;
    QStringList sinkFaults_;
    QString fault_;
    int names_ = 0;
    bool keyIntoBox_ = false;
    std::map<Answer, int> answered_;
    std::unique_ptr<OtherProgram> reader_;
    // The pair whose first grid was saved last, and how many steps more the user mostly turns to the other.
    const GridPair* partner_ = nullptr;
    int followUp_ = 0;
};

// The fewest steps that still fail on the same property: chunks of steps left out in turn, smaller and
// smaller, as long as the run fails without them.
std::vector<UserAction> minimise(std::vector<UserAction> steps, int page, const QString& fault) {
    const QString property = fault.left(3);
    const auto fails = [&](const std::vector<UserAction>& candidate) {
        TypedInputRun run(candidate, page);
        return run.run(candidate.size()).startsWith(property);
    };
    for (size_t chunk = std::max<size_t>(1, steps.size() / 2); chunk >= 1; chunk /= 2) {
        for (size_t start = 0; start < steps.size();) {
            std::vector<UserAction> candidate(steps.begin(), steps.begin() + std::ptrdiff_t(start));
            candidate.insert(candidate.end(),
                             steps.begin() + std::ptrdiff_t(std::min(steps.size(), start + chunk)),
                             steps.end());
            if (!candidate.empty() && fails(candidate))
                steps = candidate;
            else
                start += chunk;
        }
        if (chunk == 1) break;
    }
    return steps;
}

const int PagesThatTakeTyping[] = {1, 2, 3, 4, 5, 6, 7};
const unsigned Seeds[] = {20260315u, 7u, 42u, 1216u};
constexpr size_t StepsPerPage = 300;

} // namespace

// SUIYING_SEED and SUIYING_PAGE run one seed or one page alone, SUIYING_STEPS takes that many steps;
// SUIYING_LIST lists the steps of every run, SUIYING_DUMP what each step left in the places of the page.
TEST(TypedInputProperty, WhateverTheUserDoesNothingTypedIsLostNothingUntypedIsAskedOrStored) {
    std::vector<unsigned> seeds(std::begin(Seeds), std::end(Seeds));
    std::vector<int> pages(std::begin(PagesThatTakeTyping), std::end(PagesThatTakeTyping));
    if (qEnvironmentVariableIsSet("SUIYING_SEED"))
        seeds = {unsigned(qEnvironmentVariableIntValue("SUIYING_SEED"))};
    if (qEnvironmentVariableIsSet("SUIYING_PAGE")) pages = {qEnvironmentVariableIntValue("SUIYING_PAGE")};
    const size_t steps = qEnvironmentVariableIsSet("SUIYING_STEPS")
                             ? size_t(qEnvironmentVariableIntValue("SUIYING_STEPS"))
                             : StepsPerPage;
    for (const unsigned seed : seeds) {
        for (const int page : pages) {
            QString fault;
            std::vector<UserAction> taken;
            {
                TypedInputRun run(seed, page);
                fault = run.run(steps);
                taken = run.steps();
                const std::map<Answer, int>& answered = run.answered();
                const auto count = [&](Answer answer) {
                    const auto found = answered.find(answer);
                    return found == answered.end() ? 0 : found->second;
                };
                qInfo("seed %u, page %d: %zu steps, asked %d times (是 %d, 否 %d, 取消 %d)", seed, page,
                      taken.size(), count(Answer::Yes) + count(Answer::No) + count(Answer::Cancel),
                      count(Answer::Yes), count(Answer::No), count(Answer::Cancel));
            }
            if (qEnvironmentVariableIsSet("SUIYING_LIST")) qInfo("%s", qUtf8Printable(listSteps(taken)));
            if (fault.isEmpty()) continue;
            QString list = listSteps(taken);
            // Each run makes its own program folder: the one that failed is gone before the shorter ones run.
            if (qEnvironmentVariableIsSet("SUIYING_MINIMISE"))
                list = QStringLiteral("最少的步骤：\n") + listSteps(minimise(taken, page, fault));
            ADD_FAILURE() << "seed " << seed << ", page " << page << ": " << fault.toStdString() << "\n"
                          << list.toStdString();
            return;
        }
    }
}

namespace {

// A fault the random user met, in the fewest steps that show it, with what the user saw.
struct Reproduction {
    const char* saw;
    int page;
    std::vector<UserAction> steps;
};

std::vector<Reproduction> reproductions() {
    const auto click = [](const char* grid, int row, int column) {
        return UserAction{UserDoes::ClickCell, u(grid), row, column};
    };
    const auto type = [](const char* text) { return UserAction{UserDoes::Type, u(text)}; };
    const auto command = [](const char* caption, std::vector<Answer> answers = {}) {
        return UserAction{UserDoes::RunCommand, u(caption), 0, 0, Qt::NoModifier, std::move(answers)};
    };
    const auto box = [](const char* name) { return UserAction{UserDoes::ClickBox, u(name)}; };
    const auto page = [](int index, std::vector<Answer> answers = {}) {
        return UserAction{UserDoes::OpenPage, {}, index, 0, Qt::NoModifier, std::move(answers)};
    };
    const auto tab = [](int k, std::vector<Answer> answers = {}) {
        return UserAction{UserDoes::OpenTab, {}, k, 0, Qt::NoModifier, std::move(answers)};
    };
    const auto option = [](const char* name, std::vector<Answer> answers = {}) {
        return UserAction{UserDoes::ClickOption, u(name), 0, 0, Qt::NoModifier, std::move(answers)};
    };
    return {
        {"删除 of a major category with none chosen emptied the subcategories typed beside it without a word",
         2,
         {tab(2), click("MS11", 1, 1), type("交通"), command("Label24(21)")}},
        {"编辑 clicked again while editing an entry made what was typed count as untyped: a switch then "
         "dropped it without a word",
         1,
         {command("Label24(11)"), box("Text11"), type("名9"), command("Label24(11)"),
          page(1, {Answer::Cancel})}},
        {"保存 of one plan wrote \"备注\" into the empty note of another plan the user never touched",
         5,
         {tab(2), click("MSF3", 2, 5), type("名1"), command("Label17(9)")}},
        {"查找日志 clicked while an entry was being written let it go without a word: 写日志 then emptied it",
         7,
         {command("Label17(17)"), box("Text3"), type("名1"), option("Option7(1)", {Answer::Cancel}),
          option("Option7(0)")}},
        {"是 on a click on another category of the month budget stores the amount typed under the one left",
         5,
         {option("Option2"),
          click("MSF1", 2, 0),
          click("MSF2", 1, 2),
          type("160.50"),
          {UserDoes::ClickCell, u("MSF1"), 1, 1, Qt::NoModifier, {Answer::Yes}}}},
        {"是 to a switch with a major renamed to the name of one deleted, whose subcategories stayed in the "
         "file, and a subcategory retyped under it: the subcategories listed take those the rename brought "
         "under the name, and their save stores, never refused as though another program had written",
         2,
         {click("MS8", 1, 1),
          command("Label24(15)", {Answer::Yes}),
          {UserDoes::ClickCell, u("MS8"), 1, 1, Qt::NoModifier, {Answer::No}},
          type("工资"),
          click("MS9", 2, 1),
          type("交通"),
          tab(2, {Answer::Yes, Answer::Yes})}},
        {"保存 of the subcategories saved since the program started, after their category's rename was "
         "carried into them, was refused as though another program had written them",
         2,
         {command("Label24(14)"), click("MS8", 3, 1), type("礼金"), command("Label24(16)"),
          click("MS8", 3, 1), command("Label24(17)"), click("MS9", 1, 1), type("红包"),
          command("Label24(19)"), click("MS8", 3, 1), type("人情"), command("Label24(16)"),
          click("MS9", 1, 2), type("hb"), command("Label24(19)")}},
        {"A refused save of the major categories left out the blank row 增加 opened, its choice with it, and "
         "kept "
         "the subcategories listed for it: 删除 then listed them anew over what was typed there, asking "
         "nothing",
         2,
         {click("MS8", 2, 1), type(""), command("Label24(14)"), command("Label24(16)"), click("MS9", 1, 1),
          type("投资"), command("Label24(15)")}},
    };
}

} // namespace

// Each fault the random user met, replayed: none of the five properties fails any more.
TEST(TypedInputProperty, EveryFaultTheRandomUserMetStaysMended) {
    for (const Reproduction& reproduction : reproductions()) {
        SCOPED_TRACE(reproduction.saw);
        TypedInputRun run(reproduction.steps, reproduction.page);
        const QString fault = run.run(reproduction.steps.size());
        EXPECT_TRUE(fault.isEmpty()) << fault.toStdString() << "\n" << listSteps(run.steps()).toStdString();
    }
}
