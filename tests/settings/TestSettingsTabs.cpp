/*
 * Drives a settings page, built over a program folder holding artwork, through its tab switches,
 * action labels, backup window, hover faces and note layout. tabState takes a snapshot of the
 * three tabs: whether each view shows, its caption colour and its picture face. expectTab checks
 * that snapshot against the pattern where one tab is shown and checks the shown view's geometry in
 * twips. marking turns three labels' palettes into words so a whole row can be compared at once.
 * Window closes are checked through QPointer only after posted deferred deletes are flushed.
 */
#include "settings/SettingsFixture.h"

#include "platform/CaptionLabel.h"
#include "platform/ImageControl.h"
#include "platform/PictureBox.h"
#include "settings/DataProcessingTab.h"
#include "settings/ExportQueryFrame.h"
#include "shell/MainWindow.h"
#include "support/Rendering.h"
#include "support/TestProgramFolder.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFontInfo>
#include <QGroupBox>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QTextLayout>

namespace {

// Adds the artwork in the constructor, so it exists before anything declared after the folder is
// built.
struct ProgramFolderWithArtwork : TestProgramFolder {
    ProgramFolderWithArtwork() { addArtwork(); }
};

// Members are built in declaration order, so the folder and its artwork exist before
// SettingsUnderTest builds the page. page refers into settings, so it must stay declared after
// settings.
struct SettingsShown {
    ProgramFolderWithArtwork folder;
    SettingsUnderTest settings;
    SettingsPage& page = settings.page;
};

// Which views show, the captions' colours and the pictures' faces of the three tabs, in tab order.
struct TabState {
    std::array<bool, 3> viewShown;
    std::array<QColor, 3> captionColour;
    std::array<QString, 3> face;
};

// The page's accessors number tabs from 1, so tab k fills index k - 1 of each array.
TabState tabState(const SettingsPage& page) {
    TabState state;
    for (int k = 1; k <= 3; ++k) {
        state.viewShown[size_t(k - 1)] = page.tabView(k)->isVisible();
        state.captionColour[size_t(k - 1)] = page.tabCaption(k)->palette().color(QPalette::WindowText);
        state.face[size_t(k - 1)] = page.tabPicture(k)->faceName();
    }
    return state;
}

const QColor White(255, 255, 255);
const QColor Black(0, 0, 0);
// Face names expected on the pictures: Selected on the shown tab, Other on every other tab.
const QString Selected = QStringLiteral("ce.dll");
const QString Other = QStringLiteral("ce1.dll");

// Expects tab k alone to show its view, with a white caption and the Selected face, and the other
// two to be hidden and black on the Other face. SCOPED_TRACE tags each failure with its position,
// and the last check fixes the shown view at (150, 150), 12795 by 6555 twips.
void expectTab(const SettingsPage& page, int k) {
    const TabState state = tabState(page);
    for (int position = 1; position <= 3; ++position) {
        SCOPED_TRACE(position);
        const size_t i = size_t(position - 1);
        EXPECT_EQ(state.viewShown[i], position == k);
        EXPECT_EQ(state.captionColour[i], position == k ? White : Black);
        EXPECT_EQ(state.face[i], position == k ? Selected : Other);
    }
    EXPECT_EQ(TwipsGeometry(page.tabView(k)), QRect(150, 150, 12795, 6555));
}

// "marked" for the label with the marking, "plain" for one without.
QStringList marking(const SettingsPage& page) {
    QStringList marks;
    for (const CaptionLabel* label : {page.Label52, page.Label53, page.Label54}) {
        const QColor background = label->palette().color(QPalette::Window);
        const QColor text = label->palette().color(QPalette::WindowText);
        // Colours that match neither pair give "neither", so a marking applied only halfway still
        // fails the comparison.
        if (background == QColor(192, 192, 0) && text == White)
            marks << QStringLiteral("marked");
        else if (background == White && text == Black)
            marks << QStringLiteral("plain");
        else
            marks << QStringLiteral("neither");
    }
    return marks;
}

// Delivers only the DeferredDelete events already posted, for every receiver, so objects released
// with deleteLater are destroyed before the next QPointer check.
void processDeferredDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

TEST(SettingsTabs, ThePageOpensOnDataProcessingKeepingTicksAndTheTabsSwitch) {
    SettingsShown shown;
    SettingsPage& page = shown.page;
    expectTab(page, 1);
    EXPECT_FALSE(page.tabPicture(3)->isVisible());
    EXPECT_FALSE(page.tabCaption(3)->isVisible());
    // SubTabSelected starts all zero. Later switches set one entry each: the data security tab
    // sets index 2, and the later data processing switch sets index 1.
    EXPECT_EQ(shown.settings.form.SubTabSelected, (std::array<int, 4>{0, 0, 0, 0}));
    for (QCheckBox* box : page.DataProcessing->Check3)
        EXPECT_FALSE(box->isChecked()) << qPrintable(box->text());

    // A real click, so the tick passes through the box's own mouse handling instead of setChecked.
    QTest::mouseClick(page.DataProcessing->Check3[1], Qt::LeftButton);
    render(shown.settings.window, QStringLiteral("settings-data-processing.png"));
    page.ShowDataSecurityTab();
    expectTab(page, 2);
    EXPECT_EQ(shown.settings.form.SubTabSelected, (std::array<int, 4>{0, 0, 1, 0}));
    page.ShowSkinsTab();
    expectTab(page, 3);
    // The skins tab stays hidden once the page has hidden it.
    EXPECT_FALSE(page.tabCaption(3)->isVisible());

    page.ShowSettingsPage();
    expectTab(page, 1);
    EXPECT_TRUE(page.DataProcessing->Check3[1]->isChecked());

    // The first click on the tab the page opened on takes it as its own; a second one loads no picture.
    page.ShowDataProcessingTab();
    EXPECT_EQ(shown.settings.form.SubTabSelected, (std::array<int, 4>{0, 1, 0, 0}));
    // Clearing the face makes the second call observable: if it loaded a picture, faceName would
    // no longer be empty.
    page.tabPicture(1)->clearFace();
    page.ShowDataProcessingTab();
    EXPECT_EQ(page.tabPicture(1)->faceName(), QString());
    EXPECT_TRUE(page.tabView(1)->isVisible());
}

TEST(SettingsTabs, TheActionLabelsMarkTheirChoiceAndOpenOrCloseTheBackupWindow) {
    SettingsShown shown;
    SettingsPage& page = shown.page;
    page.ShowDataSecurityTab();
    const QStringList none{u("plain"), u("plain"), u("plain")};
    EXPECT_EQ(marking(page), none);
    // Before any label is clicked, the export frame shows and no backup window exists.
    EXPECT_TRUE(page.ExportQuery->Frame->isVisible());
    EXPECT_EQ(page.backupRestoreWindow(), nullptr);

    QTest::mouseClick(page.Label52, Qt::LeftButton);
    EXPECT_EQ(marking(page), QStringList({u("marked"), u("plain"), u("plain")}));
    EXPECT_FALSE(page.ExportQuery->Frame->isVisible());
    // QPointer lets later checks see the window become null once it is deleted.
    QPointer<BackupRestoreWindow> window = page.backupRestoreWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    // Modeless and without an owner, so the main window stays usable behind it.
    EXPECT_EQ(window->parentWidget(), nullptr);
    EXPECT_FALSE(window->isModal());
    // Each emission of the window's restored signal must reach the page as exactly one
    // databaseRestored.
    QSignalSpy restored(&page, &SettingsPage::databaseRestored);
    emit window->restored();
    EXPECT_EQ(restored.count(), 1);

    QTest::mouseClick(page.Label53, Qt::LeftButton);
    EXPECT_EQ(marking(page), QStringList({u("plain"), u("marked"), u("plain")}));
    // The second label moves the marking but reuses the open window instead of opening another.
    EXPECT_EQ(page.backupRestoreWindow(), window.data());

    // Opening the tab again closes the window and keeps the marking and the frame as they are.
    page.ShowDataSecurityTab();
    // The window goes only when deferred deletes run, so they are flushed before the pointer is
    // tested.
    processDeferredDeletes();
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(marking(page), QStringList({u("plain"), u("marked"), u("plain")}));
    EXPECT_FALSE(page.ExportQuery->Frame->isVisible());

    // Moving to 数据处理 leaves the window open; 导出到excel closes it and shows the frame.
    QTest::mouseClick(page.Label52, Qt::LeftButton);
    // The previous window was destroyed, so the pointer is taken again for the window this click
    // opened.
    window = page.backupRestoreWindow();
    page.ShowDataProcessingTab();
    EXPECT_TRUE(window->isVisible());
    page.ShowDataSecurityTab();
    // Flushing here ensures the window checked at the end is the one opened by the following
    // click.
    processDeferredDeletes();
    QTest::mouseClick(page.Label53, Qt::LeftButton);
    window = page.backupRestoreWindow();
    QTest::mouseClick(page.Label54, Qt::LeftButton);
    processDeferredDeletes();
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(marking(page), QStringList({u("plain"), u("plain"), u("marked")}));
    EXPECT_TRUE(page.ExportQuery->Frame->isVisible());
    render(shown.settings.window, QStringLiteral("settings-data-security.png"));
}

// Uses a real main window: it opens the settings page and the tab at index 21, then opens the
// backup window from the first action label. Closing the main window must destroy both.
TEST(SettingsTabs, TheBackupWindowClosesWithTheMainWindow) {
    TestProgramFolder folder;
    QPointer<MainWindow> main = new MainWindow;
    main->LoadMainWindow();
    main->show();
    main->ShowSettingsPage();
    main->ShowTabByIndex(21);
    QTest::mouseClick(main->Settings->Label52, Qt::LeftButton);
    const QPointer<BackupRestoreWindow> window = main->Settings->backupRestoreWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->isVisible());

