/*
 * Bars are built from declarative designs over a shared program form, inside a shown window. The
 * tests check each built control, frame, boxes with their picker buttons, labels, option pair and
 * query button, against pixels converted from the design's twips. ReportPage plays the page that
 * owns the bar: it counts query runs and records which arrow callbacks fired. The tests drive the
 * controls with real mouse clicks and moves. They then go through the form's shared date picker
 * target, list mode and control arrays to confirm that every control sits under the index and code
 * its design gives.
 */
#include "platform/CaptionLabel.h"
#include "platform/ImageControl.h"
#include "platform/ProgramFonts.h"
#include "platform/Twips.h"
#include "services/ReportQueryBar.h"
#include "support/PrintQString.h"
#include "support/ProgramForm.h"
#include "support/TableRows.h"
#include "support/TestProgramFolder.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The page a bar's button belongs to, counting its runs, and what its arrows opened.
struct ReportPage {
    // Bound as the run of each command row below, so every click on a query button or its caption
    // adds one.
    void query() { ++queries; }

    int queries = 0;
    // Names appended by the arrow callbacks the second test hands to its design.
    QStringList opened;
};

// picture indexes form.Image6 and caption indexes the captions array; both places are in twips.
// The two rows share their places and differ in picture, caption and text.
const CommandButtonRow<ReportPage> DebtRefresh = {.family = CommandFamily::Image6,
                                                  .picture = 32,
                                                  .caption = 41,
                                                  .text = "刷新",
                                                  .picturePlace = {7830, 150, 870, 375},
                                                  .captionPlace = {8100, 240, 435, 225},
                                                  .states = {},
                                                  .run = &ReportPage::query};
const CommandButtonRow<ReportPage> AccountQuery = {.family = CommandFamily::Image6,
                                                   .picture = 19,
                                                   .caption = 34,
                                                   .text = "查询",
                                                   .picturePlace = {7830, 150, 870, 375},
                                                   .captionPlace = {8100, 240, 435, 225},
                                                   .states = {},
                                                   .run = &ReportPage::query};

// Bars built into a shown view over the program's shared form, on a program folder with the artwork.
class ReportQueryBarTest : public ::testing::Test {
public:
    // The artwork is added before any bar is built. The window is shown first so the bars built
    // later become part of a visible view that mouse events reach.
    ReportQueryBarTest() {
        folder.addArtwork();
        window.resize(900, 200);
        window.show();
    }

    // A frame created under an already shown window stays hidden until shown, so build shows it
    // before handing the bar back.
    ReportQueryBar build(const ReportQueryBarDesign& design) {
        ReportQueryBar bar(form, &window, design);
        bar.Frame->show();
        return bar;
    }

    // A move over the bar's bare background, where no control lies.
    static void moveOverBackground(QWidget* bar) {
        // A point three pixels in from the bar's bottom-right corner, which neither design covers
        // with a control. The event is sent straight to the bar, with no real cursor move.
        const QPointF at(bar->width() - 3, bar->height() - 3);
        QMouseEvent move(QEvent::MouseMove, at, bar->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(bar, &move);
    }

    TestProgramFolder folder;
    QWidget window;
    ProgramForm form{&window};
    // The caption array the first design hands to the bar. The second design hands none, so this
    // array stays empty there.
    ControlArray<CaptionLabel> Label24;
    ReportPage page;
};

// Each of x, y, width and height is converted on its own, so the expected rectangle matches a
// control placed from the same twips values.
QRect pixels(const QRect& twips) {
    return {PixelsFromTwips(twips.x()), PixelsFromTwips(twips.y()), PixelsFromTwips(twips.width()),
            PixelsFromTwips(twips.height())};
}

// The box lies in the bar over its frame, and the button in the frame at its right end, with the normal
// arrow face.
void expectPickerBox(QWidget* bar, QGroupBox* frame, QLineEdit* box, ImageControl* button,
                     const PickerBoxPlace& at, const char* buttonArray) {
    SCOPED_TRACE(at.box);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->objectName(), QString::fromLatin1(at.box));
    EXPECT_EQ(box->parentWidget(), bar);
    EXPECT_EQ(box->geometry(), pixels(at.boxTwips));
    EXPECT_EQ(box->font(), ProgramFont(QStringLiteral("宋体"), 9));
    EXPECT_FALSE(box->hasFrame());
    EXPECT_EQ(frame->objectName(), QStringLiteral("Frame1(%1)").arg(at.frame));
    EXPECT_EQ(frame->parentWidget(), bar);
    EXPECT_EQ(frame->geometry(), pixels(at.frameTwips));
    EXPECT_GT(bar->children().indexOf(box), bar->children().indexOf(frame)) << "the box lies under its frame";
    EXPECT_EQ(button->objectName(), QStringLiteral("%1(%2)").arg(QLatin1String(buttonArray)).arg(at.button));
    EXPECT_EQ(button->parentWidget(), frame);
    // The button is always 240 twips square; only its top-left corner comes from the design.
    EXPECT_EQ(button->geometry(), pixels({at.buttonTwips.x(), at.buttonTwips.y(), 240, 240}));
    EXPECT_EQ(button->faceName(), u("arrow.dll"));
}

