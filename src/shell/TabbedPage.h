#pragma once

#include "platform/CaptionLabel.h"
#include "platform/ControlArray.h"
#include "platform/ImageControl.h"
#include "platform/PictureBox.h"
#include "shell/NavigationTables.h"

#include <QPointer>
#include <array>
#include <functional>
#include <map>
#include <vector>

// A main page with its vertical tab strip at the right edge: the tab pictures (members of the main
// window's Image3), their narrow captions and the tab views they open. The page's own content comes
// from its subsystem through fillTab; the switching rules are the same for every page.
class TabbedPage : public PictureBox {
    Q_OBJECT
public:
    TabbedPage(const NavigationEntry& entry, QWidget* parent);

    int navigationIndex() const { return navigationIndex_; }
    const std::vector<TabEntry>& tabs() const { return tabs_; }
    ImageControl* tabPicture(int k) const;
    CaptionLabel* tabCaption(int k) const;
    PictureBox* tabView(int k) const;

    // "frame.dll" on the page, the strip back on its first tab.
    void ResetToFirstTab();
    // Shows the view of tab k, places it, and hides the page's other views.
    void ShowTabView(int k);
    // Recolours the captions for tab k and, when its flag was not yet set, swaps the tab pictures.
    void SelectTab(int k, std::array<int, 4>& subTabSelected);

    // The text box laid over one cell at a time of a grid on tab k. Opening the page hides it, and so does
    // opening tab k where that tab's handler hides its editors, so that no editor is left standing over a
    // grid refilled under it. An editor that has been destroyed is skipped.
    void RegisterInCellEditor(int k, QWidget* editor);
    // Every in-cell editor of the page, as a page switch hides them.
    void HideInCellEditors();
    // Those of tab k only.
    void HideInCellEditors(int k);

    // Fills the view of tab k from the database; set by the page's own subsystem.
    std::function<void(int k)> fillTab;

signals:
    // A click on a tab picture or its caption, with the tab's Image3 index.
    void tabClicked(int index);

private:
    // The pictures of the strip set for tab k without looking at the flags.
    void SetTabPictures(int k);

    int navigationIndex_;
    std::vector<TabEntry> tabs_;
    std::map<int, ImageControl*> pictures_;
    std::map<int, CaptionLabel*> captions_;
    std::map<int, PictureBox*> views_;
    std::map<int, std::vector<QPointer<QWidget>>> editors_;
};
