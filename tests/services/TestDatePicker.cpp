#include "platform/CaptionLabel.h"
#include "platform/ImageControl.h"
#include "platform/TitleBar.h"
#include "platform/Twips.h"
#include "services/DateButtons.h"
#include "services/DatePicker.h"
#include "services/DatePickerDialog.h"
#include "services/DatePickerTargets.h"
#include "services/GridStandIn.h"
#include "services/HoverLeaveReset.h"
#include "services/PickerFlags.h"
#include "services/SharedForm.h"
#include "support/Rendering.h"
#include "support/TestProgramFolder.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const QColor Yellow(255, 255, 0);
const QColor Blue(0, 0, 255);
const QColor White(255, 255, 255);

QString Text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

void ClickCell(DatePicker& picker, int index) {
    ASSERT_TRUE(picker.IsLoaded());
    QTest::mouseClick(picker.window()->Label3[index], Qt::LeftButton);
}

void Step(DatePicker& picker, int months) {
    ASSERT_TRUE(picker.IsLoaded());
    for (int step = 0; step < std::abs(months); ++step)
        QTest::mouseClick(months > 0 ? picker.window()->Command1 : picker.window()->Command2, Qt::LeftButton);
}

// Everything the day cells and the month caption show, to compare two openings.
QStringList Shown(const DatePickerDialog& window) {
    QStringList shown{window.Label1->text(), window.windowTitle()};
    for (const CaptionLabel* cell : window.Label3)
        shown << QStringLiteral("%1 %2 %3")
                     .arg(cell->text(), cell->palette().color(QPalette::WindowText).name(),
                          cell->palette().color(QPalette::Window).name());
    return shown;
}

// The bottom-left corner of a widget in twips from the main window's top-left corner, summed container by
// container, as the picker is to be placed.
QPoint BottomLeftInTwips(const QWidget* widget) {
    QPoint sum(0, TwipsGeometry(widget).height());
    for (; !widget->isWindow(); widget = widget->parentWidget())
        sum += TwipsGeometry(widget).topLeft();
    return sum;
}

// There on the screen, moved left as far as the picker must to end inside the screen: a main window
// moved towards the screen's right edge has boxes the picker would run off it under.
QPoint ScreenPositionUnder(const QWidget& mainWindow, const QWidget* anchor, const QWidget& picker) {
    const QPoint twips = BottomLeftInTwips(anchor);
    const QPoint under =
        mainWindow.geometry().topLeft() + QPoint(PixelsFromTwips(twips.x()), PixelsFromTwips(twips.y()));
    const QRect screen = mainWindow.screen()->availableGeometry();
    return {std::min(under.x(), screen.right() + 1 - picker.width()), under.y()};
}

// A frameless main window with the report query frames whose date buttons open the picker: page box, tab
// view and query frame, each box lying over a small frame of its own that holds the box's date button.
class MainWindowStandIn {
public:
    MainWindowStandIn() : window(nullptr, Qt::FramelessWindowHint) {
        window.setGeometry(150, 90, 1040, 690);
        auto* page = new QWidget(&window);
        PlaceInTwips(page, 360, 1680, 13755, 6855);
        auto* tab = new QWidget(page);
        PlaceInTwips(tab, 30, 45, 13500, 6600);
        auto* query = new QWidget(tab);
        PlaceInTwips(query, 120, 150, 13200, 1500);
        for (int button = 0; button < 8; ++button) {
            frames[button] = new QWidget(query);
            PlaceInTwips(frames[button], 150 + 1620 * button, 105 + 60 * button, 1500, 330);
            boxes[button] = new QLineEdit(frames[button]->parentWidget());
            PlaceInTwips(boxes[button], 165 + 1620 * button, 120 + 60 * button, 1230, 270);
            buttons[button] = new ImageControl(button, frames[button]);
            PlaceInTwips(buttons[button], 1230, 45, 240, 240);
        }
        window.show();
    }

