/*
 * Builds the 数据处理 tab inside the given view as two settings frames, with every place given in
 * twips and turned into pixels by PlaceInTwips. 清除数据 holds five check boxes, a note and one
 * command button bound to ClearSelectedData. 初始化数据 holds a note and one button bound to
 * InitialiseAllData. The buttons are described by CommandButtonRow values, and binding them to
 * this object makes a click call the member named in `.run`. The commands themselves are defined
 * in DataClearingCommands.cpp; this file only builds and places the controls.
 */
#include "settings/DataProcessingTab.h"

#include "platform/PictureBox.h"
#include "platform/ProgramFonts.h"
#include "platform/Twips.h"
#include "services/CommandButtons.h"
#include "services/SharedForm.h"
#include "settings/SettingsFrame.h"

#include <QCheckBox>
#include <QGroupBox>

namespace {

// Used for both the picture and the caption of the 清空数据 button, so changing it here moves both
// together.
constexpr int ClearCommand = 23;
constexpr int InitialiseCommand = 24;

// The caption's rectangle lies inside the picture's: it starts 90 twips lower (2430 against 2340)
// and ends 2625, within the picture's 2715, so the text is drawn over the picture.
const CommandButtonRow<DataProcessingTab> ClearCommandRow{.family = CommandFamily::Image7,
                                                          .picture = ClearCommand,
                                                          .caption = ClearCommand,
                                                          .text = "清空数据",
                                                          .picturePlace = {7710, 2340, 870, 375},
                                                          .captionPlace = {7710, 2430, 870, 195},
                                                          .states = {},
                                                          .run = &DataProcessingTab::ClearSelectedData};
// The caption here is narrower and shifted 180 twips right of the picture's left edge (7860
// against 7680), so the shorter text sits over the picture's middle.
const CommandButtonRow<DataProcessingTab> InitialiseCommandRow{.family = CommandFamily::Image7,
                                                               .picture = InitialiseCommand,
                                                               .caption = InitialiseCommand,
                                                               .text = "初始化",
                                                               .picturePlace = {7680, 930, 870, 375},
                                                               .captionPlace = {7860, 1020, 555, 195},
                                                               .states = {},
                                                               .run = &DataProcessingTab::InitialiseAllData};

// The caption is UTF-8 and is decoded with fromUtf8; `place` is x, y, width and height in twips.
struct CheckBoxPlace {
    const char* caption;
    QRect place;
};
// By the index of Check3, which is also the order its tables are emptied in.
const CheckBoxPlace CheckBoxes[] = {
    {"日记记录", {720, 1260, 1695, 255}},  {"日程安排", {720, 1800, 1695, 255}},
    {"支出预算", {3510, 1260, 1695, 255}}, {"支出计划", {3510, 1800, 1695, 255}},
    {"收入计划", {6180, 1260, 1695, 255}},
};

// The same index becomes the CaptionLabel's index and the suffix of its object name, so passing 2
// yields "Label13(2)".
CaptionLabel* buildNote(QWidget* frame, int index, const char* text, const QRect& place) {
    auto* note = new CaptionLabel(index, frame);
    note->setObjectName(QStringLiteral("Label13(%1)").arg(index));
    note->setText(QString::fromUtf8(text));
    note->setFont(ProgramFont(QStringLiteral("宋体"), 9));
    PlaceInTwips(note, place.x(), place.y(), place.width(), place.height());
    return note;
}

} // namespace

// Parenting to `view` makes Qt delete the tab with its view; the check boxes and notes are
// children of their frames.
DataProcessingTab::DataProcessingTab(SharedForm& form, PictureBox* view, ControlArray<CaptionLabel>& Label17)
    : QObject(view), form_(form) {
    ClearFrame = BuildSettingsFrame(form, view, 4, QStringLiteral("清除数据"), {1860, 780, 9885, 3075});
    // Indexes CheckBoxes by Check3's size, so a box added to Check3 needs an entry in CheckBoxes,
    // and in the cleared tables, at the same index.
    for (size_t i = 0; i < Check3.size(); ++i) {
        auto* box = new QCheckBox(QString::fromUtf8(CheckBoxes[i].caption), ClearFrame);
        box->setObjectName(QStringLiteral("Check3(%1)").arg(i));
        box->setFont(ProgramFont(QStringLiteral("宋体"), 9));
        const QRect& place = CheckBoxes[i].place;
        PlaceInTwips(box, place.x(), place.y(), place.width(), place.height());
        Check3[i] = box;
    }
    Label13.add(buildNote(ClearFrame, 2,
                          "操作说明：清空数据时选择需要删除的数据项，点击下方的按钮。选择的数据将会被清空。",
                          {690, 600, 7425, 345}));
    // A single row bound to this tab, so the button calls ClearSelectedData on this object.
    CommandButtons(form, ClearFrame, {BindCommandRow(ClearCommandRow, *this)}, &Label17);

    InitialiseFrame =
        BuildSettingsFrame(form, view, 5, QStringLiteral("初始化数据"), {1860, 4290, 9915, 1455});
    // The note's two sentences fill a little more than its width: the hint starts a line of its own
    // rather than break "提示：" in two.
    Label13.add(buildNote(InitialiseFrame, 1,
                          "初始化数据：点击初始化数据后用户记录的数据将全部被清除，软件恢复到初始时的状态。\n"
                          "提示：如果想要初始化数据，点击右侧的初始化按钮。",
                          {600, 360, 7575, 435}));
    CommandButtons(form, InitialiseFrame, {BindCommandRow(InitialiseCommandRow, *this)}, &Label17);
}
