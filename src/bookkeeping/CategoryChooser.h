#pragma once

#include <QString>

class EntryPickers;
class EntryTab;
class GridControl;
class ImageControl;
class PictureBox;
class QGroupBox;
class QLineEdit;
class SharedForm;
struct EntrySide;

// The category chooser panel Picture1(17) under the 项目 box of the active entry tab: a major category
// in Text37, its subcategories with their quick codes in M1. A click on a row writes the subcategory into
// the 项目 box and remembers the major category for the save; a quick code typed into the 项目 box
// narrows the list to the subcategories whose code begins with it. However the panel closes while it
// holds the keyboard (after a click on a row, the keyboard is M1's), it hands the keyboard back to the
// 项目 box.
//
// The panel itself is the shared form's, a child of the window, so that it shows over either tab; its
// controls are built into it here. It serves the page's active entry tab, which it follows through the
// page's pointer to it.
class CategoryChooser {
public:
    CategoryChooser(SharedForm& form, EntryPickers& pickers, EntryTab* const& activeTab);

    // Builds Frame1(51), Text37, the drop-down arrow Image1(20) and M1 into the panel, and registers the
    // arrow's click with the field pickers. Without a panel the chooser has no controls and its handlers do
    // nothing.
    void Build(PictureBox* panel);

    // Text37's change: the subcategories of the major category it names, on the active tab's table.
    void RefillSubcategoryGrid();
    // A change of the 项目 box of that side: the subcategories of Text37 whose quick code begins with the
    // box's text. A text that matches nothing leaves the list as it was.
    void QuickCodeLookup(const EntrySide& side, const QString& typed);
    // M1's click.
    void ChooseSubcategory();

    PictureBox* panel() const { return panel_; }
    // The entry tab last opened; null before the page has first opened.
    EntryTab* ActiveTab() const { return activeTab_; }
    QLineEdit* Text37 = nullptr;
    GridControl* M1 = nullptr;
    ImageControl* arrow = nullptr; // Image1(20)
    QGroupBox* frame = nullptr;    // Frame1(51)

private:
    void layOut();

    SharedForm& form_;
    EntryPickers& pickers_;
    EntryTab* const& activeTab_;
    PictureBox* panel_ = nullptr;
};
