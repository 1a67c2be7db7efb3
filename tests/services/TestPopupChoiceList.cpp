#include "platform/GridControl.h"
#include "platform/Twips.h"
#include "services/GridStandIn.h"
#include "services/ListModeTargets.h"
#include "services/PickerFlags.h"
#include "services/PopupChoiceList.h"
#include "services/SharedForm.h"
#include "support/Rendering.h"

#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace {

QString Text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// The box modes and the grid modes with the column a choice goes to (-1: the clicked one).
const std::map<int, const char*> BoxOfMode{{1, "Text35(1)"}, {2, "Text37"},     {3, "Text8"},
                                           {4, "Text10"},    {10, "Text32(2)"}, {11, "Text16"},
                                           {12, "Text14"},   {13, "Text25(0)"}};
struct GridMode {
    const char* grid;
    int column;
};
const std::map<int, GridMode> GridOfMode{{5, {"MS20", -1}}, {6, {"MS25", -1}}, {7, {"MS26", -1}},
                                         {8, {"MS23", -1}}, {9, {"MS24", -1}}, {14, {"MS23", 3}},
                                         {15, {"MS24", 4}}, {16, {"MS25", 3}}};

// A frameless main window whose pages register a box or a grid for every mode, each inside a chain of
// containers as the pages nest them, with the pop-up list built over the shared form as the shell does.
class PopupStandIn {
public:
    PopupStandIn() : window(nullptr, Qt::FramelessWindowHint) {
        window.setGeometry(150, 90, PixelsFromTwips(14535), PixelsFromTwips(9135));
        auto* page = new QWidget(&window);
        PlaceInTwips(page, 360, 1680, 13755, 6855);
        auto* tab = new QWidget(page);
        PlaceInTwips(tab, 30, 45, 13500, 6600);
        panel = new QWidget(tab);
        PlaceInTwips(panel, 120, 150, 13200, 6300);
        int top = 100;
        for (const auto& [mode, name] : BoxOfMode) {
            if (boxes.count(QString::fromLatin1(name)) == 0) {
                auto* box = new QLineEdit(panel);
                PlaceInTwips(box, 200, top, 1800, 300);
                top += 400;
                boxes[QString::fromLatin1(name)] = box;
            }
            form.ListMode.RegisterBox(mode, boxes[QString::fromLatin1(name)]);
        }
        int left = 2400;
        for (const auto& [mode, target] : GridOfMode) {
            const QString name = QString::fromLatin1(target.grid);
            if (grids.count(name) == 0) {
                auto* grid = new GridStandIn(panel);
                PlaceInTwips(grid, left, 100, 2100, 2400);
                left += 2200;
                grids[name] = grid;
            }
            form.ListMode.RegisterGrid(mode, grids[name], target.column);
        }
        list = form.List1;
    }

