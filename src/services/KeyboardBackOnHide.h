#pragma once

#include <functional>

class QWidget;

// Whenever the pop-up hides while it or a control on it holds the keyboard, hands the keyboard to the
// control `back` gives, where it is shown and takes it. Qt would hand it to whichever control comes
// next, where a key typed lands unseen: into a date box, selected whole, which the key replaces.
void HandKeyboardBackOnHide(QWidget* popup, std::function<QWidget*()> back);