    // What each page does with its date buttons: one registration with the box each serves.
    void registerButtons() {
        for (int button = 0; button < 8; ++button)
            dates.Register(buttons[button], boxes[button]);
    }
    void click(int button) { QTest::mouseClick(buttons[button], Qt::LeftButton); }

    QStringList texts() const {
        QStringList result;
        for (const QLineEdit* box : boxes)
            result << box->text();
        return result;
    }

    QWidget window;
    QWidget* frames[8];
    QLineEdit* boxes[8];
    ImageControl* buttons[8];
    SharedForm form{&window};
    DatePickerTargets& targets = form.DatePickerTarget;
    PickerOpenFlagSet& flags = form.PickerOpenFlags;
    DatePicker& picker = form.Picker;
    DateButtons& dates = form.Dates;
    ControlArray<ImageControl>& Image8 = form.Image8;
};

class DatePickerTest : public ::testing::Test {
protected:
    void TearDown() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    PickerOpenFlagSet flags;
    FrozenClock clock{QDateTime(QDate(2011, 12, 27), QTime(10, 0))};
};

using DatePickerWindow = DatePickerTest;
using DatePickerTarget = DatePickerTest;

} // namespace

// Its title bar and close box are its own, so that it shows and closes the same with or without a
// window manager.
TEST_F(DatePickerWindow, IsASmallToolWindowWithItsOwnTitleBarAndCloseBox) {
    DatePickerDialog window(flags);
    const Qt::WindowFlags flags = window.windowFlags();
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Tool);
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    const TitleBar* bar = window.findChild<TitleBar*>();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->mapTo(&window, QPoint()).y(), 1);
    EXPECT_TRUE(bar->CloseBox->hasFace());
    EXPECT_EQ(window.Label3[0]->parentWidget()->size(), QSize(PixelsFromTwips(3345), PixelsFromTwips(2385)));
    EXPECT_GT(window.Label3[0]->parentWidget()->mapTo(&window, QPoint()).y(), bar->geometry().bottom());
    EXPECT_EQ(window.palette().color(QPalette::Window), White);
    EXPECT_EQ(window.Label2->text(), Text(" 日  一  二 三  四 五  六"));
    EXPECT_EQ(window.Command2->text(), QStringLiteral("<"));
    EXPECT_EQ(window.Command1->text(), QStringLiteral(">"));
    ASSERT_EQ(window.Label3.size(), 42);
    EXPECT_EQ(TwipsGeometry(window.Label3[0]), QRect(480, 840, 255, 255));
    EXPECT_EQ(TwipsGeometry(window.Label3[41]), QRect(480 + 360 * 6, 840 + 240 * 5, 255, 255));
}

TEST_F(DatePickerWindow, ShowsTheMonthAndStepsWithItsButtons) {
    DatePickerDialog window(flags);
    window.show();
    EXPECT_EQ(window.windowTitle(), Text(" 当前日期 2011\\12\\27"));
    const TitleBar* bar = window.findChild<TitleBar*>();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->Title->text(), window.windowTitle());
    EXPECT_LE(bar->Title->sizeHint().width(), bar->Title->width());
    EXPECT_EQ(window.Label1->text(), Text("2011 年 12月"));
    const QColor text = window.palette().color(QPalette::WindowText);
    struct Cell {
        int index;
        const char* caption;
        QColor colour, background;
    };
    auto expectCells = [&](std::initializer_list<Cell> cells) {
        for (const Cell& c : cells) {
            const CaptionLabel* label = window.Label3[c.index];
            EXPECT_EQ(label->text(), Text(c.caption)) << c.index;
            if (*c.caption) {
                EXPECT_EQ(label->palette().color(QPalette::WindowText), c.colour) << c.index;
            }
            EXPECT_EQ(label->palette().color(QPalette::Window), c.background) << c.index;
        }
    };
    expectCells({{0, "27", Yellow, White},
                 {3, "30", Yellow, White},
                 {4, "1", text, White},
                 {30, "27", White, Blue},
                 {34, "31", text, White},
                 {35, "", text, White}});

    QTest::mouseClick(window.Command1, Qt::LeftButton);
    EXPECT_EQ(window.Label1->text(), Text("2012 年 1月 "));
    // January 2012 begins on a Sunday and ends on a Tuesday: its row runs on into February.
    expectCells({{0, "1", text, White},
                 {26, "27", White, Blue},
                 {30, "31", text, White},
                 {31, "1", Yellow, White},
                 {34, "4", Yellow, White},
                 {35, "", text, White}});

    QTest::mouseClick(window.Command2, Qt::LeftButton);
    QTest::mouseClick(window.Command2, Qt::LeftButton);
    EXPECT_EQ(window.Label1->text(), Text("2011 年 11月 "));
    expectCells({{0, "30", Yellow, White},
                 {1, "31", Yellow, White},
                 {2, "1", text, White},
                 {28, "27", White, Blue},
                 {31, "30", text, White},
                 {32, "1", Yellow, White}});
    EXPECT_EQ(window.windowTitle(), Text(" 当前日期 2011\\12\\27"));
}

