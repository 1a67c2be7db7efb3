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

// The font-list arrow of the diary bar and the pickers of the entry panels, the category chooser and
// the account report.
bool isImage1Arrow(int i) {
    return i == 7 || (i >= 10 && i <= 23);
}

// Image8 10 and 11 are plan legends, not date buttons.
bool isDateButton(int i) {
    return i >= 0 && i <= 7;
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

void HoverLeaveReset::AddContainer(QWidget* container, const LeaveReset& reset) {
    if (!container) return;
    declared_[container->objectName()] = reset;
    if (auto* box = qobject_cast<PictureBox*>(container)) {
        connect(box, &PictureBox::mouseMove, this, [this, reset] { Reset(reset); });
        return;
    }
    QWidget* surface = container;
    if (auto* area = qobject_cast<QAbstractScrollArea*>(container)) surface = area->viewport();
    // Without tracking a plain widget hears of moves only while a button is held.
    surface->setMouseTracking(true);
    surface->installEventFilter(this);
    watched_[surface] = reset;
    connect(surface, &QObject::destroyed, this, [this, surface] { watched_.erase(surface); });
}

bool HoverLeaveReset::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::MouseMove) return false;
    const auto found = watched_.find(watched);
    if (found == watched_.end()) return false;
    // A control lying on the container that passes its moves on is still no bare background.
    const auto* surface = static_cast<QWidget*>(watched);
    const auto* move = static_cast<QMouseEvent*>(event);
    if (!surface->childAt(move->position().toPoint())) Reset(found->second);
    return false;
}

void HoverLeaveReset::OnImage1Press(std::function<void(int)> pressed) {
    image1Pressed_ = std::move(pressed);
}

void HoverLeaveReset::ResetHoverOver(const QString& containerName) {
    const auto found = declared_.find(containerName);
    if (found != declared_.end()) Reset(found->second);
}

void HoverLeaveReset::Reset(const LeaveReset& reset) {
    switch (reset.buttons) {
    case LeaveReset::Buttons::None:
        break;
    case LeaveReset::Buttons::Image5:
        RestoreButtonFaces(Image5_, reset.pressedNeedsHoveredIndex);
        break;
    case LeaveReset::Buttons::Image6:
        RestoreButtonFaces(Image6_, reset.pressedNeedsHoveredIndex);
        break;
    case LeaveReset::Buttons::Image7:
        RestoreButtonFaces(Image7_, reset.pressedNeedsHoveredIndex);
        break;
    }
    if (reset.ownFaces) {
        reset.ownFaces();
        return;
    }
    switch (reset.arrows) {
    case LeaveReset::Arrows::None:
        break;
    case LeaveReset::Arrows::Image1:
        RestoreArrowFace(Image1_);
        break;
    case LeaveReset::Arrows::Image2:
        RestoreArrowFace(Image2_);
        break;
    case LeaveReset::Arrows::Image8:
        RestoreArrowFace(Image8_);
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

void HoverLeaveReset::PressToolImage(int i) {
    if (!Image1_.contains(i)) return;
    hover_.DiaryToolSelected = i;
    if (image1Pressed_) image1Pressed_(i);
    if (isImage1Arrow(i)) setFace(Image1_, i, ArrowPressed);
}

// The diary bar's tools take their hovered faces from the bar, after this has noted the picture.
void HoverLeaveReset::HoverToolImage(int i) {
    if (!Image1_.contains(i)) return;
    hover_.ToolImageUnderMouse = i;
    if (isImage1Arrow(i)) hoverArrow(Image1_, i);
}

// The release comes to the picture that took the press, wherever the button is let go.
void HoverLeaveReset::ReleaseToolImage(int i) {
    if (isImage1Arrow(i) && Image1_.contains(i)) setFace(Image1_, i, ArrowNormal);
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