    main->close();
    processDeferredDeletes();
    EXPECT_TRUE(main.isNull());
    EXPECT_TRUE(window.isNull());
    // When both pointers are null this deletes nothing; otherwise it frees the main window the
    // test left alive.
    delete main.data();
}

// For each frame, hovering its picture switches it to the hover face, and a move elsewhere inside
// the frame must restore the face it had.
TEST(SettingsTabs, TheDataProcessingFramesPutBackTheFacesTheMouseLeft) {
    SettingsShown shown;
    const std::pair<int, QGroupBox*> buttons[] = {{23, shown.page.DataProcessing->ClearFrame},
                                                  {24, shown.page.DataProcessing->InitialiseFrame}};
    // x grows by one per frame, so consecutive mouse moves never share a point.
    int x = 5;
    for (const auto& [index, frame] : buttons) {
        SCOPED_TRACE(index);
        ImageControl* picture = shown.settings.form.Image7[index];
        ASSERT_NE(picture, nullptr);
        const QString normal = picture->faceName();
        QTest::mouseMove(picture, QPoint(x++, 5));
        ASSERT_EQ(picture->faceName(), u("msmove.dll"));
        // A point 10 pixels in from the frame's bottom-right corner, used as a spot of the frame
        // itself.
        const QPointF bare(frame->width() - 10, frame->height() - 10);
        // Sent straight to the frame with no buttons held, so only the frame's own move handling
        // can restore the face.
        QMouseEvent move(QEvent::MouseMove, bare, frame->mapToGlobal(bare), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(frame, &move);
        EXPECT_EQ(picture->faceName(), normal);
    }
}

namespace {

// The lines a caption label shows its text in: wrapped at its width anywhere, its own line breaks kept.
QStringList shownLines(const CaptionLabel& label) {
    // QTextLayout breaks at QChar::LineSeparator, so each newline still starts a line; the
    // separator is removed again from each line's text.
    QString text = label.text();
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(text, label.font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    QStringList lines;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // Each line gets the width of the label's contents rectangle, so wrapping follows the
        // usable width, not the frame.
        line.setLineWidth(label.contentsRect().width());
        lines << text.mid(line.textStart(), line.textLength()).remove(QChar::LineSeparator);
    }
    layout.endLayout();
    return lines;
}

} // namespace

// The note must lay out as exactly two lines, with the whole hint alone on the second.
TEST(SettingsTabs, TheInitialisingNoteShowsItsHintWholeOnALineOfItsOwn) {
    SettingsShown shown;
    const CaptionLabel& note = *shown.page.DataProcessing->Label13[1];
    const QStringList lines = shownLines(note);
    EXPECT_EQ(
        lines,
        (QStringList{u("初始化数据：点击初始化数据后用户记录的数据将全部被清除，软件恢复到初始时的状态。"),
                     u("提示：如果想要初始化数据，点击右侧的初始化按钮。")}));
    // Both lines stand within the note's height.
    EXPECT_LE(lines.size() * QFontInfo(note.font()).pixelSize(), note.height());
    render(*shown.page.DataProcessing->InitialiseFrame, QStringLiteral("settings-initialise-note.png"));
}
