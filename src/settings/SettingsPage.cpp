/*
 * Builds the settings page on top of TabbedPage and runs its data-security tab. The constructor
 * styles three tabs, puts the data-processing tab in the first, and fills the security tab with
 * three action labels and the export query frame. Each label click marks that label and shows
 * either the backup/restore window or the export frame, hiding the other. The backup window is
 * created on first use and kept through a QPointer. It is closed when the tab is refilled or the
 * export frame is chosen, and deleted with the page.
 */
#include "settings/SettingsPage.h"

#include "data/ProgramFolder.h"
#include "platform/ImageControl.h"
#include "platform/PictureBox.h"
#include "platform/ProgramFonts.h"
#include "platform/Twips.h"
#include "services/SharedForm.h"
#include "settings/DataProcessingTab.h"
#include "settings/ExportQueryFrame.h"

#include <QGroupBox>

namespace {

// Indexes given to tabCaption, tabView and ShowTab. The skins tab is built and styled like the
// others, but ShowSettingsPage hides it.
constexpr int DataProcessingTabIndex = 1;
constexpr int DataSecurityTabIndex = 2;
constexpr int SkinsTabIndex = 3;

// markActionLabel moves every action label between these two colour pairs, so after any action
// exactly one label shows the marked pair.
const QColor MarkedBackground(192, 192, 0);
const QColor MarkedText(255, 255, 255);
const QColor UnmarkedBackground(255, 255, 255);
const QColor UnmarkedText(0, 0, 0);

// Each action label starts unmarked and is placed in twips within the tab view it is given.
CaptionLabel* buildActionLabel(QWidget* view, const char* name, const char* text, const QRect& place) {
    auto* label = new CaptionLabel(-1, view);
    label->setObjectName(QString::fromLatin1(name));
    label->setText(QString::fromUtf8(text));
    label->setFont(ProgramFont(QStringLiteral("宋体"), 12, true));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(false);
    label->setBackgroundColour(UnmarkedBackground);
    label->setTextColour(UnmarkedText);
    PlaceInTwips(label, place.x(), place.y(), place.width(), place.height());
    return label;
}

} // namespace

SettingsPage::SettingsPage(const NavigationEntry& entry, SharedForm& form, QWidget* parent)
    : TabbedPage(entry, form, parent) {
    for (int k : {DataProcessingTabIndex, DataSecurityTabIndex, SkinsTabIndex}) {
        tabCaption(k)->setFont(ProgramFont(QStringLiteral("宋体"), 12, true));
        tabView(k)->setBackgroundColour(Qt::white);
    }

    // The data-processing tab is given the page's shared Label17 array, as the export frame is
    // below.
    DataProcessing = new DataProcessingTab(form, tabView(DataProcessingTabIndex), Label17);

    PictureBox* security = tabView(DataSecurityTabIndex);
    Label52 = buildActionLabel(security, "Label52", "数据备份", {60, 1470, 1515, 285});
    Label53 = buildActionLabel(security, "Label53", "数据还原", {90, 2130, 1515, 285});
    Label54 = buildActionLabel(security, "Label54", "导出到excel", {60, 2730, 1515, 285});
    connect(Label52, &CaptionLabel::clicked, this, &SettingsPage::OpenBackupWindow);
    connect(Label53, &CaptionLabel::clicked, this, &SettingsPage::OpenRestoreWindow);
    connect(Label54, &CaptionLabel::clicked, this, &SettingsPage::ShowExportQuery);
    // Built after the labels; OpenBackupWindow and OpenRestoreWindow hide its Frame, while
    // ShowExportQuery loads it visible.
    ExportQuery = new ExportQueryFrame(form, security, Label17);
}

// The window has no Qt parent, so nothing else deletes it. If it is already gone, the QPointer
// yields null and the delete does nothing.
SettingsPage::~SettingsPage() {
    delete backupWindow_.data();
}

void SettingsPage::ShowSettingsPage() {
    // When ShowPage fails, the skins tab is left as it was.
    if (!ShowPage()) return;
    // The skins tab has nothing to offer, so the page shows two tabs; nothing shows the third again.
    tabPicture(SkinsTabIndex)->hide();
    tabCaption(SkinsTabIndex)->hide();
}

void SettingsPage::ShowDataProcessingTab() {
    ShowTab(DataProcessingTabIndex);
}

void SettingsPage::ShowDataSecurityTab() {
    ShowTab(DataSecurityTabIndex);
}

void SettingsPage::ShowSkinsTab() {
    ShowTab(SkinsTabIndex);
}

void SettingsPage::FillTab(int k) {
    // Only the data-security tab is refilled. Entering it closes the backup window if the window
    // agrees to close.
    if (k != DataSecurityTabIndex) return;
    unloadBackupRestoreWindow();
    // The frame stays as the action labels left it: hidden after 数据备份 or 数据还原 until 导出到excel.
    ExportQuery->LoadExportQueryFrame(false);
}

void SettingsPage::OpenBackupWindow() {
    markActionLabel(Label52);
    ExportQuery->Frame->hide();
    showBackupRestoreWindow(BackupRestoreWindow::Panel::Backup);
}

void SettingsPage::OpenRestoreWindow() {
    markActionLabel(Label53);
    ExportQuery->Frame->hide();
    showBackupRestoreWindow(BackupRestoreWindow::Panel::Restore);
}

void SettingsPage::ShowExportQuery() {
    markActionLabel(Label54);
    unloadBackupRestoreWindow();
    ExportQuery->LoadExportQueryFrame(true);
}

// The inputs are kept so that a window created later gets them in showBackupRestoreWindow, and an
// open window is updated at once.
void SettingsPage::SetTypedInputsOfPages(BackupRestoreWindow::TypedInputs inputs) {
    typedInputs_ = std::move(inputs);
    if (!backupWindow_.isNull()) backupWindow_->SetTypedInputs(typedInputs_);
}

void SettingsPage::markActionLabel(const CaptionLabel* chosen) {
    for (CaptionLabel* label : {Label52, Label53, Label54}) {
        label->setBackgroundColour(label == chosen ? MarkedBackground : UnmarkedBackground);
        label->setTextColour(label == chosen ? MarkedText : UnmarkedText);
    }
}

// The window is created once; later calls reuse it and only switch the panel it shows.
void SettingsPage::showBackupRestoreWindow(BackupRestoreWindow::Panel panel) {
    if (backupWindow_.isNull()) {
        // No owner: the main window stays usable behind it.
        backupWindow_ = new BackupRestoreWindow(ProgramFolder::path());
        // The window's restored signal is passed on as the page's own databaseRestored.
        connect(backupWindow_, &BackupRestoreWindow::restored, this, [this] { emit databaseRestored(); });
        backupWindow_->SetTypedInputs(typedInputs_);
    }
    backupWindow_->ShowPanel(panel);
}

void SettingsPage::unloadBackupRestoreWindow() {
    // A window that refuses to close (while it copies) stays the page's to close later.
    if (!backupWindow_.isNull() && backupWindow_->close()) backupWindow_.clear();
}
