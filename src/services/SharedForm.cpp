#include "services/SharedForm.h"

#include "services/PopupChoiceList.h"

SharedForm::SharedForm(QWidget* window) : Picker(DatePickerTarget, PickerOpenFlags, window) {}

void SharedForm::HideSharedPopups() {
    if (List1 != nullptr) List1->hide();
    if (PictureBox* chooser = Picture1[17]) chooser->hide();
}