    void activate() {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    QLineEdit* box(const char* name) { return boxes.at(QString::fromLatin1(name)); }
    GridStandIn* grid(const char* name) { return grids.at(QString::fromLatin1(name)); }

    // Every box and cell that holds a text, named by its control and cell.
    std::map<QString, QString> filled() const {
        std::map<QString, QString> texts;
        for (const auto& [name, box] : boxes)
            if (!box->text().isEmpty()) texts[name] = box->text();
        for (const auto& [name, grid] : grids)
            for (const QString& cell : grid->filledCells())
                texts[name + QLatin1Char(' ') + cell.section(QLatin1Char(' '), 0, 0)] =
                    cell.section(QLatin1Char(' '), 1);
        return texts;
    }

    // A click on the list's entry at `row`, as the user makes a choice.
    void clickEntry(int row) {
        ASSERT_TRUE(list->isVisible());
        ASSERT_NE(list->item(row), nullptr) << row;
        const QRect place = list->visualItemRect(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place.center());
    }

    // The picker buttons of the entry panel: the payer arrow and the account arrow.
    void clickPayerArrow() {
        list->ToggleFromButton(2, [this] { list->OpenUnder(3, Members, box("Text8")); });
    }
    void clickAccountArrow() {
        list->ToggleFromButton(3, [this] { list->OpenUnder(4, Accounts, box("Text10")); });
    }

    const QStringList Members{Text("爸爸"), Text("妈妈"), Text("小明")};
    const QStringList Accounts{Text("现金"), Text("工商银行"), QString(), Text("支付宝")};

    QWidget window;
    SharedForm form{&window};
    QWidget* panel = nullptr;
    std::map<QString, QLineEdit*> boxes;
    std::map<QString, GridStandIn*> grids;
    PopupChoiceList* list = nullptr;
};

// More accounts than the list shows at once.
QStringList ManyAccounts() {
    QStringList accounts;
    for (int i = 1; i <= 14; ++i)
        accounts << Text("账户") + QString::number(i);
    return accounts;
}

// The bottom-left corner of a widget in twips from the main window's top-left corner, summed container by
// container.
QPoint BottomLeftInTwips(const QWidget* widget) {
    QPoint sum(0, TwipsGeometry(widget).height());
    for (; !widget->isWindow(); widget = widget->parentWidget())
        sum += TwipsGeometry(widget).topLeft();
    return sum;
}

} // namespace

