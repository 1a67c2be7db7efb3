/*
 * Declares the MessageBackend that shows real Qt dialogs. Each call blocks until the user answers,
 * then returns that answer: a bool, an Answer, a path that is empty when cancelled, or a colour
 * that is absent when cancelled.
 */
#pragma once

#include "platform/MessageService.h"

// The real dialogs, with the button captions of a Chinese system.
class QtMessageBackend : public MessageBackend {
public:
    void showMessage(const QString& title, const QString& text, MessageIcon icon) override;
    bool askYesNo(const QString& title, const QString& text, DefaultAnswer defaultAnswer,
                  MessageIcon icon) override;
    bool askOkCancel(const QString& title, const QString& text) override;
    Answer askYesNoCancel(const QString& title, const QString& text) override;
    QString chooseOpenFile(const QString& title, const QString& folder, const QString& filter) override;
    QString chooseSaveFile(const QString& title, const QString& suggestedPath,
                           const QString& filter) override;
    std::optional<QColor> chooseColour(const QColor& initial) override;
};