TEST_F(DatePickerWindow, DayNumbersAndWeekdaysStandWholeInTheirColumns) {
    struct Case {
        QDate today;
        int steps;
        const char* file;
    };
    for (const Case& c : {Case{QDate(2011, 12, 27), 0, "date-picker-2011-12.png"},
                          Case{QDate(2011, 10, 31), 0, "date-picker-2011-10.png"},
                          Case{QDate(2015, 2, 14), 0, "date-picker-2015-02.png"},
                          Case{QDate(2012, 3, 31), -1, "date-picker-2012-02-stepped.png"}}) {
        SCOPED_TRACE(c.file);
        FrozenClock today(QDateTime(c.today, QTime(10, 0)));
        DatePickerDialog window(flags);
        for (int step = 0; step < -c.steps; ++step)
            window.ShowPreviousMonth();
        window.show();
        render(window, QString::fromLatin1(c.file));

        for (const CaptionLabel* cell : window.Label3) {
            if (cell->text().isEmpty()) continue;
            // A number cut off by its cell would run up to the cell's edge.
            const QImage image = const_cast<CaptionLabel*>(cell)->grab().toImage();
            const QRgb ground = cell->palette().color(QPalette::Window).rgb();
            QRect ink;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (image.pixel(x, y) != ground) ink |= QRect(x, y, 1, 1);
            ASSERT_FALSE(ink.isEmpty()) << cell->index();
            EXPECT_TRUE(image.rect().adjusted(1, 1, -1, -1).contains(ink)) << cell->index();
        }

        // Each weekday of the header stands over its column.
        const QImage header = window.Label2->grab().toImage();
        QList<int> inkedColumns;
        for (int x = 0; x < header.width(); ++x)
            for (int y = 0; y < header.height(); ++y)
                if (qGray(header.pixel(x, y)) < 200) {
                    inkedColumns << x;
                    break;
                }
        // The strokes of one ideograph lie at most a few pixels apart.
        QList<QPair<int, int>> glyphs;
        for (const int x : inkedColumns)
            if (glyphs.isEmpty() || x - glyphs.last().second > 3)
                glyphs.append({x, x});
            else
                glyphs.last().second = x;
        ASSERT_EQ(glyphs.size(), 7);
        for (int column = 0; column < 7; ++column) {
            const int centre = window.Label2->x() + (glyphs[column].first + glyphs[column].second) / 2;
            // Within a quarter of the columns' pitch, well clear of the gap between two columns.
            EXPECT_LE(std::abs(centre - window.Label3[column]->geometry().center().x()), 6) << column;
        }
    }
}

