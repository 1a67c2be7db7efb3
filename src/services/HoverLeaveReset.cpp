#include "services/HoverLeaveReset.h"

#include "platform/PictureBox.h"
#include "services/CaptionButtonFaceFiles.h"

#include <QAbstractScrollArea>
#include <QMouseEvent>
#include <QWidget>

namespace {

const QString ArrowNormal = QStringLiteral("arrow.dll");
const QString ArrowPressed = QStringLiteral("arrow1.dll");
const QString ArrowHovered = QStringLiteral("arrow2.dll");

enum class Buttons { None, Image5, Image6, Image7 };
enum class Arrows { None, Image1, Image2, Image8, DiaryBar };

struct ContainerReset {
    const char* name;
    Buttons buttons = Buttons::None;
    // The pressed button gets its pressed-and-left face only while a hovered index is held too.
    bool pressedNeedsHoveredIndex = false;
    Arrows arrows = Arrows::None;
};

// The containers without a reset (the one-arrow frames around the picker boxes, chart and grid frames,
// the main page boxes, the settings tab frames, the account report's page box) leave a hovered face
// on until the mouse reaches a container of this table.
const ContainerReset ContainerResets[] = {
    // The date range bars of 流水报表, 分类报表, 账户报表, 债权报表 and 人员报表, and the export query.
    {.name = "Frame1(0)", .buttons = Buttons::Image5, .arrows = Arrows::Image8},
    {.name = "Frame1(10)",
     .buttons = Buttons::Image6,
     .pressedNeedsHoveredIndex = true,
     .arrows = Arrows::Image8},
    {.name = "Frame1(22)", .buttons = Buttons::Image6, .arrows = Arrows::Image1},
    {.name = "Frame1(30)", .buttons = Buttons::Image6, .arrows = Arrows::Image8},
    {.name = "Frame1(41)", .buttons = Buttons::Image7, .arrows = Arrows::Image2},
    {.name = "Frame9(0)",
     .buttons = Buttons::Image7,
     .pressedNeedsHoveredIndex = true,
     .arrows = Arrows::Image8},
    // The category trees: 收入分类 and 支出分类, each with its major categories and subcategories.
    {.name = "Frame1(5)", .buttons = Buttons::Image6, .pressedNeedsHoveredIndex = true},
    {.name = "Frame1(6)", .buttons = Buttons::Image6, .pressedNeedsHoveredIndex = true},
    {.name = "Frame1(8)", .buttons = Buttons::Image6, .pressedNeedsHoveredIndex = true},
    {.name = "Frame1(9)", .buttons = Buttons::Image6, .pressedNeedsHoveredIndex = true},
    // The grids of the accounts, the transfers, the loans of 借入管理 and 借出管理, the members.
    {.name = "Frame1(15)", .buttons = Buttons::Image6, .pressedNeedsHoveredIndex = true},
    {.name = "Frame1(17)", .buttons = Buttons::Image6, .pressedNeedsHoveredIndex = true},
    {.name = "Frame1(25)", .buttons = Buttons::Image6, .pressedNeedsHoveredIndex = true},
    {.name = "Frame1(28)", .buttons = Buttons::Image7},
    {.name = "Frame1(46)", .buttons = Buttons::Image7},
    // The buttons of 收入计划 and 支出计划, the small categories of 收支预算.
    {.name = "Frame1(35)", .buttons = Buttons::Image7},
    {.name = "Frame1(36)", .buttons = Buttons::Image7},
    {.name = "Frame1(38)", .buttons = Buttons::Image7},
    // 清除数据, 初始化数据, 记事本 with its diary body, 事务安排.
    {.name = "Frame9(4)", .buttons = Buttons::Image7, .pressedNeedsHoveredIndex = true},
    {.name = "Frame9(5)", .buttons = Buttons::Image7, .pressedNeedsHoveredIndex = true},
    {.name = "Frame48(0)", .buttons = Buttons::Image7, .pressedNeedsHoveredIndex = true},
    {.name = "Text3", .buttons = Buttons::Image7, .pressedNeedsHoveredIndex = true},
    {.name = "Frame51", .buttons = Buttons::Image7, .pressedNeedsHoveredIndex = true},
    // The diary bar, the category chooser panel, the income and expense entry panels.
    {.name = "Picture1(15)", .arrows = Arrows::DiaryBar},
    {.name = "Picture1(17)", .buttons = Buttons::Image5, .arrows = Arrows::Image1},
    {.name = "Picture1(20)", .buttons = Buttons::Image5, .arrows = Arrows::Image1},
    {.name = "Picture1(22)", .buttons = Buttons::Image5, .arrows = Arrows::Image1},
    // The tab views: 流水报表, 收入分类, 支出分类, 分类报表, 账户管理, 账户转账, 借入管理, 债权报表.
    {.name = "Picture1(44)", .buttons = Buttons::Image5, .arrows = Arrows::Image8},
    {.name = "Picture1(31)", .buttons = Buttons::Image6, .pressedNeedsHoveredIndex = true},
    {.name = "Picture1(19)", .buttons = Buttons::Image6, .pressedNeedsHoveredIndex = true},
    {.name = "Picture1(32)", .buttons = Buttons::Image6, .pressedNeedsHoveredIndex = true},
    {.name = "Picture1(33)", .buttons = Buttons::Image6, .pressedNeedsHoveredIndex = true},
    {.name = "Picture1(34)", .buttons = Buttons::Image6, .pressedNeedsHoveredIndex = true},
    {.name = "Picture1(36)", .buttons = Buttons::Image6, .pressedNeedsHoveredIndex = true},
    {.name = "Picture1(38)", .buttons = Buttons::Image6},
    // 借出管理, 收支预算, 收入计划, 支出计划, 家庭成员, 人员报表.
    {.name = "Picture1(37)", .buttons = Buttons::Image7},
    {.name = "Picture1(39)", .buttons = Buttons::Image7},
    {.name = "Picture1(40)", .buttons = Buttons::Image7},
    {.name = "Picture1(41)", .buttons = Buttons::Image7},
    {.name = "Picture1(42)", .buttons = Buttons::Image7},
    {.name = "Picture1(43)", .buttons = Buttons::Image7, .arrows = Arrows::Image2},
};

const ContainerReset* findContainer(const QString& name) {
    for (const ContainerReset& row : ContainerResets)
        if (name == QLatin1String(row.name)) return &row;
    return nullptr;
}

// The format tools Image1 0 to 6: each face is the tool's stem with an ending.
const char* const ToolStems[] = {"B", "I", "U", "color", "中", "右", "左"};
const char* const ToolNormal = ".dll";
const char* const ToolHovered = " move.dll";
const char* const ToolPressed = " down.dll";
const char* const ToolReleased = " up.dll";
constexpr int ToolCount = 7;

QString toolFace(int k, const char* ending) {
    return QString::fromUtf8(ToolStems[k]) + QString::fromUtf8(ending);
}

bool isTool(int i) {
    return i >= 0 && i < ToolCount;
}

// The font-size buttons have no hovered face.
struct SizeButton {
    int index;
    const char* pressed;
    const char* released;
};
const SizeButton SizeButtons[] = {
    {.index = 8, .pressed = "upmd.dll", .released = "uptowoard.dll"},
    {.index = 9, .pressed = "dmd.dll", .released = "dtowoard.dll"},
};

const SizeButton* findSizeButton(int i) {
    for (const SizeButton& button : SizeButtons)
        if (button.index == i) return &button;
    return nullptr;
}

// The font-list arrow of the diary bar and the pickers of the entry panels, the category chooser and
// the account report.
bool isImage1Arrow(int i) {
    return i == 7 || (i >= 10 && i <= 23);
}

// Image8 10 and 11 are plan legends, not date buttons.
bool isDateButton(int i) {
    return i >= 0 && i <= 7;
}

// An empty variable compares equal to 0.
bool equals(const std::optional<int>& value, int k) {
    return value.value_or(0) == k;
}

void setFace(const ControlArray<ImageControl>& array, std::optional<int> index, const QString& face) {
    if (!index) return;
    if (ImageControl* picture = array[*index]) picture->setFace(face);
}

} // namespace

