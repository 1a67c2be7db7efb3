/*
 * Answers the program's message, question, file and colour requests with modal Qt dialogs, each
 * parented to the window that MessageBoxOwner::BoxParent gives. Each box is a PlainMessageBox, so
 * quoted text shows as written. A box gets only the buttons its caller adds, each with a Chinese
 * caption and a role. It is run with exec, and the answer comes from comparing clickedButton with
 * the buttons kept. File and colour choices go straight to QFileDialog and QColorDialog.
 */
#include "platform/QtMessageBackend.h"

#include "platform/MessageBoxOwner.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace {

// None and any value not in the switch fall through to NoIcon.
QMessageBox::Icon iconOf(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Critical:
        return QMessageBox::Critical;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// What a message quotes (a name, what was typed) is shown exactly as written: a box left to guess would
// read "<b>1</b>" as a bold "1" and drop the line breaks of the rest of its text.
struct PlainMessageBox : QMessageBox {
    // Starts with NoButton so that the only buttons are the ones each caller adds, with its own
    // captions.
    PlainMessageBox(Icon icon, const QString& title, const QString& text)
        : QMessageBox(icon, title, text, QMessageBox::NoButton, MessageBoxOwner::BoxParent()) {
        setTextFormat(Qt::PlainText);
    }
};

} // namespace

void QtMessageBackend::showMessage(const QString& title, const QString& text, MessageIcon icon) {
    PlainMessageBox box(iconOf(icon), title, text);
    box.addButton(QStringLiteral("确定"), QMessageBox::AcceptRole);
    box.exec();
}

bool QtMessageBackend::askYesNo(const QString& title, const QString& text, DefaultAnswer defaultAnswer,
                                MessageIcon icon) {
    PlainMessageBox box(iconOf(icon), title, text);
    QPushButton* yes = box.addButton(QStringLiteral("是"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("否"), QMessageBox::NoRole);
    // The default button is the one Enter presses; every DefaultAnswer except No makes yes the
    // default.
    box.setDefaultButton(defaultAnswer == DefaultAnswer::No ? no : yes);
    box.exec();
    // Any outcome other than a click on yes, including a box closed without a click, returns
    // false.
    return box.clickedButton() == yes;
}

bool QtMessageBackend::askOkCancel(const QString& title, const QString& text) {
    PlainMessageBox box(QMessageBox::NoIcon, title, text);
    QPushButton* ok = box.addButton(QStringLiteral("确定"), QMessageBox::AcceptRole);
    QPushButton* cancel = box.addButton(QStringLiteral("取消"), QMessageBox::RejectRole);
    box.setDefaultButton(ok);
    // Escape or closing the window counts as cancel, so both return false.
    box.setEscapeButton(cancel);
    box.exec();
    return box.clickedButton() == ok;
}

Answer QtMessageBackend::askYesNoCancel(const QString& title, const QString& text) {
    PlainMessageBox box(QMessageBox::Question, title, text);
    QPushButton* yes = box.addButton(QStringLiteral("是"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("否"), QMessageBox::NoRole);
    QPushButton* cancel = box.addButton(QStringLiteral("取消"), QMessageBox::RejectRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == yes) return Answer::Yes;
    // Anything but yes or no, such as Escape, which presses cancel, gives Cancel.
    return box.clickedButton() == no ? Answer::No : Answer::Cancel;
}

QString QtMessageBackend::chooseOpenFile(const QString& title, const QString& folder, const QString& filter) {
    // A cancelled dialog returns an empty string, which callers take as no file chosen.
    return QFileDialog::getOpenFileName(MessageBoxOwner::BoxParent(), title, folder, filter);
}

QString QtMessageBackend::chooseSaveFile(const QString& title, const QString& suggestedPath,
                                         const QString& filter) {
    return QFileDialog::getSaveFileName(MessageBoxOwner::BoxParent(), title, suggestedPath, filter);
}

std::optional<QColor> QtMessageBackend::chooseColour(const QColor& initial) {
    // A cancelled colour dialog gives an invalid colour, which is returned as nullopt rather than
    // as a colour.
    const QColor chosen = QColorDialog::getColor(initial, MessageBoxOwner::BoxParent());
    if (!chosen.isValid()) return std::nullopt;
    return chosen;
}
