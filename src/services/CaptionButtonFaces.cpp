#include "services/CaptionButtonFaces.h"

#include "services/CaptionButtonFaceFiles.h"

namespace {

using namespace CaptionButtonFaceFiles;
const QString ChartPressed = QStringLiteral("daa.dll");
const QString ChartReleased = QStringLiteral("dat.dll");

// A run of Label24 captions lying over a run of pictures, one to one.
struct Label24Row {
    int firstCaption, lastCaption;
    bool bookkeeping; // over Image5; otherwise over Image6
    int firstPicture;
    // A press first gives the button pressed before its normal face.
    bool restoresPrevious;
    // A release gives the released face.
    bool releases;
};

// The captions left out (0 to 5, 42 to 46, 48 to 54) are field captions and statistics values of the
// entry tabs and lie over no button. The 刷新 captions 27, 41 and 47 leave the button pressed before
// as it is, and 41 gives no released face; they keep the faces users have always seen on them.
const Label24Row Label24FaceMap[] = {
    {6, 9, true, 0, true, true},       // 支出记账: 增加 编辑 删除 保存
    {10, 13, true, 4, true, true},     // 收入记账: 增加 编辑 删除 保存
    {14, 16, false, 0, true, true},    // 收入分类, major categories
    {17, 19, false, 3, true, true},    // 收入分类, subcategories
    {20, 22, false, 6, true, true},    // 支出分类, major categories
    {23, 25, false, 9, true, true},    // 支出分类, subcategories
    {26, 26, false, 12, true, true},   // 分类报表: 刷新
    {27, 27, true, 8, false, true},    // 流水报表: 刷新
    {28, 30, false, 13, true, true},   // 账户管理
    {31, 33, false, 16, true, true},   // 账户转账
    {34, 34, false, 19, true, true},   // 账户报表: 查询
    {35, 37, false, 20, true, true},   // 借入管理, loans
    {38, 40, false, 23, true, true},   // 借入管理, repayments
    {41, 41, false, 32, false, false}, // 债权报表: 刷新
    {47, 47, false, 32, false, true},  // 债权报表: the second 刷新, standing apart
};

const Label24Row* findLabel24(int k) {
    for (const Label24Row& row : Label24FaceMap)
        if (k >= row.firstCaption && k <= row.lastCaption) return &row;
    return nullptr;
}

void setFace(const ControlArray<ImageControl>& family, std::optional<int> index, const QString& face) {
    if (!index) return;
    if (ImageControl* picture = family[*index]) picture->setFace(face);
}

} // namespace

CaptionButtonFaces::CaptionButtonFaces(HoverState& hover, ControlArray<ImageControl>& Image5,
                                       ControlArray<ImageControl>& Image6, ControlArray<ImageControl>& Image7)
    : hover_(hover), Image5_(Image5), Image6_(Image6), Image7_(Image7) {}

void CaptionButtonFaces::AddImage5(ImageControl* picture) {
    Image5_.add(picture);
    picture->setHandCursor(true);
    connect(picture, &ImageControl::mouseMove, this, [this](int i) { HoverBookkeepingButton(i); });
    connect(picture, &ImageControl::mouseDown, this, [this](int i) { PressBookkeepingButton(i); });
}

void CaptionButtonFaces::AddImage6(ImageControl* picture) {
    Image6_.add(picture);
    picture->setHandCursor(true);
    connect(picture, &ImageControl::mouseMove, this,
            [this](int i) { HoverCategoryAccountBorrowingButton(i); });
    connect(picture, &ImageControl::mouseDown, this,
            [this](int i) { PressCategoryAccountBorrowingButton(i); });
    connect(picture, &ImageControl::mouseUp, this,
            [this](int i) { ReleaseCategoryAccountBorrowingButton(i); });
}

void CaptionButtonFaces::AddImage7(ImageControl* picture) {
    Image7_.add(picture);
    picture->setHandCursor(true);
    connect(picture, &ImageControl::mouseMove, this, [this](int i) { HoverLendingPlanningMemberButton(i); });
    connect(picture, &ImageControl::mouseDown, this, [this](int i) { PressLendingPlanningMemberButton(i); });
}

void CaptionButtonFaces::ConnectLabel24(CaptionLabel* caption) {
    caption->setHandCursor(true);
    connect(caption, &CaptionLabel::mouseDown, this, [this](int k) { PressLabel24Caption(k); });
    connect(caption, &CaptionLabel::mouseUp, this, [this](int k) { ReleaseLabel24Caption(k); });
}