void expectOption(QRadioButton* option, const ReportOption& wanted, QWidget* bar) {
    ASSERT_NE(option, nullptr);
    EXPECT_EQ(option->objectName(), QString::fromLatin1(wanted.name));
    EXPECT_EQ(option->text(), QString::fromUtf8(wanted.caption));
    EXPECT_EQ(option->parentWidget(), bar);
    EXPECT_EQ(option->geometry(), pixels(wanted.place));
    EXPECT_EQ(option->font(), ProgramFont(QStringLiteral("宋体"), 9));
}

// The bar puts the button's face back when the mouse has left it, and the button runs the page's query
// once per click on its picture or its caption.
void expectQueryButton(ReportQueryBarTest& test, const ReportQueryBar& bar,
                       const CommandButtonRow<ReportPage>& row) {
    ASSERT_NE(bar.QueryButton, nullptr);
    // The picture must sit in form.Image6 at the row's picture index, and the caption in the
    // captions array at its caption index.
    EXPECT_EQ(test.form.Image6[row.picture], bar.QueryButton);
    EXPECT_EQ(bar.QueryButton->parentWidget(), bar.Frame);
    EXPECT_EQ(bar.QueryButton->geometry(), pixels(row.picturePlace));
    EXPECT_EQ(test.Label24[row.caption], bar.QueryCaption);
    EXPECT_EQ(bar.QueryCaption->text(), QString::fromUtf8(row.text));
    EXPECT_EQ(bar.QueryCaption->geometry(), pixels(row.captionPlace));

    // Hovering gives the button its hover face. A move over the bar's background must bring back
    // the normal face, the reset the design's leaveReset asks for.
    QTest::mouseMove(bar.QueryButton, QPoint(5, 5));
    ASSERT_EQ(bar.QueryButton->faceName(), u("msmove.dll"));
    ReportQueryBarTest::moveOverBackground(bar.Frame);
    EXPECT_EQ(bar.QueryButton->faceName(), u("dq.dll"));

    // One click on the picture and one on the caption give two runs, so both lead to the same run
    // of the row.
    QTest::mouseClick(bar.QueryButton, Qt::LeftButton);
    QTest::mouseClick(bar.QueryCaption, Qt::LeftButton);
    EXPECT_EQ(test.page.queries, 2);
}

} // namespace

