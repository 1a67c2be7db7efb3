#pragma once

#include <QLabel>

// A label that shows its text exactly as written. A plain QLabel guesses rich text from what it shows,
// so a name such as "<b>x</b>" that a user typed would read as a bold "x". Every label of the pages is
// one of these (a CaptionLabel is one too).
class PlainLabel : public QLabel {
    Q_OBJECT
public:
    explicit PlainLabel(QWidget* parent = nullptr);
    PlainLabel(const QString& text, QWidget* parent);
};
