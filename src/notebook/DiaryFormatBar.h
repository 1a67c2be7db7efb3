#pragma once

#include <QObject>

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

    PictureBox* Bar = nullptr;        // Picture1(15)
    QLineEdit* FontNameBox = nullptr; // Text35(1)
    QLineEdit* FontSizeBox = nullptr; // Text35(2)

private:
    SharedForm& form_;
    QTextEdit* Text3_;
};
