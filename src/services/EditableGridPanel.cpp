/*
 * Builds one editable grid panel. It takes a shared frame or builds its own, places the grid on
 * the frame or the view, and lays a text box over it under a GridEditing that the page registers
 * for its tab. It then builds the command buttons and wires the 保存 so that any cell edit opens it
 * and GridEditing can run it. The design's command order is kept so positions map to picture
 * indexes, and save_ holds the 保存's picture index, or -1.
 */
#include "services/EditableGridPanel.h"

#include "platform/GridControl.h"
#include "platform/ProgramFonts.h"
#include "platform/TextBox.h"
#include "services/BuildFrame1.h"
#include "services/GridControlTarget.h"
#include "services/RowChooser.h"
#include "services/SharedForm.h"
#include "services/TabbedPage.h"

#include <QGroupBox>
#include <QLineEdit>
#include <algorithm>

EditableGridPanel::EditableGridPanel(SharedForm& form, TabbedPage& page, QWidget* view,
                                     const EditableGridPanelDesign& design) {
    // The earlier panel built the shared frame and gave it its leave reset, so neither is done
    // again here.
    if (design.sharedFrame != nullptr) {
        Frame = design.sharedFrame;
    } else {
        Frame = BuildFrame1(view, design.frame, design.caption, design.framePlace);
        if (design.frameReset) form.LeaveResets.AddContainer(Frame, *design.frameReset);
    }

    // The box gets the same parent as the grid, so both are placed in the same coordinates.
    QWidget* gridParent = design.gridOnView ? view : Frame;
    Grid = new GridControl(gridParent);
    Grid->setObjectName(design.grid);
    const QRect& grid = design.gridPlace;
    Grid->Move(grid.x(), grid.y(), grid.width(), grid.height());
    // Before the page's own handler of a click, which opens the cell of the row chosen.
    Rows = new RowChooser(*Grid, design.chosen);

    Editor = NewTextBox(gridParent);
    // The box's name follows the TextN pattern: editor 3 gives Text3.
    Editor->setObjectName(QStringLiteral("Text%1").arg(design.editor));
    Editor->setFont(ProgramFont(QStringLiteral("宋体"), 9));
    Editing = new GridEditing(form, *Grid, *Editor, design.cellText, gridParent);
    page.RegisterTypedInput(design.tab, *Editing, Editing);

    Buttons = CommandButtons(form, Frame, design.commands, design.captions);
    // order_ keeps each command's picture index by position, so Picture(0) is the first command's
    // button whatever its index.
    for (const BoundCommandButton& command : design.commands)
        order_.push_back(command.picture);
    // Looks for the command whose picture equals design.save; where none matches, save_ stays -1
    // and nothing below is wired.
    const auto save =
        std::find_if(design.commands.begin(), design.commands.end(),
                     [&design](const BoundCommandButton& command) { return command.picture == design.save; });
    if (save != design.commands.end()) {
        save_ = save->picture;
        // The panel is copied into its page: the connection holds the controls, not the panel.
        QObject::connect(GridControlTarget::Of(*Grid), &GridControlTarget::cellEdited, Grid,
                         [picture = Buttons.Picture(save_), caption = Buttons.Caption(save_)] {
                             picture->setEnabled(true);
                             caption->setEnabled(true);
                         });
        // GridEditing gets the layout, the caption for its question, and a run that dispatches the
        // 保存 through the form's commands by family and picture. The form is captured by reference,
        // so it must outlive the editing.
        Editing->SetSave({.layout = design.stores,
                          .run = [&form, family = save->family,
                                  picture = save->picture] { return form.Commands.Run(family, picture); },
                          .caption = design.typedCaption});
    }

    // Both pop-up registrations go through the grid's one GridControlTarget, whose cellEdited is
    // what opens the 保存.
    if (design.listMode != 0) form.ListMode.RegisterGrid(design.listMode, GridControlTarget::Of(*Grid));
    if (design.datePickerCode != 0)
        form.DatePickerTarget.RegisterGrid(design.datePickerCode, GridControlTarget::Of(*Grid));
}

void EditableGridPanel::EnableSave(bool enabled) const {
    // A panel without a 保存 ignores the call.
    if (save_ < 0) return;
    Buttons.Picture(save_)->setEnabled(enabled);
    Buttons.Caption(save_)->setEnabled(enabled);
}

ImageControl* EditableGridPanel::Picture(std::size_t position) const {
    // Positions past the commands give null rather than reading beyond order_.
    return position < order_.size() ? Buttons.Picture(order_[position]) : nullptr;
}

CaptionLabel* EditableGridPanel::Caption(std::size_t position) const {
    return position < order_.size() ? Buttons.Caption(order_[position]) : nullptr;
}
