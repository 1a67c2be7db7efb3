#include "services/SharedForm.h"

#include "platform/Twips.h"
#include "services/PopupChoiceList.h"

namespace {

PopupChoiceList* BuildList1(ListModeTargets& mode, PickerOpenFlagSet& flags, QWidget* window) {
    auto* list = new PopupChoiceList(mode, flags, window);
    list->setObjectName(QStringLiteral("List1"));
    PlaceInTwips(list, 14910, 3240, 1215, 1110);
    list->hide();
    return list;
}

PictureBox* BuildCategoryChooserPanel(QWidget* window) {
    auto* panel = new PictureBox(17, window);
    // Its faces and hover resets go by this name.
    panel->setObjectName(QStringLiteral("Picture1(17)"));
    PlaceInTwips(panel, 14610, 6840, 4875, 2325);
    panel->hide();
    return panel;
}

} // namespace

SharedForm::SharedForm(QWidget* window)
    : Picker(DatePickerTarget, PickerOpenFlags, window), List1(BuildList1(ListMode, PickerOpenFlags, window)),
      CategoryChooserPanel(BuildCategoryChooserPanel(window)), ownList_(List1),
      ownChooserPanel_(CategoryChooserPanel) {
    Picture1.add(CategoryChooserPanel);
    Picker.HideOnShowing(List1);
}

SharedForm::~SharedForm() {
    // The pop-ups read the form's targets and flags, so they go before the form does.
    delete ownList_.data();
    delete ownChooserPanel_.data();
}

void SharedForm::HideSharedPopups() {
    List1->hide();
    CategoryChooserPanel->hide();
    // The picker stays above the window wherever it is: left open, it would stand over another page.
    Picker.Unload();
}
