/*
 * Builds the diary's format bar on its own picture box: a font-name box, a font-size box and ten
 * picture tools that change the body editor's whole font, its text colour or its alignment. A
 * click on a tool reaches its run through RegisterArrowCommand. Hover, press, release and the
 * bar's leave reset swap tool faces, and they share the form's Hover flags with other pages. The
 * font names come from the shared pop-up List1, which FillFontList fills. SetDefaults reads List1,
 * so it needs FillFontList to have run first.
 */
#include "notebook/DiaryFormatBar.h"

#include "data/LeadingNumber.h"
#include "data/ValueText.h"
#include "platform/ImageControl.h"
#include "platform/MessageService.h"
#include "platform/PictureBox.h"
#include "platform/ProgramFonts.h"
#include "platform/TextBox.h"
#include "platform/Twips.h"
#include "services/ArrowCommand.h"
#include "services/PopupChoiceList.h"
#include "services/SharedForm.h"

#include <QEvent>
#include <QFontDatabase>
#include <QLineEdit>
#include <QTextDocument>
#include <QTextEdit>
#include <functional>

namespace {

// Faces of the font-list arrow at rest and open, and of the two size buttons once released.
const QString ArrowNormal = QStringLiteral("arrow.dll");
const QString ArrowOpen = QStringLiteral("arrow1.dll");
const QString UpReleased = QStringLiteral("uptowoard.dll");
const QString DownReleased = QStringLiteral("dtowoard.dll");

// Image1 slots after the seven format tools 0 to 6; the loops bounded by ToolCount never touch
// them.
constexpr int FontListArrow = 7;
constexpr int SizeUp = 8;
constexpr int SizeDown = 9;
// Increase steps only from a size below 50, and decrease only from one above 1. For example, 49
// goes to 50, and 50 stays 50.
constexpr double LargestStepSize = 50;
constexpr double SmallestStepSize = 1;

// A tool of the bar, in twips within it, with the face it shows at rest and what its click runs.
struct Tool {
    // Both the slot in Image1 and the index the picture reports in its mouse signals.
    int index;
    QRect twips;
    const char* face;
    std::function<void(DiaryFormatBar&)> run;
};

// Placement order does not matter here, since each picture goes into Image1 by its index. So
// Image1 needs at least ten slots, for indices 0 to 9.
const Tool Tools[] = {
    {FontListArrow, {1080, 120, 240, 240}, "arrow.dll", &DiaryFormatBar::ToggleDiaryFontList},
    {SizeUp, {2010, 90, 210, 165}, "uptowoard.dll", &DiaryFormatBar::IncreaseDiaryFontSize},
    {SizeDown, {2010, 240, 210, 165}, "dtowoard.dll", &DiaryFormatBar::DecreaseDiaryFontSize},
    {0, {2430, 90, 330, 330}, "B.dll", &DiaryFormatBar::ToggleDiaryBold},
    {1, {2850, 90, 330, 330}, "I.dll", &DiaryFormatBar::ToggleDiaryItalic},
    {2, {3300, 90, 330, 330}, "U.dll", &DiaryFormatBar::ToggleDiaryUnderline},
    {6, {3750, 90, 330, 330}, "左.dll", [](DiaryFormatBar& bar) { bar.AlignDiaryText(0); }},
    {4, {4230, 90, 330, 330}, "中.dll", [](DiaryFormatBar& bar) { bar.AlignDiaryText(2); }},
    {5, {4710, 120, 330, 330}, "右.dll", [](DiaryFormatBar& bar) { bar.AlignDiaryText(1); }},
    {3, {5130, 90, 330, 330}, "color.dll", &DiaryFormatBar::PickDiaryTextColour},
};

// Every box of the bar uses 宋体 9 and is placed in twips within the bar.
QLineEdit* buildBox(QWidget* bar, const char* name, const QRect& twips) {
    auto* box = NewTextBox(bar);
    box->setObjectName(QString::fromLatin1(name));
    box->setFont(ProgramFont(QStringLiteral("宋体"), 9));
    PlaceInTwips(box, twips.x(), twips.y(), twips.width(), twips.height());
    return box;
}

// The format tools 0 to 6: each face is the tool's stem with an ending.
const char* const ToolStems[] = {"B", "I", "U", "color", "中", "右", "左"};
// A face is a stem plus an ending; for example, toolFace(0, ToolHovered) gives "B move.dll".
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
const QString UpPressed = QStringLiteral("upmd.dll");
const QString DownPressed = QStringLiteral("dmd.dll");

// An empty variable compares equal to 0.
bool equals(const std::optional<int>& value, int k) {
    // In RestoreDiaryBarFaces, this means no selected tool counts as tool 0.
    return value.value_or(0) == k;
}

bool belowLargest(double n) {
    return n < LargestStepSize;
}
bool aboveSmallest(double n) {
    return n > SmallestStepSize;
}

} // namespace

