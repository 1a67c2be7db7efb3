/*
 * Sets the plain-text format in every constructor, before any text is set.
 */
#include "platform/PlainLabel.h"

PlainLabel::PlainLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
}

PlainLabel::PlainLabel(const QString& text, QWidget* parent) : PlainLabel(parent) {
    setText(text);
}
