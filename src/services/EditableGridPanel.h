#pragma once

#include "platform/ControlArray.h"
#include "services/CommandButtons.h"
#include "services/GridEditing.h"
#include "services/LeaveReset.h"

#include <QRect>
#include <QString>
#include <QtGlobal>
#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

class CaptionLabel;
class GridControl;
class ImageControl;
class QGroupBox;
class QLineEdit;
class QWidget;
class RowChooser;
class SharedForm;
class TabbedPage;

// What sets one editable grid of a page apart from the others. Places are in twips: the frame's within
// the page's view, the grid's within the frame.
struct EditableGridPanelDesign {
    // Frame1 and its caption, if it has one; or a frame an earlier panel built, which this one shares
    // (two grids of one frame, each with its own box and buttons).
    QGroupBox* sharedFrame = nullptr;
    int frame = 0;
    QString caption;
    QRect framePlace;
    // What the frame puts back when the mouse moves over it; a frame without one leaves the faces on.
    std::optional<LeaveReset> frameReset = std::nullopt;
    // The grid's own name, as its commands and the lists of its page know it.
    QString grid;
    QRect gridPlace;
    // The grid and its box lie on the view beside the frame, which then holds only the buttons; the
    // grid's place is then within the view.
    bool gridOnView = false;
    // The text box laid over its cells, TextN, and the tab of the page whose switch closes it and asks
    // about what the grid holds typed.
    int editor;
    int tab;
    // What a cell takes for the box's text; without it, the text as typed.
    InCellEditor::CellText cellText = {};
    // Its buttons, bound to the page that runs them (BindCommandRows); their captions go into
    // `captions` too, the page's Label24, when it is given.
    std::vector<BoundCommandButton> commands = {};
    ControlArray<CaptionLabel>* captions = nullptr;
    // The picture index of its 保存 among the commands; -1 for a grid without one.
    int save = -1;
    // What the question about unsaved typing names the grid ("项目小类"), and how the grid's 保存 stores
    // its rows, which tells what the grid holds typed (GridEditing); "是" runs the 保存 itself.
    QString typedCaption = {};
    std::function<GridSave()> stores = {};
    // The pop-up list's mode and the date picker's code that write into the clicked cell; 0 for none.
    qint16 listMode = 0;
    qint16 datePickerCode = 0;
    // What the user's choice of a row shows, run before the click that opens a cell (RowChooser).
    std::function<void()> chosen = {};
};

// An editable grid in its frame with the owner of its editing (the box over its cells, the pop-ups over
// them, what it holds typed), the chooser of its rows and the row of its buttons, built from a design with
// every registration made: the frame puts back the faces of the buttons the mouse has left, a page or tab
// switch closes what is open over the grid and asks about what it holds typed, the buttons run their
// commands through the shared form, and a choice from the pop-up list or a picked date lands in the
// clicked cell. A cell the user edits, by typing, picking or choosing, opens the grid's 保存 as 增加 does,
// so that a change to a stored row can be saved.
class EditableGridPanel {
public:
    EditableGridPanel() = default;
    EditableGridPanel(SharedForm& form, TabbedPage& page, QWidget* view,
                      const EditableGridPanelDesign& design);

    // The picture and caption of the button at that position among the design's commands; null past them.
    ImageControl* Picture(std::size_t position) const;
    CaptionLabel* Caption(std::size_t position) const;
    // Those of the first N buttons.
    template <std::size_t N> std::array<ImageControl*, N> Pictures() const {
        std::array<ImageControl*, N> pictures{};
        for (std::size_t i = 0; i < N; ++i)
            pictures[i] = Picture(i);
        return pictures;
    }
    template <std::size_t N> std::array<CaptionLabel*, N> Captions() const {
        std::array<CaptionLabel*, N> captions{};
        for (std::size_t i = 0; i < N; ++i)
            captions[i] = Caption(i);
        return captions;
    }

    // Opens or closes the grid's 保存, its picture and its caption together.
    void EnableSave(bool enabled) const;

    QGroupBox* Frame = nullptr;
    GridControl* Grid = nullptr;
    RowChooser* Rows = nullptr;
    QLineEdit* Editor = nullptr;
    GridEditing* Editing = nullptr;
    CommandButtons Buttons;

private:
    std::vector<int> order_;
    int save_ = -1;
};
