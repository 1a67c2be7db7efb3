/*
 * Makes the program's line edits with their length limit raised to the largest int.
 */
#include "platform/TextBox.h"

#include <QLineEdit>
#include <limits>

QLineEdit* NewTextBox(QWidget* parent) {
    auto* box = new QLineEdit(parent);
    HoldWholeText(*box);
    return box;
}

void HoldWholeText(QLineEdit& box) {
    box.setMaxLength(std::numeric_limits<int>::max());
}
