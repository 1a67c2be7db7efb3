#pragma once

class QLineEdit;
class QWidget;

// A one-line text box that holds whatever is typed, pasted or set into it, whole. The toolkit's boxes
// cut every text at 32,767 characters without a word, and a save would then store the cut text and
// report success; every box of the program is made here so that none keeps that limit.
QLineEdit* NewTextBox(QWidget* parent);

// Lifts the limit of a box the toolkit made itself, such as the one inside an editable combo box.
void HoldWholeText(QLineEdit& box);
