#pragma once

#include "notebook/ToolsPage.h"
#include "support/PageUnderTest.h"
#include "support/PrintQString.h"
#include "support/TableRows.h"

// The page "实用工具" in a window as the main window builds and wires it, opened.
struct ToolsUnderTest : PageUnderTest<ToolsPage> {
    ToolsUnderTest() : PageUnderTest(7, &ToolsPage::ShowToolsPage) {}
};