TEST_F(ReportQueryBarTest, DateButtonsOpenThePickerForTheirOwnBoxAndTheOptionsExcludeEachOther) {
    // Each picker place lists the box name, the box's twips, the frame index, the frame's twips,
    // the button index and the button's top-left within its frame. This design has no list and no
    // date arrows of its own.
    const ReportQueryBarDesign design{
        .frame = 30,
        .place = {4020, 120, 8985, 645},
        .leaveReset = {.buttons = LeaveReset::Buttons::Image6, .arrows = LeaveReset::Arrows::Image8},
        .fromDate = {"Text1(0)", {4560, 270, 975, 225}, 31, {4530, 150, 1395, 405}, 2, {1110, 120}},
        .toDate = {"Text1(1)", {6210, 270, 975, 225}, 32, {6180, 150, 1395, 405}, 3, {1110, 120}},
        .options = ReportOptionPair{.first = {"Option1(0)", "借入", {2130, 270, 855, 255}},
                                    .second = {"Option1(1)", "借出", {3180, 270, 855, 255}}},
        .command = BindCommandRow(DebtRefresh, page),
        .captions = &Label24,
        .labels = {{"Label1(0)", "从", {4200, 270, 255, 255}}, {"Label1(1)", "到", {5970, 300, 255, 255}}}};
    const ReportQueryBar bar = build(design);

    EXPECT_EQ(bar.Frame->objectName(), u("Frame1(30)"));
    EXPECT_EQ(bar.Frame->parentWidget(), &window);
    EXPECT_EQ(bar.Frame->geometry(), pixels(design.place));
    EXPECT_FALSE(bar.Frame->autoFillBackground());
    // The design gives no list, so neither its box nor its arrow is built.
    EXPECT_EQ(bar.ListBox, nullptr);
    EXPECT_EQ(bar.ListArrow, nullptr);
    expectPickerBox(bar.Frame, bar.FromDateFrame, bar.FromDateBox, bar.FromDateButton, design.fromDate,
                    "Image8");
    expectPickerBox(bar.Frame, bar.ToDateFrame, bar.ToDateBox, bar.ToDateButton, design.toDate, "Image8");

    // Each button is the member of the date buttons its index names, and its click sets its own code and
    // places the picker under its own box.
    struct DateCase {
        ImageControl* button;
        QLineEdit* box;
        int code;
    };
    for (const DateCase& c :
         {DateCase{bar.FromDateButton, bar.FromDateBox, 21}, DateCase{bar.ToDateButton, bar.ToDateBox, 22}}) {
        SCOPED_TRACE(c.box->objectName().toStdString());
        // The button's index is its slot in form.Image8, and the click must load the picker under
        // code 21 or 22, anchored on this box.
        EXPECT_EQ(form.Image8[c.button->index()], c.button);
        QTest::mouseClick(c.button, Qt::LeftButton);
        ASSERT_TRUE(form.Picker.IsLoaded());
        EXPECT_EQ(form.DatePickerTarget.Code(), c.code);
        EXPECT_EQ(form.DatePickerTarget.Anchor(c.code), c.box);
        // A successful write into the box proves the click registered it under the current code.
        // Clearing the box and unloading the picker lets the next case start from nothing.
        EXPECT_TRUE(form.DatePickerTarget.WritePickedDate(u("2026-12-9")));
        EXPECT_EQ(c.box->text(), u("2026-12-9"));
        c.box->clear();
        form.Picker.Unload();
    }

    // Labels are built in the order the design lists them, so index k matches the k-th design
    // entry.
    ASSERT_EQ(bar.Labels.size(), design.labels.size());
    for (size_t k = 0; k < bar.Labels.size(); ++k) {
        const QLabel* label = bar.Labels[k];
        const ReportCaption& wanted = design.labels[k];
        EXPECT_EQ(label->objectName(), QString::fromLatin1(wanted.name));
        EXPECT_EQ(label->text(), QString::fromUtf8(wanted.text));
        EXPECT_EQ(label->parentWidget(), bar.Frame);
        EXPECT_EQ(label->geometry(), pixels(wanted.place));
        EXPECT_EQ(label->font(), ProgramFont(QStringLiteral("宋体"), 9));
    }

    expectOption(bar.FirstOption, design.options->first, bar.Frame);
    expectOption(bar.SecondOption, design.options->second, bar.Frame);
    // The first option starts checked, and checking the second clears it: the pair excludes each
    // other.
    EXPECT_TRUE(bar.FirstOption->isChecked());
    QTest::mouseClick(bar.SecondOption, Qt::LeftButton);
    EXPECT_TRUE(bar.SecondOption->isChecked());
    EXPECT_FALSE(bar.FirstOption->isChecked());

    expectQueryButton(*this, bar, DebtRefresh);
}

