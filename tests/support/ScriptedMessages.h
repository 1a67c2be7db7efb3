#pragma once

#include "platform/MessageService.h"

#include <QStringList>
#include <deque>
#include <vector>

// Answers message boxes and file choices from a script and records what they showed. Installed for the
// life of the object. A question or file choice with no scripted answer is recorded as unexpected and
// answered "否" or cancelled, so a test never blocks.
class ScriptedMessages : public MessageBackend {
public:
    enum class Kind { Message, Question, OpenFile, SaveFile };
    struct Shown {
        Kind kind;
        QString title;
        QString text;
        MessageIcon icon = MessageIcon::None;
    };

    ScriptedMessages();
    ~ScriptedMessages() override;

    void answerYes() { answers_.push_back(true); }
    void answerNo() { answers_.push_back(false); }
    void answerFile(const QString& path) { files_.push_back(path); }

    const std::vector<Shown>& shown() const { return shown_; }
    // The texts of every box shown, in order.
    QStringList texts() const;
    int unexpected() const { return unexpected_; }
    void clear() { shown_.clear(); }

    void showMessage(const QString& title, const QString& text, MessageIcon icon) override;
    bool askYesNo(const QString& title, const QString& text) override;
    QString chooseOpenFile(const QString& title, const QString& folder, const QString& filter) override;
    QString chooseSaveFile(const QString& title, const QString& suggestedPath,
                           const QString& filter) override;

private:
    QString nextFile();
    std::deque<bool> answers_;
    std::deque<QString> files_;
    std::vector<Shown> shown_;
    int unexpected_ = 0;
};