HoverLeaveReset::HoverLeaveReset(HoverState& hover, ControlArray<ImageControl>& Image5,
                                 ControlArray<ImageControl>& Image6, ControlArray<ImageControl>& Image7,
                                 ControlArray<ImageControl>& Image1, ControlArray<ImageControl>& Image2,
                                 ControlArray<ImageControl>& Image8)
    : hover_(hover), Image5_(Image5), Image6_(Image6), Image7_(Image7), Image1_(Image1), Image2_(Image2),
      Image8_(Image8) {}

void HoverLeaveReset::AddImage1(ImageControl* picture) {
    Image1_.add(picture);
    connect(picture, &ImageControl::mouseDown, this, [this](int i) { PressToolImage(i); });
    connect(picture, &ImageControl::mouseMove, this, [this](int i) { HoverToolImage(i); });
    connect(picture, &ImageControl::mouseUp, this, [this](int i) { ReleaseToolImage(i); });
}

// The release of a member-report picker belongs to the picker itself, which opens or closes its list.
void HoverLeaveReset::AddImage2(ImageControl* picture) {
    Image2_.add(picture);
    connect(picture, &ImageControl::mouseDown, this, [this](int i) { PressMemberReportPicker(i); });
    connect(picture, &ImageControl::mouseMove, this, [this](int i) { HoverMemberReportPicker(i); });
}