TEST_F(DatePickerWindow, EveryUnloadClearsThePopupFlags) {
    MainWindowStandIn mainWindow;
    {
        DatePicker picker(mainWindow.targets, mainWindow.flags, &mainWindow.window);
        picker.ShowUnder(mainWindow.boxes[0]);
        SetAllFlags(mainWindow.flags);
        ASSERT_TRUE(picker.window()->close()); // the close box
        EXPECT_TRUE(AllFlagsClear(mainWindow.flags));
        EXPECT_FALSE(picker.IsLoaded());

        picker.ShowUnder(mainWindow.boxes[0]);
        SetAllFlags(mainWindow.flags);
        picker.Hide();
        EXPECT_TRUE(picker.IsLoaded());
        EXPECT_EQ(mainWindow.flags.Get(17), 1);
        picker.Unload(); // the main window taking the focus
        EXPECT_TRUE(AllFlagsClear(mainWindow.flags));
        EXPECT_FALSE(picker.IsLoaded());

        picker.Load();
        SetAllFlags(mainWindow.flags);
    } // the main window unloading
    EXPECT_TRUE(AllFlagsClear(mainWindow.flags));
}

// On the screen the picker keeps the pop-up list's rule: under its anchor where the screen has room
// for it, else above it; where it fits neither way, on the side with more room, moved as far as it must
// to stand whole on the screen, and under the anchor where the room is the same either way.
TEST_F(DatePickerWindow, OpensUnderItsAnchorElseAboveElseOnTheSideWithMoreRoom) {
    MainWindowStandIn mainWindow;
    DatePicker& picker = mainWindow.picker;
    picker.Load();
    const int height = picker.window()->frameGeometry().height();
    const QRect screen = mainWindow.window.screen()->availableGeometry();
    ASSERT_GT(screen.height(), 2 * height + 20);
    const int screenBottom = screen.top() + screen.height();
    // The anchor stands on the screen as a window of its own, as tall as each case leaves it.
    QWidget anchor(nullptr, Qt::FramelessWindowHint);
    anchor.show();

    enum class Place { UnderIt, AboveIt, FootOfTheScreen, TopOfTheScreen };
    struct Case {
        const char* name;
        int roomAbove;
        int roomBelow;
        Place place;
    };
    const Case cases[] = {
        {"under, with room to spare", 10, height + 10, Place::UnderIt},
        {"under, to the last pixel", 10, height, Place::UnderIt},
        {"above, where under is a pixel short", height + 10, height - 1, Place::AboveIt},
        {"neither, more room under", height / 2 - 1, height / 2 + 1, Place::FootOfTheScreen},
        {"neither, more room above", height / 2 + 1, height / 2 - 1, Place::TopOfTheScreen},
        {"neither, as much room under as above", height / 2, height / 2, Place::FootOfTheScreen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        anchor.setGeometry(screen.left() + 100, screen.top() + c.roomAbove, 120,
                           screen.height() - c.roomAbove - c.roomBelow);
        picker.ShowUnder(&anchor);
        const int expectedTop = c.place == Place::UnderIt           ? screenBottom - c.roomBelow
                                : c.place == Place::AboveIt         ? screen.top() + c.roomAbove - height
                                : c.place == Place::FootOfTheScreen ? screenBottom - height
                                                                    : screen.top();
        EXPECT_EQ(picker.window()->frameGeometry().topLeft(), QPoint(screen.left() + 100, expectedTop));
        EXPECT_TRUE(screen.contains(picker.window()->frameGeometry()));
    }
}

TEST_F(DatePickerTarget, ADayClickWritesTheDateItShowsIntoTheBoxAndCloses) {
    struct Case {
        QDate today;
        int button, steps, index;
        const char* written;
    };
    const Case cases[] = {
        {QDate(2011, 12, 27), 0, 3, 8, "2012-3-5"},    // March 2012
        {QDate(2011, 12, 27), 2, 0, 34, "2011-12-31"}, // for code 21
        {QDate(2011, 12, 27), 1, 0, 0, "2011-11-27"},  // a yellow day of November
        {QDate(2012, 12, 3), 6, 0, 41, "2013-1-5"},    // a yellow day of the next year
        {QDate(2012, 2, 7), 4, -1, 34, "2012-2-4"},    // January 2012's last row running into February
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written);
        FrozenClock today(QDateTime(c.today, QTime(10, 0)));
        MainWindowStandIn mainWindow;
        mainWindow.registerButtons();
        DatePicker& picker = mainWindow.picker;
        mainWindow.click(c.button);
        Step(picker, c.steps);
        SetAllFlags(mainWindow.flags);
        const QPointer<DatePickerDialog> window = picker.window();

        ClickCell(picker, c.index);

        QStringList expected(8, QString());
        expected[c.button] = Text(c.written);
        EXPECT_EQ(mainWindow.texts(), expected);
        EXPECT_TRUE(AllFlagsClear(mainWindow.flags));
        EXPECT_FALSE(picker.IsLoaded());
        EXPECT_TRUE(window.isNull() || !window->isVisible());
    }
}

