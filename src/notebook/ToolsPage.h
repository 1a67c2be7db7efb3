#pragma once

#include "services/TabbedPage.h"

class ScheduleTab;
class DiaryTab;

// The page "实用工具": the month, a diary written in the font the member likes and found again by its
// title, and a schedule of things to do.
class ToolsPage : public TabbedPage {
    Q_OBJECT
public:
    ToolsPage(const NavigationEntry& entry, SharedForm& form, QWidget* parent);

    void ShowToolsPage();
    void ShowDiaryTab();
    void ShowScheduleTab();

    ScheduleTab* Schedule = nullptr;
    DiaryTab* Diary = nullptr;

protected:
    void FillTab(int k) override;
};