void HoverLeaveReset::AddContainer(QWidget* container) {
    if (!container) return;
    const QString name = container->objectName();
    if (!findContainer(name)) return;
    if (auto* box = qobject_cast<PictureBox*>(container)) {
        connect(box, &PictureBox::mouseMove, this, [this, name] { ResetHoverOver(name); });
        return;
    }
    QWidget* surface = container;
    if (auto* area = qobject_cast<QAbstractScrollArea*>(container)) surface = area->viewport();
    // Without tracking a plain widget hears of moves only while a button is held.
    surface->setMouseTracking(true);
    surface->installEventFilter(this);
    watched_[surface] = name;
    connect(surface, &QObject::destroyed, this, [this, surface] { watched_.erase(surface); });
}

bool HoverLeaveReset::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::MouseMove) return false;
    const auto found = watched_.find(watched);
    if (found == watched_.end()) return false;
    // A control lying on the container that passes its moves on is still no bare background.
    const auto* surface = static_cast<QWidget*>(watched);
    const auto* move = static_cast<QMouseEvent*>(event);
    if (!surface->childAt(move->position().toPoint())) ResetHoverOver(found->second);
    return false;
}

void HoverLeaveReset::ResetHoverOver(const QString& containerName) {
    const ContainerReset* row = findContainer(containerName);
    if (!row) return;
    switch (row->buttons) {
    case Buttons::None:
        break;
    case Buttons::Image5:
        RestoreButtonFaces(Image5_, row->pressedNeedsHoveredIndex);
        break;
    case Buttons::Image6:
        RestoreButtonFaces(Image6_, row->pressedNeedsHoveredIndex);
        break;
    case Buttons::Image7:
        RestoreButtonFaces(Image7_, row->pressedNeedsHoveredIndex);
        break;
    }
    switch (row->arrows) {
    case Arrows::None:
        break;
    case Arrows::Image1:
        RestoreArrowFace(Image1_);
        break;
    case Arrows::Image2:
        RestoreArrowFace(Image2_);
        break;
    case Arrows::Image8:
        RestoreArrowFace(Image8_);
        break;
    case Arrows::DiaryBar:
        RestoreDiaryBarFaces();
        break;
    }
}

void HoverLeaveReset::ResetHoverOverFrame(int i) {
    ResetHoverOver(QStringLiteral("Frame1(%1)").arg(i));
}
void HoverLeaveReset::ResetHoverOverSettingsFrame(int i) {
    ResetHoverOver(QStringLiteral("Frame9(%1)").arg(i));
}
void HoverLeaveReset::ResetHoverOverDiaryFrame() {
    ResetHoverOver(QStringLiteral("Frame48(0)"));
}
void HoverLeaveReset::ResetHoverOverScheduleFrame() {
    ResetHoverOver(QStringLiteral("Frame51"));
}
void HoverLeaveReset::ResetHoverOverDiaryText() {
    ResetHoverOver(QStringLiteral("Text3"));
}
void HoverLeaveReset::ResetHoverOverPageBox(int i) {
    ResetHoverOver(QStringLiteral("Picture1(%1)").arg(i));
}

void HoverLeaveReset::RestoreButtonFaces(ControlArray<ImageControl>& buttons, bool pressedNeedsHoveredIndex) {
    if (hover_.ButtonHoverFlag != 1) return;
    hover_.ButtonHoverFlag = 0;
    setFace(buttons, hover_.HoveredButtonIndex, CaptionButtonFaceFiles::Normal);
    // After the normal face, so that a button both hovered and pressed last ends pressed-and-left.
    if (!pressedNeedsHoveredIndex || hover_.HoveredButtonIndex)
        setFace(buttons, hover_.PressedButtonIndex, CaptionButtonFaceFiles::PressedAndLeft);
}