TEST_F(DatePickerTarget, AGridTargetGetsTheDateInTheCellThatOpenedThePicker) {
    MainWindowStandIn mainWindow;
    auto* grid = new GridStandIn(&mainWindow.window);
    PlaceInTwips(grid, 600, 2400, 9000, 3000);
    grid->show();
    mainWindow.targets.RegisterGrid(3, grid);
    DatePicker picker(mainWindow.targets, mainWindow.flags, &mainWindow.window);

    grid->setCurrentCell(2, 4);
    mainWindow.targets.Set(3);
    const QRect cell(240, 60, 90, 20);
    picker.ShowUnder(grid, cell);
    EXPECT_EQ(picker.window()->pos(),
              mainWindow.window.geometry().topLeft() + grid->mapTo(&mainWindow.window, QPoint(240, 80)));
    // The user moves on in the grid while the picker stays open.
    grid->setCurrentCell(0, 1);
    Step(picker, 1);
    ClickCell(picker, 4); // 5 January 2012

    EXPECT_EQ(grid->filledCells(), QStringList{QStringLiteral("2,4 2012-1-5")});
    EXPECT_FALSE(picker.IsLoaded());

    // A grid that is gone takes nothing.
    delete grid;
    mainWindow.targets.Set(3);
    picker.ShowUnder(mainWindow.boxes[0]);
    ClickCell(picker, 4);
    EXPECT_FALSE(picker.IsLoaded());
    EXPECT_EQ(mainWindow.targets.Grid(3), nullptr);
}

TEST_F(DatePickerTarget, CodesWithoutATargetWriteNothingAndClose) {
    MainWindowStandIn mainWindow;
    mainWindow.registerButtons();
    DatePicker& picker = mainWindow.picker;
    // 0 and 25 name no control; 5 names a grid whose page isn't built.
    for (const qint16 code : {qint16(0), qint16(25), qint16(5), qint16(-1)}) {
        mainWindow.targets.Set(code);
        picker.ShowUnder(mainWindow.boxes[0]);
        SetAllFlags(mainWindow.flags);
        ClickCell(picker, 10);
        EXPECT_EQ(mainWindow.texts(), QStringList(8, QString())) << code;
        EXPECT_TRUE(AllFlagsClear(mainWindow.flags)) << code;
        EXPECT_FALSE(picker.IsLoaded()) << code;
    }
}

TEST_F(DatePickerTarget, ABlankCellWritesNothingAndKeepsThePickerOpen) {
    MainWindowStandIn mainWindow;
    mainWindow.registerButtons();
    DatePicker& picker = mainWindow.picker;
    mainWindow.click(0);
    mainWindow.flags.Set(0, 1);
    const QStringList before = Shown(*picker.window());

    for (const int index : {35, 41}) // December 2011's sixth row
        ClickCell(picker, index);

    EXPECT_EQ(mainWindow.texts(), QStringList(8, QString()));
    ASSERT_TRUE(picker.IsLoaded());
    EXPECT_TRUE(picker.window()->isVisible());
    EXPECT_EQ(Shown(*picker.window()), before);
    EXPECT_EQ(mainWindow.flags.Get(0), 1);
    ClickCell(picker, 34);
    EXPECT_EQ(mainWindow.boxes[0]->text(), QStringLiteral("2011-12-31"));
}

