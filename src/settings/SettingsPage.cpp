#include "settings/SettingsPage.h"

#include "platform/CaptionLabel.h"
#include "platform/ImageControl.h"

namespace {

constexpr int DataProcessingTabIndex = 1;
constexpr int DataSecurityTabIndex = 2;
constexpr int SkinsTabIndex = 3;

} // namespace

SettingsPage::SettingsPage(const NavigationEntry& entry, SharedForm& form, QWidget* parent)
    : TabbedPage(entry, form, parent) {}

void SettingsPage::ShowSettingsPage() {
    ShowPage();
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

void SettingsPage::FillTab(int) {}
