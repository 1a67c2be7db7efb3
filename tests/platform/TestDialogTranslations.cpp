#include "platform/DialogTranslations.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

// The save dialog of the backup and the export, as the user sees it: its labels and buttons in Chinese.
TEST(DialogTranslations, TheSaveDialogSpeaksChinese) {
    ASSERT_TRUE(InstallDialogTranslations());
    QFileDialog dialog(nullptr, QString(), QString(), QStringLiteral("*.dat"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    QStringList texts;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        texts << label->text();
    const QDialogButtonBox* buttons = dialog.findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    for (const QPushButton* button : buttons->findChildren<QPushButton*>())
        texts << button->text();
    const QString all = texts.join(QLatin1Char('|'));
    EXPECT_TRUE(all.contains(QStringLiteral("文件名"))) << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("保存"))) << all.toStdString();
    EXPECT_FALSE(all.contains(QStringLiteral("Save"))) << all.toStdString();
}
