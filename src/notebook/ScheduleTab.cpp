/*
 * Builds the schedule tab: a grid of stored schedule items, a date box and a content box below it,
 * and one 保存 button. A click on the date box aims the form's shared date picker at it through a
 * registered target. Saving checks both boxes, adds the item, records what was saved as the shown
 * values and refills the grid. HoldsTypedInput compares the boxes with those shown values, and
 * SaveTypedInput runs the same 保存 command through the form's command registry.
 */
#include "notebook/ScheduleTab.h"

#include "data/Database.h"
#include "data/DatabaseError.h"
#include "data/FieldKind.h"
#include "data/RefusalText.h"
#include "data/ScheduleQueries.h"
#include "platform/FaultReport.h"
#include "platform/GridControl.h"
#include "platform/MessageService.h"
#include "platform/MouseSignals.h"
#include "platform/PictureBox.h"
#include "platform/PlainLabel.h"
#include "platform/ProgramFonts.h"
#include "platform/TextBox.h"
#include "platform/Twips.h"
#include "services/CommandButtons.h"
#include "services/GridRoutines.h"
#include "services/SharedForm.h"
#include "services/ShowCommandNotice.h"
#include "services/TabbedPage.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace {

// 保存's index in the Image7 family and its captions; both the button row and SaveTypedInput use it.
constexpr int SaveCommand = 20;
// Passed to TellUndone whenever a save is refused by the database or fails, so the message says
// the list is unchanged.
const QString ScheduleKept = QStringLiteral("日程表保持原样。");

const CommandButtonRow<ScheduleTab> Commands[] = {
    {.family = CommandFamily::Image7,
     .picture = SaveCommand,
     .caption = SaveCommand,
     .text = "保存",
     .picturePlace = {11880, 5490, 870, 375},
     .captionPlace = {12120, 5580, 465, 195},
     .states = {},
     .run = &ScheduleTab::SaveScheduleItem},
};

struct BoxPlace {
    int index;
    QRect twips;
};
// The Text5 indexes and their twips places; the constructor builds the boxes in this order.
const BoxPlace Boxes[] = {
    {ScheduleTab::DateBox, {1470, 5010, 2805, 315}},
    {ScheduleTab::ContentBox, {1440, 5550, 10095, 315}},
};

QLabel* buildCaption(QWidget* view, const char* name, const char* text, const QRect& twips) {
    auto* label = new PlainLabel(QString::fromUtf8(text), view);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(ProgramFont(QStringLiteral("宋体"), 9));
    PlaceInTwips(label, twips.x(), twips.y(), twips.width(), twips.height());
    return label;
}

} // namespace

ScheduleTab::ScheduleTab(SharedForm& form, TabbedPage& page, int tab, PictureBox* view)
    : QObject(view), form_(form) {
    // The frame's border and caption lie behind the controls and let the mouse through to the view, whose
    // bare background puts back the faces of the button the mouse has left.
    Frame = new QGroupBox(QStringLiteral("日程"), view);
    Frame->setFont(ProgramFont(QStringLiteral("宋体"), 10.5));
    Frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    PlaceInTwips(Frame, 0, 0, 12795, 6555);
    // Put beneath every sibling in the view, so it never covers the grid or the boxes.
    Frame->lower();

    MSF9 = new GridControl(view);
    MSF9->setObjectName(QStringLiteral("MSF9"));
    MSF9->Move(600, 360, 12135, 4485);

    Label8 = buildCaption(view, "Label8", "时   间", {690, 5100, 645, 195});
    Label7 = buildCaption(view, "Label7", "日程内容", {630, 5640, 765, 195});
    for (const BoxPlace& at : Boxes) {
        auto* box = NewTextBox(view);
        box->setObjectName(QStringLiteral("Text5(%1)").arg(at.index));
        box->setFont(ProgramFont(QStringLiteral("宋体"), 9));
        PlaceInTwips(box, at.twips.x(), at.twips.y(), at.twips.width(), at.twips.height());
        auto* clicks = new MouseSignals(box, at.index);
        // Every box's click reaches OpenScheduleDatePicker, which acts only for the date box.
        connect(clicks, &MouseSignals::clicked, this, [this](int i) { OpenScheduleDatePicker(i); });
        Text5[size_t(at.index)] = box;
    }
    // Lets the picker find the date box whenever DateBoxTarget is the chosen target.
    form_.DatePickerTarget.RegisterBox(DateBoxTarget, Text5[DateBox]);

    // From this set of buttons only the picture and caption pointers are kept.
    const CommandButtons save(form_, view, {BindCommandRow(Commands[0], *this)});
    SaveButton = save.Picture(SaveCommand);
    SaveCaption = save.Caption(SaveCommand);
    page.RegisterTypedInput(tab, *this, this, TabbedPage::Kept::AcrossSwitches);
}