TEST_F(ReportQueryBarTest, ArrowsRunTheirPagesPickersAndTheBoxesTakeThePicksOfTheirCodes) {
    // Each call gives back a callback that appends its own name to page.opened, so each arrow's
    // click can be told apart.
    const auto opens = [this](const char* what) { return [this, what] { page.opened << u(what); }; };
    const ReportQueryBarDesign design{
        .frame = 22,
        .place = {4020, 120, 8985, 585},
        .leaveReset = {.buttons = LeaveReset::Buttons::Image6, .arrows = LeaveReset::Arrows::Image1},
        .white = true,
        .list =
            ReportListBox{
                .place = {"Text25(0)", {450, 240, 1395, 240}, 19, {420, 120, 1695, 405}, 21, {1410, 120}},
                .mode = 13,
                .open = opens("list")},
        .fromDate = {"Text25(1)", {2430, 270, 1065, 195}, 20, {2400, 120, 1395, 405}, 22, {1110, 120}},
        .toDate = {"Text25(2)", {4140, 270, 1035, 195}, 21, {4110, 120, 1395, 405}, 23, {1110, 120}},
        .dateArrows =
            ReportDateArrows{
                .fromTarget = 15, .toTarget = 16, .openFrom = opens("from"), .openTo = opens("to")},
        .command = BindCommandRow(AccountQuery, page)};
    const ReportQueryBar bar = build(design);

    // white is set in this design, so the frame paints its own white background.
    EXPECT_TRUE(bar.Frame->autoFillBackground());
    EXPECT_EQ(bar.Frame->palette().color(QPalette::Window), QColor(255, 255, 255));
    EXPECT_EQ(bar.FirstOption, nullptr);
    EXPECT_EQ(bar.SecondOption, nullptr);
    // The design gives no options, so neither option pointer is set and the bar holds no radio
    // button at all.
    EXPECT_EQ(bar.Frame->findChildren<QRadioButton*>().size(), 0);
    expectPickerBox(bar.Frame, bar.ListFrame, bar.ListBox, bar.ListArrow, design.list->place, "Image1");
    expectPickerBox(bar.Frame, bar.FromDateFrame, bar.FromDateBox, bar.FromDateButton, design.fromDate,
                    "Image1");
    expectPickerBox(bar.Frame, bar.ToDateFrame, bar.ToDateBox, bar.ToDateButton, design.toDate, "Image1");

    // Each arrow runs what its page gave it, once a click, and gets the arrows' faces back from the bar.
    struct ArrowCase {
        ImageControl* arrow;
        const char* opened;
    };
    for (const ArrowCase& c : {ArrowCase{bar.ListArrow, "list"}, ArrowCase{bar.FromDateButton, "from"},
                               ArrowCase{bar.ToDateButton, "to"}}) {
        SCOPED_TRACE(c.opened);
        // Each arrow sits in form.Image1 at its index. One click runs its page's callback exactly
        // once, and the Image1 reset brings back the arrow face after hovering.
        EXPECT_EQ(form.Image1[c.arrow->index()], c.arrow);
        page.opened.clear();
        QTest::mouseClick(c.arrow, Qt::LeftButton);
        EXPECT_EQ(page.opened, QStringList{u(c.opened)});
        QTest::mouseMove(c.arrow, QPoint(3, 3));
        ASSERT_EQ(c.arrow->faceName(), u("arrow2.dll"));
        moveOverBackground(bar.Frame);
        EXPECT_EQ(c.arrow->faceName(), u("arrow.dll"));
    }

    // The list's mode fills the list box, and each date code its own box.
    form.ListMode.Set(13);
    // Writing under mode 13 and date codes 15 and 16 shows that the bar registered each box under
    // the code its design names.
    EXPECT_TRUE(form.ListMode.WriteChoice(u("现金")));
    form.DatePickerTarget.Set(15);
    EXPECT_TRUE(form.DatePickerTarget.WritePickedDate(u("2026-12-1")));
    form.DatePickerTarget.Set(16);
    EXPECT_TRUE(form.DatePickerTarget.WritePickedDate(u("2026-12-14")));
    EXPECT_EQ((QStringList{bar.ListBox->text(), bar.FromDateBox->text(), bar.ToDateBox->text()}),
              (QStringList{u("现金"), u("2026-12-1"), u("2026-12-14")}));

    // Without a caption array of the page's, the caption is only the bar's.
    EXPECT_EQ(Label24[AccountQuery.caption], nullptr);
    // Although no caption array holds it, the caption still runs the page's query once per click.
    QTest::mouseClick(bar.QueryCaption, Qt::LeftButton);
    EXPECT_EQ(page.queries, 1);
}