TEST(PopupChoiceList, AChoiceFillsTheTargetOfItsModeAloneClosesTheListAndClearsEveryFlag) {
    struct Case {
        int mode;
        const char* target; // the box, or the grid with the cell the choice lands in
    };
    const Case cases[] = {{1, "Text35(1)"},  {2, "Text37"},     {3, "Text8"},     {4, "Text10"},
                          {5, "MS20 2,1"},   {6, "MS25 2,1"},   {7, "MS26 2,1"},  {8, "MS23 2,1"},
                          {9, "MS24 2,1"},   {10, "Text32(2)"}, {11, "Text16"},   {12, "Text14"},
                          {13, "Text25(0)"}, {14, "MS23 2,3"},  {15, "MS24 2,4"}, {16, "MS25 2,3"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        PopupStandIn stand;
        stand.activate();
        SetAllFlags(stand.form.PickerOpenFlags);
        const auto box = BoxOfMode.find(c.mode);
        if (box != BoxOfMode.end()) {
            stand.list->OpenUnder(c.mode, stand.Members, stand.box(box->second));
        } else {
            GridStandIn* grid = stand.grid(GridOfMode.at(c.mode).grid);
            grid->setCurrentCell(2, 1);
            stand.list->OpenUnder(c.mode, stand.Members, grid->viewport());
        }
        ASSERT_TRUE(stand.list->isVisible());
        stand.clickEntry(1);
        const std::map<QString, QString> expected{{QString::fromLatin1(c.target), Text("妈妈")}};
        EXPECT_EQ(stand.filled(), expected);
        EXPECT_TRUE(stand.list->isHidden());
        EXPECT_TRUE(AllFlagsClear(stand.form.PickerOpenFlags));
        EXPECT_EQ(stand.form.ListMode.Mode(), c.mode);
    }
}

TEST(PopupChoiceList, AModeWithoutATargetWritesNothingYetClosesTheList) {
    // 0 and 17 name nothing; a mode whose page unregistered its control, or whose control is gone, has no
    // target.
    enum class Gone { Nothing, Unregistered, Destroyed };
    struct Case {
        int mode;
        const char* control;
        Gone gone;
    };
    for (const Case& c : {Case{0, nullptr, Gone::Nothing}, Case{17, nullptr, Gone::Nothing},
                          Case{12, "Text14", Gone::Unregistered}, Case{3, "Text8", Gone::Destroyed},
                          Case{9, "MS24", Gone::Unregistered}, Case{5, "MS20", Gone::Destroyed}}) {
        SCOPED_TRACE(c.mode);
        PopupStandIn stand;
        stand.activate();
        if (c.gone == Gone::Unregistered) stand.form.ListMode.Unregister(c.mode);
        if (c.gone == Gone::Destroyed) {
            // An unregistered control stays, and must stay empty.
            const QString name = QString::fromLatin1(c.control);
            QWidget* control =
                stand.boxes.count(name) != 0 ? static_cast<QWidget*>(stand.boxes[name]) : stand.grids[name];
            delete control;
            stand.boxes.erase(name);
            stand.grids.erase(name);
        }
        for (const auto& [name, grid] : stand.grids)
            grid->setCurrentCell(1, 1);
        SetAllFlags(stand.form.PickerOpenFlags);
        stand.list->OpenUnder(c.mode, stand.Accounts, stand.box("Text10"));
        stand.clickEntry(0);
        EXPECT_TRUE(stand.filled().empty());
        EXPECT_TRUE(stand.list->isHidden());
        EXPECT_TRUE(AllFlagsClear(stand.form.PickerOpenFlags));
    }
}

TEST(PopupChoiceList, FocusLostOnlyHidesTheListSoTheButtonsNextClickOnlyCloses) {
    PopupStandIn stand;
    stand.activate();

    stand.clickPayerArrow();
    EXPECT_TRUE(stand.list->isVisible());
    EXPECT_TRUE(stand.list->hasFocus());
    EXPECT_EQ(stand.form.PickerOpenFlags.Get(2), 1);
    EXPECT_EQ(stand.list->Entries(), stand.Members);

    QTest::mouseClick(stand.box("Text16"), Qt::LeftButton);
    EXPECT_TRUE(stand.list->isHidden());
    // Nothing else changes: the flag, the mode and the entries stay.
    EXPECT_EQ(stand.form.PickerOpenFlags.Get(2), 1);
    EXPECT_EQ(stand.form.ListMode.Mode(), 3);
    EXPECT_EQ(stand.list->Entries(), stand.Members);
    EXPECT_TRUE(stand.filled().empty());

    stand.clickPayerArrow();
    EXPECT_TRUE(stand.list->isHidden());
    EXPECT_EQ(stand.form.PickerOpenFlags.Get(2), 0);

    stand.clickPayerArrow();
    EXPECT_TRUE(stand.list->isVisible());
    EXPECT_EQ(stand.form.PickerOpenFlags.Get(2), 1);

    // After a choice every flag is clear, so the next click on any arrow opens again.
    stand.form.PickerOpenFlags.Set(3, 1);
    stand.clickEntry(2);
    EXPECT_EQ(stand.box("Text8")->text(), Text("小明"));
    EXPECT_TRUE(AllFlagsClear(stand.form.PickerOpenFlags));
    stand.clickAccountArrow();
    EXPECT_TRUE(stand.list->isVisible());
    EXPECT_EQ(stand.list->Entries(), stand.Accounts);
}

TEST(PopupChoiceList, AnotherArrowTakesTheListAndTheFirstArrowThenOnlyClosesIt) {
    PopupStandIn stand;
    stand.activate();
    stand.clickPayerArrow();
    stand.clickAccountArrow();
    EXPECT_TRUE(stand.list->isVisible());
    EXPECT_EQ(stand.list->Entries(), stand.Accounts);
    EXPECT_EQ(stand.form.ListMode.Mode(), 4);
    EXPECT_EQ(stand.list->pos(),
              stand.box("Text10")->mapTo(&stand.window, QPoint(0, stand.box("Text10")->height())));

    stand.clickPayerArrow();
    EXPECT_TRUE(stand.list->isHidden());
    EXPECT_EQ(stand.form.PickerOpenFlags.Get(2), 0);
    EXPECT_EQ(stand.form.PickerOpenFlags.Get(3), 1);
    EXPECT_EQ(stand.form.ListMode.Mode(), 4);
    EXPECT_EQ(stand.list->Entries(), stand.Accounts);
}

TEST(PopupChoiceList, EveryOpenerEmptiesTheListBeforeItFillsIt) {
    PopupStandIn stand;
    stand.activate();
    stand.list->OpenUnder(4, stand.Accounts, stand.box("Text10"));
    stand.list->OpenUnder(3, {Text("妈妈"), Text("现金")}, stand.box("Text8"));
    EXPECT_EQ(stand.list->Entries(), (QStringList{Text("妈妈"), Text("现金")}));
    // An empty source still shows the list, empty.
    stand.list->OpenUnder(12, {}, stand.box("Text14"));
    EXPECT_TRUE(stand.list->isVisible());
    EXPECT_EQ(stand.list->count(), 0);

    // The font and member lists are filled when their page opens and shown as they are.
    stand.list->Fill({Text("宋体"), Text("黑体")});
    stand.list->Fill({Text("楷体")});
    stand.list->ShowHeldUnder(1, stand.box("Text35(1)"), PopupChoiceList::Width::OfEntries);
    EXPECT_TRUE(stand.list->isVisible());
    EXPECT_EQ(stand.list->Entries(), QStringList{Text("楷体")});
    EXPECT_EQ(stand.form.ListMode.Mode(), 1);
}

TEST(PopupChoiceList, OpensUnderItsBoxOrCellThroughEveryContainer) {
    PopupStandIn stand;
    stand.activate();
    const int designedHeight = stand.list->height();
    const int designedWidth = stand.list->width();
    // A width no case names, for the list that takes the width its entries need.
    constexpr int AsWideAsItsEntries = -1;
    const QString longName = QStringLiteral("DejaVu Sans Mono Bold Oblique Condensed");
    QLineEdit* payer = stand.box("Text8");
    // A grid of the program's own, as the pages open the list under its cells.
    auto* grid = new GridControl(stand.panel);
    grid->Move(300, 2100, 9000, 2400);
    grid->setRows(4);
    grid->setCols(5);
    grid->setColWidth(3, TwipsFromPixels(97));
    grid->setRowHeight(2, TwipsFromPixels(23));
    grid->show();
    const QRect cell = grid->CellPixels(2, 3);

    struct Case {
        const char* name;
        std::function<void()> open;
        QPoint topLeft;
        int width;
    };
    const QPoint underPayer = BottomLeftInTwips(payer);
    const QPoint underGrid =
        grid->viewport()->mapTo(&stand.window, QPoint(cell.left(), cell.top() + cell.height()));
    const Case cases[] = {
        {"box", [&] { stand.list->OpenUnder(3, stand.Members, payer); },
         QPoint(PixelsFromTwips(underPayer.x()), PixelsFromTwips(underPayer.y())), payer->width()},
        {"held, width of the box", [&] { stand.list->ShowHeldUnder(10, payer); },
         QPoint(PixelsFromTwips(underPayer.x()), PixelsFromTwips(underPayer.y())), payer->width()},
        {"held, as wide as its entries",
         [&] {
             stand.list->Fill({Text("宋体"), longName});
             stand.list->ShowHeldUnder(1, payer, PopupChoiceList::Width::OfEntries);
         },
         QPoint(PixelsFromTwips(underPayer.x()), PixelsFromTwips(underPayer.y())), AsWideAsItsEntries},
        {"grid cell", [&] { stand.list->OpenUnderCell(14, stand.Members, *grid, 2, 3); }, underGrid, 97},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        stand.list->hide();
        stand.list->resize(designedWidth, designedHeight);
        c.open();
        EXPECT_EQ(stand.list->pos(), c.topLeft);
        if (c.width == AsWideAsItsEntries) {
            // Wider than the box, and every name stands whole beside the scroll bar.
            EXPECT_GT(stand.list->width(), payer->width());
            for (const QString& entry : stand.list->Entries())
                EXPECT_LE(stand.list->fontMetrics().horizontalAdvance(entry), stand.list->viewport()->width())
                    << entry.toStdString();
        } else {
            EXPECT_EQ(stand.list->width(), c.width);
        }
        EXPECT_EQ(stand.list->height(), designedHeight);
        EXPECT_TRUE(stand.list->isVisible());
        EXPECT_TRUE(stand.list->hasFocus());
    }
}

TEST(PopupChoiceList, NeverRunsPastTheWindowsBottomEdgeAndKeepsItsHeightWhereItFits) {
    PopupStandIn stand;
    stand.activate();
    const int designed = stand.list->height();
    const int bottom = stand.window.height();
    const QStringList accounts = ManyAccounts();
    // Anchors laid straight on the window: a box 20 pixels high, or a cell as tall as the window allows.
    auto* anchor = new QWidget(&stand.window);
    anchor->show();

    struct Case {
        const char* name;
        int top;
        int height;
        int listTop;
        int listHeight;
    };
    const Case cases[] = {
        {"under, with room to spare", 100, 20, 120, designed},
        {"under, to the last pixel", bottom - 20 - designed, 20, bottom - designed, designed},
        {"above, where under is a pixel short", bottom - 19 - designed, 20, bottom - 19 - 2 * designed,
         designed},
        {"above, at the foot of the window", bottom - 30, 20, bottom - 30 - designed, designed},
        {"neither, more room under", 40, bottom - 90, bottom - 50, 50},
        {"neither, more room above", 50, bottom - 90, 0, 50},
        {"neither, as much room under as above", 50, bottom - 100, bottom - 50, 50},
        {"under again, its own height back", 100, 20, 120, designed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        stand.list->hide();
        anchor->setGeometry(200, c.top, 120, c.height);
        stand.list->OpenUnder(3, accounts, anchor);
        EXPECT_EQ(stand.list->geometry(), QRect(200, c.listTop, 120, c.listHeight));
        EXPECT_TRUE(stand.window.rect().contains(stand.list->geometry()));
        // What it doesn't show is a scroll away, the last entry whole.
        stand.list->scrollToBottom();
        EXPECT_TRUE(stand.list->viewport()->rect().contains(
            stand.list->visualItemRect(stand.list->item(stand.list->count() - 1))));
    }
}

TEST(PopupChoiceList, EveryFillShowsItsEntriesFromTheFirst) {
    PopupStandIn stand;
    stand.activate();
    const QStringList accounts = QStringList{Text("全部账户")} + ManyAccounts();
    const auto firstShown = [&] {
        return stand.list->viewport()->rect().contains(stand.list->visualItemRect(stand.list->item(0)));
    };
    struct Case {
        const char* name;
        std::function<void()> open;
    };
    const Case cases[] = {
        {"under a box", [&] { stand.list->OpenUnder(13, accounts, stand.box("Text25(0)")); }},
        {"under a cell",
         [&] {
             GridStandIn* grid = stand.grid("MS20");
             grid->setCurrentCell(1, 1);
             stand.list->OpenUnder(5, accounts, grid->viewport());
         }},
        {"filled and shown as it is held",
         [&] {
             stand.list->Fill(accounts);
             stand.list->ShowHeldUnder(10, stand.box("Text32(2)"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        stand.list->OpenUnder(13, accounts, stand.box("Text25(0)"));
        stand.list->scrollToBottom();
        ASSERT_FALSE(firstShown());
        stand.clickEntry(stand.list->count() - 1);
        c.open();
        EXPECT_EQ(stand.list->verticalScrollBar()->value(), 0);
        EXPECT_TRUE(firstShown());
    }
}

TEST(PopupChoiceList, AGridChoiceGoesToTheCellThatOpenedTheList) {
    PopupStandIn stand;
    stand.activate();
    GridStandIn* grid = stand.grid("MS20");
    grid->setCurrentCell(3, 2);
    stand.list->OpenUnder(5, stand.Accounts, grid->viewport());
    grid->setCurrentCell(0, 0);
    stand.list->ApplyPopupChoice(1);
    EXPECT_EQ(stand.filled(), (std::map<QString, QString>{{QStringLiteral("MS20 3,2"), Text("工商银行")}}));
}

TEST(PopupChoiceList, AModesOwnStepRunsOnceItsBoxHoldsTheChoice) {
    PopupStandIn stand;
    stand.activate();
    // As the font list does: the box takes the focus from the list while the choice is made.
    QLineEdit* font = stand.box("Text35(1)");
    QStringList seen;
    stand.form.ListMode.RegisterBox(1, font, [&] {
        seen << font->text();
        font->setFocus();
    });
    stand.list->Fill({Text("宋体"), Text("黑体")});
    stand.list->ShowHeldUnder(1, font, PopupChoiceList::Width::OfEntries);
    stand.clickEntry(1);
    EXPECT_EQ(seen, QStringList{Text("黑体")});
    EXPECT_TRUE(font->hasFocus());
    EXPECT_TRUE(stand.list->isHidden());

    // A box that is gone gets nothing and its step does not run.
    delete font;
    stand.boxes.erase(QStringLiteral("Text35(1)"));
    stand.list->ShowHeldUnder(1, stand.box("Text8"));
    stand.clickEntry(0);
    EXPECT_EQ(seen, QStringList{Text("黑体")});
    EXPECT_TRUE(stand.filled().empty());
}

// Enter chooses the entry selected, Esc closes the list choosing nothing; either way the keyboard goes
// back to the box the list was opened under, never to whichever control comes next.
TEST(PopupChoiceList, ArrowKeysOnlyMoveTheSelectionEnterChoosesAndEscClosesHandingTheKeyboardBack) {
    struct Case {
        const char* what;
        Qt::Key key;
        const char* chosen;
    };
    for (const Case& c : {Case{"Enter", Qt::Key_Return, "工商银行"}, Case{"Esc", Qt::Key_Escape, ""}}) {
        SCOPED_TRACE(c.what);
        PopupStandIn stand;
        stand.activate();
        stand.clickAccountArrow();
        stand.list->setCurrentRow(0);
        QTest::keyClick(stand.list, Qt::Key_Down);
        EXPECT_TRUE(stand.list->isVisible());
        EXPECT_TRUE(stand.filled().empty());
        EXPECT_EQ(stand.form.PickerOpenFlags.Get(3), 1);
        QTest::keyClick(stand.window.windowHandle(), c.key);
        EXPECT_EQ(stand.box("Text10")->text(), Text(c.chosen));
        EXPECT_TRUE(stand.list->isHidden());
        EXPECT_EQ(stand.window.focusWidget(), stand.box("Text10"));
        if (c.key == Qt::Key_Return) {
            EXPECT_TRUE(AllFlagsClear(stand.form.PickerOpenFlags));
        }
    }
}

TEST(PopupChoiceList, ShowsOverThePageUnderItsBox) {
    PopupStandIn stand;
    stand.activate();
    stand.box("Text8")->setText(Text("爸爸"));
    // A page built after the list lies over it until the list is opened.
    stand.list->lower();
    stand.clickPayerArrow();
    stand.list->setCurrentRow(1);
    // The list covers the box under the payer box: what the user sees there is the list.
    QLineEdit* below = stand.box("Text10");
    const QPoint onBelow = below->mapTo(&stand.window, below->rect().center());
    ASSERT_TRUE(stand.list->geometry().contains(onBelow));
    EXPECT_EQ(stand.window.childAt(onBelow), stand.list->viewport());
    render(stand.window, QStringLiteral("popup-list-under-payer.png"));
}

TEST(PopupChoiceList, StaysOpenWhileAnotherWindowHasTheActivation) {
    PopupStandIn stand;
    stand.activate();
    stand.clickPayerArrow();
    QWidget other;
    other.setGeometry(1300, 100, 200, 200);
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    EXPECT_TRUE(stand.list->isVisible());
    stand.activate();
    EXPECT_TRUE(stand.list->hasFocus());
    stand.clickEntry(0);
    EXPECT_EQ(stand.box("Text8")->text(), Text("爸爸"));
}