bool ScheduleTab::HoldsTypedInput() const {
    // Before any save both shown values are empty, so any text in either box counts as typed
    // input.
    return Text5[DateBox]->text() != shownDate_ || Text5[ContentBox]->text() != shownContent_;
}

bool ScheduleTab::SaveTypedInput() {
    // The result is the command's result: false when the save was refused or failed.
    return form_.Commands.Run(CommandFamily::Image7, SaveCommand);
}

void ScheduleTab::ShowScheduleTab() {
    fillList(QStringLiteral("日程日期"), QStringLiteral("日程内容"));
}

void ScheduleTab::fillList(const QString& dateHeader, const QString& contentHeader) {
    // The date takes a third of the room the selector column leaves, the content two thirds.
    const int room = MSF9->Width() - 300;
    // Halves round to the even neighbour.
    const int contentWidth = RoundHalfEven(2.0 * room / 3);
    SetupGrid(*MSF9,
              {.headers = {dateHeader, contentHeader},
               .selectorWidth = 200,
               .widths = ColumnWidths::Listed({RoundHalfEven(room / 3.0)}, MSF9->Width() - contentWidth)});
    try {
        Recordset items = ScheduleItemRecords(Database::ofProgramFolder());
        FillGridFromRecordset(*MSF9, items);
        TrimTrailingEmptyRow(*MSF9);
    } catch (const DatabaseError& error) {
        ShowFault(error);
    }
}

void ScheduleTab::OpenScheduleDatePicker(int index) {
    // Clicks on the content box open nothing.
    if (index != DateBox) return;
    // The target is set before the picker is shown, so the chosen day goes into this box.
    form_.DatePickerTarget.Set(DateBoxTarget);
    form_.Picker.ShowUnder(Text5[DateBox]);
}

bool ScheduleTab::SaveScheduleItem() {
    const QString date = Text5[DateBox]->text();
    const QString content = Text5[ContentBox]->text();
    // The date box comes first on the form, so it is the one named when both are empty.
    QString refusal = date.isEmpty()      ? QStringLiteral("请填写时间，日程没有保存。")
                      : content.isEmpty() ? QStringLiteral("请填写日程内容，日程没有保存。")
                                          : QString();
    // Each box is checked as its field stores it before anything is written, and a refusal names it.
    if (refusal.isEmpty()) {
        try {
            // StoredValue throws a DatabaseError for a value its field would refuse, and that
            // error's message becomes the refusal, so neither field is written.
            StoredValue(FieldKind::Text, QStringLiteral("时间"), date);
            StoredValue(FieldKind::Text, QStringLiteral("日程内容"), content);
        } catch (const DatabaseError& error) {
            refusal = TellUndone(error.message(), UndoneAction::Save, ScheduleKept);
        }
    }
    if (!refusal.isEmpty()) {
        MessageService::Show(refusal, QString(), MessageIcon::Warning);
        // The boxes and the shown values stay as they were, so HoldsTypedInput still reports the
        // typed text.
        return false;
    }
    try {
        // A failure here is reported as a command notice rather than a warning box, and the shown
        // values are not updated.
        AddScheduleItem(Database::ofProgramFolder(), date, content);
    } catch (const DatabaseError& error) {
        ShowCommandNotice(TellUndone(error.message(), UndoneAction::Save, ScheduleKept));
        return false;
    }
    // Updated only after a successful add, so the boxes now hold no typed input.
    shownDate_ = date;
    shownContent_ = content;
    // The refill uses the headers 事项日期 and 事项内容, not the 日程 headers that ShowScheduleTab sets.
    fillList(QStringLiteral("事项日期"), QStringLiteral("事项内容"));
    ShowCommandNotice(QStringLiteral("保存完毕。"));
    return true;
}