// The bar is added to the form's Picture1 list, so the shared leave handling can find it and call
// RestoreDiaryBarFaces.
DiaryFormatBar::DiaryFormatBar(SharedForm& form, QWidget* diaryFrame, QTextEdit* Text3)
    : QObject(diaryFrame), form_(form), Text3_(Text3) {
    Bar = new PictureBox(15, diaryFrame);
    Bar->setObjectName(QStringLiteral("Picture1(15)"));
    PlaceInTwips(Bar, 3990, 780, 8385, 735);
    form_.Picture1.add(Bar);
    // The bar puts back the faces of the tools the mouse has left.
    form_.LeaveResets.AddContainer(Bar, {.ownFaces = [this] { RestoreDiaryBarFaces(); }});
    // The press handler gets the index of any Image1 press, including presses outside this bar.
    form_.LeaveResets.OnImage1Press([this](int i) { PressToolFaces(i); });
    FontNameBox = buildBox(Bar, "Text35(1)", {90, 120, 975, 240});
    FontSizeBox = buildBox(Bar, "Text35(2)", {1470, 90, 495, 300});
    // Lets eventFilter undo the blue highlight that applyChosenFont sets once the box loses focus.
    FontNameBox->installEventFilter(this);
    buildTools();
    // A choice in the pop-up list for FontListMode writes into FontNameBox and then applies that
    // font.
    form_.ListMode.RegisterBox(FontListMode, FontNameBox, [this] { applyChosenFont(); });
}

void DiaryFormatBar::buildTools() {
    for (const Tool& tool : Tools) {
        auto* picture = new ImageControl(tool.index, Bar);
        picture->setObjectName(QStringLiteral("Image1(%1)").arg(tool.index));
        PlaceInTwips(picture, tool.twips.x(), tool.twips.y(), tool.twips.width(), tool.twips.height());
        picture->setFace(QString::fromUtf8(tool.face));
        form_.LeaveResets.AddImage1(picture);
        connect(picture, &ImageControl::mouseMove, this, &DiaryFormatBar::HoverToolFace);
        connect(picture, &ImageControl::mouseUp, this, &DiaryFormatBar::ReleaseToolFace);
        // The tool's run is copied into the lambda, so the click calls it on this bar.
        RegisterArrowCommand(form_, picture, [this, run = tool.run] { run(*this); });
        Image1[size_t(tool.index)] = picture;
    }
}

// All seven format tools go back to normal, and then the pressed one shows its pressed face; the
// released face set in the loop for i is always overwritten. A size button press leaves the format
// tools normal and shows that button's pressed face.
void DiaryFormatBar::PressToolFaces(int i) {
    for (int k = 0; k < ToolCount; ++k)
        Image1[size_t(k)]->setFace(toolFace(k, k == i ? ToolReleased : ToolNormal));
    if (isTool(i))
        Image1[size_t(i)]->setFace(toolFace(i, ToolPressed));
    else if (i == SizeUp)
        Image1[SizeUp]->setFace(UpPressed);
    else if (i == SizeDown)
        Image1[SizeDown]->setFace(DownPressed);
}

// Only the first move after a reset changes a face: the flag, once 1, blocks further hovers until
// RestoreDiaryBarFaces sets it back to 0. The arrow and size buttons get no hover face.
void DiaryFormatBar::HoverToolFace(int i) {
    HoverState& hover = form_.Hover;
    if (!isTool(i) || hover.ArrowHoverFlag != 0) return;
    hover.ArrowHoverFlag = 1;
    Image1[size_t(i)]->setFace(toolFace(i, ToolHovered));
}

void DiaryFormatBar::ReleaseToolFace(int i) {
    if (isTool(i))
        Image1[size_t(i)]->setFace(toolFace(i, ToolReleased));
    else if (i == SizeUp)
        Image1[SizeUp]->setFace(UpReleased);
    else if (i == SizeDown)
        Image1[SizeDown]->setFace(DownReleased);
}

// Runs only after a hover has set the flag. The selected tool is checked first, so it keeps its
// released face even when it is also the one under the mouse.
void DiaryFormatBar::RestoreDiaryBarFaces() {
    HoverState& hover = form_.Hover;
    if (hover.ArrowHoverFlag != 1) return;
    hover.ArrowHoverFlag = 0;
    for (int k = 0; k < ToolCount; ++k) {
        if (equals(hover.DiaryToolSelected, k))
            Image1[size_t(k)]->setFace(toolFace(k, ToolReleased));
        else if (equals(hover.ToolImageUnderMouse, k))
            Image1[size_t(k)]->setFace(toolFace(k, ToolNormal));
    }
    // Opening the tools page sets the arrow index to 0, which names no arrow of the bar; an index of
    // another page's arrow names no picture here either.
    if (equals(hover.ToolImageUnderMouse, FontListArrow) && hover.HoveredArrowIndex &&
        *hover.HoveredArrowIndex != 0)
        if (ImageControl* arrow = form_.Image1[*hover.HoveredArrowIndex]) arrow->setFace(ArrowNormal);
}

void DiaryFormatBar::FillFontList() {
    // The first family the platform lists is left out.
    form_.List1->Fill(QFontDatabase::families().mid(1));
}

