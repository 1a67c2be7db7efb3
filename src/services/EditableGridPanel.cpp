#include "services/EditableGridPanel.h"

#include "platform/GridControl.h"
#include "platform/ProgramFonts.h"
#include "services/BuildFrame1.h"
#include "services/GridControlTarget.h"
#include "services/SharedForm.h"
#include "services/TabbedPage.h"

#include <QGroupBox>
#include <QLineEdit>

EditableGridPanel::EditableGridPanel(SharedForm& form, TabbedPage& page, QWidget* view,
                                     const EditableGridPanelSpec& spec) {
    Frame = BuildFrame1(view, spec.frame, spec.caption, spec.framePlace);
    // The frame puts back the faces of the buttons the mouse has left for it.
    form.LeaveResets.AddContainer(Frame);

    Grid = new GridControl(Frame);
    Grid->setObjectName(spec.grid);
    const QRect& grid = spec.gridPlace;
    Grid->Move(grid.x(), grid.y(), grid.width(), grid.height());

    Editor = new QLineEdit(Frame);
    Editor->setObjectName(QStringLiteral("Text%1").arg(spec.editor));
    Editor->setFont(ProgramFont(QStringLiteral("宋体"), 9));
    Editor->hide();
    page.RegisterInCellEditor(spec.tab, Editor);
    Editing = new InCellEditor(*Grid, *Editor, spec.cellText, Frame);

    Buttons = CommandButtons(form, Frame, spec.commands, spec.captions);
    for (const CommandButtonSpec& command : spec.commands)
        order_.push_back(command.picture);

    if (spec.listMode != 0) form.ListMode.RegisterGrid(spec.listMode, GridControlTarget::Of(*Grid));
    if (spec.datePickerCode != 0)
        form.DatePickerTarget.RegisterGrid(spec.datePickerCode, GridControlTarget::Of(*Grid));
}

ImageControl* EditableGridPanel::Picture(std::size_t position) const {
    return position < order_.size() ? Buttons.Picture(order_[position]) : nullptr;
}

CaptionLabel* EditableGridPanel::Caption(std::size_t position) const {
    return position < order_.size() ? Buttons.Caption(order_[position]) : nullptr;
}