TEST_F(DatePickerTarget, ReopeningAfterSteppingShowsTheCurrentMonthAgain) {
    MainWindowStandIn mainWindow;
    mainWindow.registerButtons();
    DatePicker& picker = mainWindow.picker;
    mainWindow.click(0);
    const QStringList first = Shown(*picker.window());
    Step(picker, 5);
    ClickCell(picker, 20);
    EXPECT_EQ(mainWindow.boxes[0]->text(), QStringLiteral("2012-5-19"));

    mainWindow.click(4); // loads, as nothing is loaded
    EXPECT_EQ(Shown(*picker.window()), first);
    Step(picker, -13);
    ClickCell(picker, 3);
    EXPECT_EQ(mainWindow.boxes[4]->text(), QStringLiteral("2010-11-3"));

    picker.ShowUnder(mainWindow.boxes[2]);
    EXPECT_EQ(Shown(*picker.window()), first);
}

TEST_F(DatePickerTarget, DateButtonsReloadOrKeepTheMonthAndPlaceThePickerUnderTheirAnchor) {
    MainWindowStandIn mainWindow;
    mainWindow.registerButtons();
    DatePicker& picker = mainWindow.picker;

    mainWindow.click(0);
    ASSERT_TRUE(picker.IsLoaded());
    EXPECT_EQ(mainWindow.targets.Code(), 19);
    EXPECT_TRUE(picker.window()->isVisible());
    EXPECT_EQ(picker.window()->pos(),
              ScreenPositionUnder(mainWindow.window, mainWindow.boxes[0], *picker.window()));
    EXPECT_EQ(picker.window()->Label1->text(), Text("2011 年 12月"));

    // A reloading button brings the current month back even while the picker shows another.
    Step(picker, 2);
    SetAllFlags(mainWindow.flags);
    const QPointer<DatePickerDialog> stepped = picker.window();
    mainWindow.click(1);
    EXPECT_EQ(mainWindow.targets.Code(), 20);
    EXPECT_NE(picker.window(), stepped.data());
    EXPECT_EQ(picker.window()->Label1->text(), Text("2011 年 12月"));
    EXPECT_TRUE(AllFlagsClear(mainWindow.flags));
    EXPECT_EQ(picker.window()->pos(),
              ScreenPositionUnder(mainWindow.window, mainWindow.boxes[1], *picker.window()));

    // The export's buttons keep the month on display and the flags.
    Step(picker, 1);
    mainWindow.flags.Set(12, 1);
    const DatePickerDialog* kept = picker.window();
    mainWindow.click(4);
    EXPECT_EQ(mainWindow.targets.Code(), 13);
    EXPECT_EQ(picker.window(), kept);
    EXPECT_EQ(picker.window()->Label1->text(), Text("2012 年 1月 "));
    EXPECT_EQ(mainWindow.flags.Get(12), 1);
    EXPECT_EQ(picker.window()->pos(),
              ScreenPositionUnder(mainWindow.window, mainWindow.boxes[4], *picker.window()));
    mainWindow.click(5);
    EXPECT_EQ(mainWindow.targets.Code(), 14);
    EXPECT_EQ(picker.window(), kept);

    // The category report's buttons place it under the frame drawn around the box.
    mainWindow.click(6);
    EXPECT_EQ(mainWindow.targets.Code(), 23);
    EXPECT_EQ(picker.window()->pos(),
              ScreenPositionUnder(mainWindow.window, mainWindow.frames[6], *picker.window()));
    EXPECT_NE(picker.window()->pos(),
              ScreenPositionUnder(mainWindow.window, mainWindow.boxes[6], *picker.window()));

    // Wherever the main window has been moved to.
    mainWindow.window.move(400, 20);
    for (const int button : {2, 3, 7}) {
        mainWindow.click(button);
        QWidget* anchor = button == 7 ? mainWindow.frames[7] : mainWindow.boxes[button];
        EXPECT_EQ(picker.window()->pos(), ScreenPositionUnder(mainWindow.window, anchor, *picker.window()))
            << button;
    }
}

