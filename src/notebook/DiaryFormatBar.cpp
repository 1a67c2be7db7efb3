#include "notebook/DiaryFormatBar.h"

#include "platform/PictureBox.h"

#include <QLineEdit>
#include <QTextEdit>

DiaryFormatBar::DiaryFormatBar(SharedForm& form, QWidget* diaryFrame, QTextEdit* Text3)
    : QObject(diaryFrame), form_(form), Text3_(Text3) {
    Bar = new PictureBox(15, diaryFrame);
    Bar->setObjectName(QStringLiteral("Picture1(15)"));
    FontNameBox = new QLineEdit(Bar);
    FontNameBox->setObjectName(QStringLiteral("Text35(1)"));
    FontSizeBox = new QLineEdit(Bar);
    FontSizeBox->setObjectName(QStringLiteral("Text35(2)"));
}

void DiaryFormatBar::FillFontList() {}

void DiaryFormatBar::SetDefaults() {
    FontSizeBox->setText(QStringLiteral("20"));
}

void DiaryFormatBar::ShowReleasedSizeButtons() {}