void CaptionButtonFaces::ConnectLabel17(CaptionLabel* caption) {
    caption->setHandCursor(true);
    connect(caption, &CaptionLabel::mouseDown, this, [this](int i) { PressLabel17Caption(i); });
    connect(caption, &CaptionLabel::mouseUp, this, [this](int i) { ReleaseLabel17Caption(i); });
}

void CaptionButtonFaces::hover(ControlArray<ImageControl>& family, int i) {
    ImageControl* picture = family[i];
    // The flag keeps the hovered face from loading at every move; only the containers' resets lower it.
    if (!picture || hover_.ButtonHoverFlag != 0) return;
    hover_.ButtonHoverFlag = 1;
    picture->setFace(Hovered);
    hover_.HoveredButtonIndex = i;
}

void CaptionButtonFaces::press(ControlArray<ImageControl>& family, int i, bool restorePrevious) {
    ImageControl* picture = family[i];
    if (!picture) return;
    if (restorePrevious) setFace(family, hover_.PressedButtonIndex, Normal);
    picture->setFace(Pressed);
    hover_.PressedButtonIndex = i;
}

// Acts on the button pressed last, not the one under the mouse: after a double click whose command
// switched its tab the index is gone, and the second release then changes nothing.
void CaptionButtonFaces::releasePressed(ControlArray<ImageControl>& family) {
    setFace(family, hover_.PressedButtonIndex, Released);
}

void CaptionButtonFaces::HoverBookkeepingButton(int i) {
    hover(Image5_, i);
}
void CaptionButtonFaces::HoverCategoryAccountBorrowingButton(int i) {
    hover(Image6_, i);
}
void CaptionButtonFaces::HoverLendingPlanningMemberButton(int i) {
    hover(Image7_, i);
}

void CaptionButtonFaces::PressBookkeepingButton(int i) {
    press(Image5_, i, false);
}
void CaptionButtonFaces::PressCategoryAccountBorrowingButton(int i) {
    press(Image6_, i, false);
}
void CaptionButtonFaces::PressLendingPlanningMemberButton(int i) {
    press(Image7_, i, true);
}
void CaptionButtonFaces::PressLabel17Caption(int i) {
    press(Image7_, i, true);
}

void CaptionButtonFaces::PressLabel24Caption(int k) {
    const Label24Row* row = findLabel24(k);
    if (!row) return;
    press(row->bookkeeping ? Image5_ : Image6_, row->firstPicture + (k - row->firstCaption),
          row->restoresPrevious);
}

void CaptionButtonFaces::ReleaseCategoryAccountBorrowingButton(int) {
    releasePressed(Image6_);
}
void CaptionButtonFaces::ReleaseLabel17Caption(int) {
    releasePressed(Image7_);
}

void CaptionButtonFaces::ReleaseLabel24Caption(int k) {
    const Label24Row* row = findLabel24(k);
    if (!row || !row->releases) return;
    releasePressed(row->bookkeeping ? Image5_ : Image6_);
}

void CaptionButtonFaces::PressChartButton(ControlArray<ImageControl>& Image9, int i) {
    setFace(Image9, i, ChartPressed);
}
void CaptionButtonFaces::PressChartCaption(ControlArray<ImageControl>& Image9, int i) {
    setFace(Image9, i, ChartPressed);
}
void CaptionButtonFaces::ReleaseChartButton(ControlArray<ImageControl>& Image9, int i) {
    setFace(Image9, i, ChartReleased);
}
void CaptionButtonFaces::ReleaseChartCaption(ControlArray<ImageControl>& Image9, int i) {
    setFace(Image9, i, ChartReleased);
}

void CaptionButtonFaces::WireChartButtonFaces(ControlArray<ImageControl>& Image9,
                                              ControlArray<CaptionLabel>& Label18) {
    // Each connection lives as long as the control that raises it; the array belongs to the page that
    // holds both, and outlives their events.
    for (ImageControl* button : Image9) {
        button->setHandCursor(true);
        connect(button, &ImageControl::mouseDown, button, [&Image9](int i) { PressChartButton(Image9, i); });
        connect(button, &ImageControl::mouseUp, button, [&Image9](int i) { ReleaseChartButton(Image9, i); });
    }
    for (CaptionLabel* caption : Label18) {
        caption->setHandCursor(true);
        connect(caption, &CaptionLabel::mouseDown, caption,
                [&Image9](int i) { PressChartCaption(Image9, i); });
        connect(caption, &CaptionLabel::mouseUp, caption,
                [&Image9](int i) { ReleaseChartCaption(Image9, i); });
    }
}