// The name box shows List1's second entry, or nothing when List1 holds fewer than two. The size
// box and the body both start at 20.
void DiaryFormatBar::SetDefaults() {
    const QStringList fonts = form_.List1->Entries();
    FontNameBox->setText(fonts.size() > 1 ? fonts[1] : QString());
    // A name longer than the box shows from its start.
    FontNameBox->setCursorPosition(0);
    FontSizeBox->setText(QStringLiteral("20"));
    QFont font = Text3_->font();
    font.setPointSize(20);
    Text3_->setFont(font);
}

void DiaryFormatBar::ShowReleasedSizeButtons() {
    Image1[SizeUp]->setFace(UpReleased);
    Image1[SizeDown]->setFace(DownReleased);
}

namespace {

// Turns one style of the body's font over with its toggle.
void toggleStyle(QTextEdit& body, bool& on, void (QFont::*set)(bool)) {
    // The held flag is flipped and then written, rather than read back from the font. For example,
    // DiaryBoldOn false becomes true, and the font gets setBold(true).
    on = !on;
    QFont font = body.font();
    (font.*set)(on);
    body.setFont(font);
}

} // namespace

void DiaryFormatBar::ToggleDiaryBold() {
    toggleStyle(*Text3_, DiaryBoldOn, &QFont::setBold);
}

void DiaryFormatBar::ToggleDiaryItalic() {
    toggleStyle(*Text3_, DiaryItalicOn, &QFont::setItalic);
}

void DiaryFormatBar::ToggleDiaryUnderline() {
    toggleStyle(*Text3_, DiaryUnderlineOn, &QFont::setUnderline);
}

void DiaryFormatBar::PickDiaryTextColour() {
    QPalette palette = Text3_->palette();
    const std::optional<QColor> chosen = MessageService::ChooseColour(palette.color(QPalette::Text));
    // A cancelled choice leaves the colour as it was.
    if (!chosen) return;
    palette.setColor(QPalette::Text, *chosen);
    Text3_->setPalette(palette);
}

void DiaryFormatBar::AlignDiaryText(int alignment) {
    // 2 centres and 1 aligns right; any other value, 0 included, aligns left.
    const Qt::Alignment horizontal = alignment == 2   ? Qt::AlignHCenter
                                     : alignment == 1 ? Qt::AlignRight
                                                      : Qt::AlignLeft;
    // The document's own option holds for every paragraph, those typed later too.
    QTextDocument* document = Text3_->document();
    QTextOption option = document->defaultTextOption();
    option.setAlignment(horizontal);
    document->setDefaultTextOption(option);
}

void DiaryFormatBar::ToggleDiaryFontList() {
    // The callback runs only when the list opens, showing the open arrow. When the toggle leaves
    // the flag at 0, the list is closed and the arrow returns to rest.
    form_.List1->ToggleFromButton(FontListFlag, [this] {
        Image1[FontListArrow]->setFace(ArrowOpen);
        form_.List1->ShowHeldUnder(FontListMode, FontNameBox, PopupChoiceList::Width::OfEntries);
    });
    if (form_.PickerOpenFlags.Get(FontListFlag) == 0) Image1[FontListArrow]->setFace(ArrowNormal);
}

// The family is taken from whatever text the list left in the box. Focus and the blue highlight
// then mark the box until it loses focus.
void DiaryFormatBar::applyChosenFont() {
    QFont font = Text3_->font();
    font.setFamily(FontNameBox->text());
    Text3_->setFont(font);
    FontNameBox->setCursorPosition(0);
    // The list closes with the choice.
    Image1[FontListArrow]->setFace(ArrowNormal);
    FontNameBox->setFocus(Qt::OtherFocusReason);
    setFontBoxColours(Qt::blue, Qt::white);
}

void DiaryFormatBar::IncreaseDiaryFontSize() {
    stepFontSize(1, &belowLargest);
}

void DiaryFormatBar::DecreaseDiaryFontSize() {
    stepFontSize(-1, &aboveSmallest);
}

// For example, "20" with step 1 becomes 21 and the body gets 21 points. "50" cannot rise, so 50 is
// applied again. A size below 1 in the box leaves the body font as it is.
void DiaryFormatBar::stepFontSize(double step, bool (*allowed)(double)) {
    const double held = LeadingNumber(FontSizeBox->text());
    if (allowed(held)) FontSizeBox->setText(ValueText(held + step));
    const double size = LeadingNumber(FontSizeBox->text());
    if (size < SmallestStepSize) return;
    QFont font = Text3_->font();
    font.setPointSizeF(size);
    Text3_->setFont(font);
}

void DiaryFormatBar::ResetFontBoxColours() {
    setFontBoxColours(Qt::white, Qt::black);
}

void DiaryFormatBar::setFontBoxColours(const QColor& background, const QColor& text) {
    QPalette palette = FontNameBox->palette();
    palette.setColor(QPalette::Base, background);
    palette.setColor(QPalette::Text, text);
    FontNameBox->setPalette(palette);
}

bool DiaryFormatBar::eventFilter(QObject* watched, QEvent* event) {
    // The event always passes on; the filter only resets colours and never consumes anything.
    if (watched == FontNameBox && event->type() == QEvent::FocusOut) ResetFontBoxColours();
    return QObject::eventFilter(watched, event);
}
