#pragma once

#include "settings/SettingsPage.h"
#include "support/PageUnderTest.h"
#include "support/PrintQString.h"
#include "support/TableRows.h"

// The page "系统设置" in a window as the main window builds and wires it, opened.
struct SettingsUnderTest : PageUnderTest<SettingsPage> {
    SettingsUnderTest() : PageUnderTest(8, &SettingsPage::ShowSettingsPage) {}
};