TEST_F(DatePickerTarget, DateButtonsWithoutTheirPageOrOutsideTheTableDoNothing) {
    MainWindowStandIn mainWindow;
    DatePicker& picker = mainWindow.picker;
    mainWindow.targets.Set(7);
    mainWindow.flags.Set(0, 1);
    // 10 and 11 are the legend pictures of the plan tabs.
    for (const int button : {-1, 8, 10, 11, 100000, 0, 4, 6})
        mainWindow.dates.OpenDatePickerForBox(button);
    // Buttons that no page has registered have no click.
    for (const int button : {0, 4, 6})
        mainWindow.click(button);
    EXPECT_FALSE(picker.IsLoaded());
    EXPECT_EQ(mainWindow.targets.Code(), 7);
    EXPECT_EQ(mainWindow.flags.Get(0), 1);

    // A page that is gone takes its boxes with it.
    mainWindow.registerButtons();
    delete mainWindow.boxes[1];
    mainWindow.click(1);
    EXPECT_FALSE(picker.IsLoaded());
    EXPECT_EQ(mainWindow.targets.Code(), 7);

    // A picker already open for another box stays where it is.
    mainWindow.click(2);
    const QPoint shownAt = picker.window()->pos();
    mainWindow.dates.OpenDatePickerForBox(9);
    EXPECT_EQ(picker.window()->pos(), shownAt);
    EXPECT_EQ(mainWindow.targets.Code(), 21);
}

TEST_F(DatePickerTarget, OneRegistrationGivesADateButtonItsFacesItsClickAndItsBox) {
    MainWindowStandIn mainWindow;
    ImageControl* button = mainWindow.buttons[3];
    mainWindow.dates.Register(button, mainWindow.boxes[3]);
    EXPECT_EQ(mainWindow.Image8[3], button);

    QTest::mouseMove(button);
    EXPECT_EQ(button->faceName(), QStringLiteral("arrow2.dll"));
    QTest::mousePress(button, Qt::LeftButton);
    EXPECT_EQ(button->faceName(), QStringLiteral("arrow1.dll"));
    QTest::mouseRelease(button, Qt::LeftButton);
    EXPECT_EQ(button->faceName(), QStringLiteral("arrow.dll"));
    ASSERT_TRUE(mainWindow.picker.IsLoaded());
    EXPECT_EQ(mainWindow.targets.Code(), 22);
    EXPECT_EQ(mainWindow.picker.window()->pos(),
              ScreenPositionUnder(mainWindow.window, mainWindow.boxes[3], *mainWindow.picker.window()));
    ClickCell(mainWindow.picker, 34);
    EXPECT_EQ(mainWindow.texts()[3], QStringLiteral("2011-12-31"));

    // A button without its box, or a picture that is no date button, is not taken half-wired.
    mainWindow.picker.Unload();
    mainWindow.dates.Register(mainWindow.buttons[5], nullptr);
    auto* stray = new ImageControl(9, mainWindow.frames[5]);
    mainWindow.dates.Register(stray, mainWindow.boxes[5]);
    for (ImageControl* picture : {mainWindow.buttons[5], stray}) {
        QTest::mouseMove(picture);
        QTest::mouseClick(picture, Qt::LeftButton);
        EXPECT_FALSE(picture->hasFace());
        EXPECT_TRUE(picture->faceName().isEmpty());
    }
    EXPECT_FALSE(mainWindow.picker.IsLoaded());
    EXPECT_EQ(mainWindow.Image8.indexes(), QList<int>{3});
    EXPECT_EQ(mainWindow.targets.Box(14), nullptr);

    // The plan legends join the array with neither a face nor a click.
    auto* legend = new ImageControl(10, &mainWindow.window);
    legend->setFace(QStringLiteral("iplane.dll"));
    mainWindow.dates.AddLegend(legend);
    QTest::mouseMove(legend);
    QTest::mouseClick(legend, Qt::LeftButton);
    EXPECT_EQ(legend->faceName(), QStringLiteral("iplane.dll"));
    EXPECT_FALSE(mainWindow.picker.IsLoaded());
    EXPECT_EQ(mainWindow.Image8.indexes(), (QList<int>{3, 10}));
}
