#include "platform/DialogTranslations.h"
#include "platform/ProgramLocale.h"
#include "platform/QtMessageBackend.h"

#include <QApplication>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A row of the file dialog's list as the user reads it.
struct ShownRow {
    QString type;
    QString size;
    QString date;
};

// Opens a dialog through `open` and, while it waits for the user, reads the row of `path` once the
// dialog's list has taken it in with every column; then cancels the dialog.
ShownRow ReadRowInDialog(const std::function<void()>& open, const QString& path) {
    ShownRow shown;
    QElapsedTimer waited;
    waited.start();
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) return;
        const auto* model = dialog->findChild<QFileSystemModel*>();
        const QModelIndex name = model == nullptr ? QModelIndex() : model->index(path);
        const auto column = [&](int index) { return name.siblingAtColumn(index).data().toString(); };
        if (name.isValid() && !column(2).isEmpty() && !column(3).isEmpty()) {
            shown = {column(2), column(1), column(3)};
            dialog->reject();
        } else if (waited.elapsed() > 10000) {
            ADD_FAILURE() << "the dialog's list never showed " << path.toStdString();
            dialog->reject();
        }
    });
    poll.start(20);
    open();
    return shown;
}

} // namespace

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

// The list of the program's file dialogs (数据备份 and 导出 save, 数据还原 opens) names a folder, a file's
// size and its date in Chinese, also on a system whose locale is C or English (the test runs under both).
TEST(DialogTranslations, TheFileDialogsListFoldersSizesAndDatesInChinese) {
    ASSERT_TRUE(InstallDialogTranslations());
    QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("备份")));
    const QString file = folder.filePath(QStringLiteral("旧账.dat"));
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::WriteOnly));
    ASSERT_EQ(written.write("qsb"), 3);
    ASSERT_TRUE(written.flush());
    // A December day, whose month an English list spells "Dec".
    const QDateTime stamp(QDate(2026, 12, 16), QTime(9, 5));
    ASSERT_TRUE(written.setFileTime(stamp, QFileDevice::FileModificationTime));
    written.close();

    const QLocale chinese(QLocale::Chinese, QLocale::China);
    QtMessageBackend real;
    struct Case {
        const char* name;
        std::function<void()> open;
    };
    const Case cases[] = {
        {"save",
         [&] {
             real.chooseSaveFile(QStringLiteral("数据备份"), folder.filePath(QStringLiteral("新备份.dat")),
                                 QStringLiteral("*.dat"));
         }},
        {"open",
         [&] { real.chooseOpenFile(QStringLiteral("数据还原"), folder.path(), QStringLiteral("*.dat")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ShownRow shownFolder = ReadRowInDialog(c.open, folder.filePath(QStringLiteral("备份")));
        EXPECT_EQ(shownFolder.type, QStringLiteral("文件夹"));
        const ShownRow shownFile = ReadRowInDialog(c.open, file);
        EXPECT_EQ(shownFile.size, chinese.formattedDataSize(3));
        EXPECT_FALSE(shownFile.size.contains(QStringLiteral("bytes"))) << shownFile.size.toStdString();
        EXPECT_EQ(shownFile.date, chinese.toString(stamp, QLocale::ShortFormat));
        EXPECT_FALSE(shownFile.date.contains(QStringLiteral("Dec"))) << shownFile.date.toStdString();
    }
}

// Only Qt takes the Chinese locale: the C library and the programs started from the program (the
// browser of the vendor's web page) keep the user's LC_ALL and LANGUAGE, set or unset, exactly.
TEST(DialogTranslations, TheUsersLocaleStaysWithTheCLibraryAndTheProgramsStartedFromHere) {
    struct Case {
        const char* what;
        // No value: unset.
        QByteArray all;
        QByteArray languages;
    };
    const Case cases[] = {
        {"an English user", QByteArrayLiteral("en_US.UTF-8"), QByteArrayLiteral("en:fr")},
        {"the C locale without languages", QByteArrayLiteral("C"), QByteArray()},
        {"neither set", QByteArray(), QByteArray()},
        {"languages alone", QByteArray(), QByteArrayLiteral("de")},
    };
    const auto set = [](const char* name, const QByteArray& value) {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    };
    const QByteArray allBefore = qgetenv("LC_ALL");
    const bool allWasSet = qEnvironmentVariableIsSet("LC_ALL");
    const QByteArray languagesBefore = qgetenv("LANGUAGE");
    const bool languagesWereSet = qEnvironmentVariableIsSet("LANGUAGE");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        set("LC_ALL", c.all);
        set("LANGUAGE", c.languages);
        UseChineseLocale();
        EXPECT_EQ(qEnvironmentVariableIsSet("LC_ALL"), !c.all.isNull());
        EXPECT_EQ(qgetenv("LC_ALL"), c.all);
        EXPECT_EQ(qEnvironmentVariableIsSet("LANGUAGE"), !c.languages.isNull());
        EXPECT_EQ(qgetenv("LANGUAGE"), c.languages);
        EXPECT_EQ(QLocale(), QLocale(QLocale::Chinese, QLocale::China));
    }
    set("LC_ALL", allWasSet ? allBefore : QByteArray());
    set("LANGUAGE", languagesWereSet ? languagesBefore : QByteArray());
}
