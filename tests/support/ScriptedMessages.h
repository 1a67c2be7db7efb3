#pragma once

#include "platform/MessageService.h"

#include <QStringList>
#include <deque>
#include <vector>

// Answers message boxes and file choices from a script and records what they showed. Installed for the
// life of the object. A test must account for every box: a question or file choice with no scripted
// answer fails the test at once (answered "否" or cancelled, so it never blocks), and a box the test
// never looked at, or an answer it scripted but the program never asked for, fails it when the script
// ends.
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
    ScriptedMessages(const ScriptedMessages&) = delete;
    ScriptedMessages& operator=(const ScriptedMessages&) = delete;

    void answerYes() { answers_.push_back(true); }
    void answerNo() { answers_.push_back(false); }
    void answerFile(const QString& path) { files_.push_back(path); }

    // Reading the boxes is what accounts for them.
    const std::vector<Shown>& shown() const;
    // The texts of every box shown, in order.
    QStringList texts() const;
    // Forgets the boxes shown so far, once the test has read them.
    void clear();

    void showMessage(const QString& title, const QString& text, MessageIcon icon) override;
    bool askYesNo(const QString& title, const QString& text) override;
    QString chooseOpenFile(const QString& title, const QString& folder, const QString& filter) override;
    QString chooseSaveFile(const QString& title, const QString& suggestedPath,
                           const QString& filter) override;

private:
    QString nextFile(const QString& title);
    MessageBackend* previous_;
    std::deque<bool> answers_;
    std::deque<QString> files_;
    std::vector<Shown> shown_;
    mutable size_t read_ = 0;
};

// The backend of a test that scripted nothing: any box at all fails it, and nothing ever waits for a
// real dialog.
class UnscriptedMessages : public MessageBackend {
public:
    void showMessage(const QString& title, const QString& text, MessageIcon icon) override;
    bool askYesNo(const QString& title, const QString& text) override;
    QString chooseOpenFile(const QString& title, const QString& folder, const QString& filter) override;
    QString chooseSaveFile(const QString& title, const QString& suggestedPath,
                           const QString& filter) override;
};
