#pragma once

#include <QObject>
#include <array>

class ImageControl;
class PictureBox;
class QLineEdit;
class QTextEdit;
class QWidget;
class SharedForm;

// The format bar over the diary body: font, size, bold, italic, underline, alignment and colour, each
// for the whole body at once and none of them stored with an entry.
class DiaryFormatBar : public QObject {
    Q_OBJECT
public:
    // Builds the bar in the diary's frame; its tools act on the body `Text3`.
    DiaryFormatBar(SharedForm& form, QWidget* diaryFrame, QTextEdit* Text3);

    // The screen fonts from the platform's second on, into the pop-up list, as the page's opening does.
    void FillFontList();
    // The font box shows the list's second entry, the size box "20" and the body takes size 20; the
    // body's font name is left as it is.
    void SetDefaults();
    // The size buttons with their released faces.
    void ShowReleasedSizeButtons();

    // The tools Image1 0 to 9, each run through the arrow family's registry.
    void ToggleDiaryBold();
    void ToggleDiaryItalic();
    void ToggleDiaryUnderline();
    // The colour dialog opened on the body's colour; Cancel leaves the body as it is.
    void PickDiaryTextColour();
    // 2 centre, 1 right, 0 left.
    void AlignDiaryText(int alignment);
    // Shows the font names the page's opening put in the list under the font box, or closes it again.
    void ToggleDiaryFontList();
    // One up while below 50, one down while above 1; the body then takes the size the box names, unless
    // that is below 1, which is no size a body can have.
    void IncreaseDiaryFontSize();
    void DecreaseDiaryFontSize();
    // The font box back in black on white once the focus leaves it after a font was chosen.
    void ResetFontBoxColours();

    // The faces of the tools: a press on any Image1 picture, a picker on another page too, unselects
    // every tool but the one pressed; a tool shows its hovered face while the arrow flag is down, and
    // its released face wherever the button is let go.
    void PressToolFaces(int i);
    void HoverToolFace(int i);
    void ReleaseToolFace(int i);
    // The bar's reset when the mouse moves over it: the selected tool keeps its released face, the one
    // left last shows its normal face, and so does the font-list arrow once an arrow was hovered.
    void RestoreDiaryBarFaces();

    // What a choice in the pop-up list fills for the font list, and the font list's picker flag.
    static constexpr int FontListMode = 1;
    static constexpr int FontListFlag = 14;

    PictureBox* Bar = nullptr;        // Picture1(15)
    QLineEdit* FontNameBox = nullptr; // Text35(1)
    QLineEdit* FontSizeBox = nullptr; // Text35(2)
    std::array<ImageControl*, 10> Image1{};

    // The style toggles: the first press of each turns its style on.
    bool DiaryBoldOn = false;
    bool DiaryItalicOn = false;
    bool DiaryUnderlineOn = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildTools();
    // The chosen font name into the body, the font box focused and marked.
    void applyChosenFont();
    // The size box's number after a step of `step` when `allowed` holds for the number it held.
    void stepFontSize(double step, bool (*allowed)(double));
    void setFontBoxColours(const QColor& background, const QColor& text);

    SharedForm& form_;
    QTextEdit* Text3_;
};