void HoverLeaveReset::RestoreArrowFace(ControlArray<ImageControl>& arrows) {
    if (hover_.ArrowHoverFlag != 1) return;
    hover_.ArrowHoverFlag = 0;
    setFace(arrows, hover_.HoveredArrowIndex, ArrowNormal);
}

void HoverLeaveReset::RestoreDiaryBarFaces() {
    if (hover_.ArrowHoverFlag != 1) return;
    hover_.ArrowHoverFlag = 0;
    // The selected tool keeps its released face even when the mouse has just left it.
    for (int k = 0; k < ToolCount; ++k) {
        if (equals(hover_.DiaryToolSelected, k))
            setFace(Image1_, k, toolFace(k, ToolReleased));
        else if (equals(hover_.ToolImageUnderMouse, k))
            setFace(Image1_, k, toolFace(k, ToolNormal));
    }
    // Opening the tools page sets the arrow index to 0, which names no arrow of the bar.
    if (equals(hover_.ToolImageUnderMouse, 7) && hover_.HoveredArrowIndex && *hover_.HoveredArrowIndex != 0)
        setFace(Image1_, hover_.HoveredArrowIndex, ArrowNormal);
}

void HoverLeaveReset::PressToolImage(int i) {
    if (!Image1_.contains(i)) return;
    // Any press on an Image1 picture, a picker on another page too, unselects the other format tools.
    hover_.DiaryToolSelected = i;
    for (int k = 0; k < ToolCount; ++k)
        setFace(Image1_, k, toolFace(k, k == i ? ToolReleased : ToolNormal));
    if (isTool(i))
        setFace(Image1_, i, toolFace(i, ToolPressed));
    else if (const SizeButton* size = findSizeButton(i))
        setFace(Image1_, i, QString::fromUtf8(size->pressed));
    else if (isImage1Arrow(i))
        setFace(Image1_, i, ArrowPressed);
}

void HoverLeaveReset::HoverToolImage(int i) {
    if (!Image1_.contains(i)) return;
    hover_.ToolImageUnderMouse = i;
    if (isTool(i)) {
        if (hover_.ArrowHoverFlag == 0) {
            hover_.ArrowHoverFlag = 1;
            setFace(Image1_, i, toolFace(i, ToolHovered));
        }
    } else if (isImage1Arrow(i)) {
        hoverArrow(Image1_, i);
    }
}

// The release comes to the picture that took the press, wherever the button is let go.
void HoverLeaveReset::ReleaseToolImage(int i) {
    if (!Image1_.contains(i)) return;
    if (isTool(i))
        setFace(Image1_, i, toolFace(i, ToolReleased));
    else if (const SizeButton* size = findSizeButton(i))
        setFace(Image1_, i, QString::fromUtf8(size->released));
    else if (isImage1Arrow(i))
        setFace(Image1_, i, ArrowNormal);
}

void HoverLeaveReset::hoverArrow(ControlArray<ImageControl>& arrows, int i) {
    if (hover_.ArrowHoverFlag == 0) {
        hover_.ArrowHoverFlag = 1;
        setFace(arrows, i, ArrowHovered);
    }
    // Recorded at every move, so that the reset restores the arrow the mouse left last.
    hover_.HoveredArrowIndex = i;
}

void HoverLeaveReset::PressMemberReportPicker(int i) {
    if (Image2_.contains(i)) setFace(Image2_, i, ArrowPressed);
}

void HoverLeaveReset::HoverMemberReportPicker(int i) {
    if (Image2_.contains(i)) hoverArrow(Image2_, i);
}

void HoverLeaveReset::PressDateButton(int i) {
    if (isDateButton(i) && Image8_.contains(i)) setFace(Image8_, i, ArrowPressed);
}

void HoverLeaveReset::HoverDateButton(int i) {
    if (isDateButton(i) && Image8_.contains(i)) hoverArrow(Image8_, i);
}

void HoverLeaveReset::ReleaseDateButton(int i) {
    if (isDateButton(i) && Image8_.contains(i)) setFace(Image8_, i, ArrowNormal);
}
