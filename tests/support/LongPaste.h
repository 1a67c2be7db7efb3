#pragma once

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QString>
#include <QWidget>
#include <gtest/gtest.h>
#include <limits>

// A text far beyond the 32,767 characters a toolkit box holds by default, every stretch of it unlike
// its neighbours and its end unlike its start, so that a cut anywhere shows.
inline QString LongText(int length = 100000) {
    QString text;
    text.reserve(length);
    for (int i = 0; text.size() < length; ++i)
        text += QStringLiteral("第%1段，").arg(i);
    text.truncate(length - 1);
    text += QStringLiteral("尾");
    return text;
}

// The text pasted into the box from the clipboard, over whatever the box held, as the user pastes it.
inline void PasteInto(QLineEdit& box, const QString& text) {
    QApplication::clipboard()->setText(text);
    box.selectAll();
    box.paste();
}

// Every text box inside the window, the toolkit's own inside an editable combo box included, holds a
// text beyond the toolkit's limit; how many boxes there are, so that a window searched in vain shows.
inline int ExpectEveryBoxHoldsLongTexts(const QWidget& window) {
    const QList<QLineEdit*> boxes = window.findChildren<QLineEdit*>();
    for (const QLineEdit* box : boxes)
        EXPECT_EQ(box->maxLength(), std::numeric_limits<int>::max())
            << box->objectName().toStdString() << " in " << box->parentWidget()->objectName().toStdString();
    return int(boxes.size());
}
