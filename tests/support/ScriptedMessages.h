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
    enum class Kind { Message, Question, OkCancel, YesNoCancel, OpenFile, SaveFile, Colour };
    struct Shown {
        Kind kind;
        QString title;
        QString text;
        MessageIcon icon = MessageIcon::None;
        // For a Yes/No question, the button Enter would press.
        DefaultAnswer defaultAnswer = DefaultAnswer::Yes;
        // For a file choice, the folder or file name the dialog opens with.
        QString offered = {};
    };

    ScriptedMessages();
    ~ScriptedMessages() override;
    ScriptedMessages(const ScriptedMessages&) = delete;
    ScriptedMessages& operator=(const ScriptedMessages&) = delete;

    void answerYes() { answers_.push_back(Answer::Yes); }
    void answerNo() { answers_.push_back(Answer::No); }
    // "确定" and "取消" of an OK/Cancel question come from the same script as "是" and "否"; "取消" also
    // calls off a question that has it beside "是" and "否".
    void answerOk() { answers_.push_back(Answer::Yes); }
    void answerCancel() { answers_.push_back(Answer::Cancel); }
    void answer(Answer answer) { answers_.push_back(answer); }
    void answerFile(const QString& path) { files_.push_back(path); }
    void answerColour(const QColor& colour) { colours_.push_back(colour); }
    void cancelColour() { colours_.push_back(std::nullopt); }

    // Reading the boxes is what accounts for them.
    const std::vector<Shown>& shown() const;
    // The texts of every box shown, in order.
    QStringList texts() const;
    // Forgets the boxes shown so far, once the test has read them.
    void clear();

    void showMessage(const QString& title, const QString& text, MessageIcon icon) override;
    bool askYesNo(const QString& title, const QString& text, DefaultAnswer defaultAnswer,
                  MessageIcon icon) override;
    bool askOkCancel(const QString& title, const QString& text) override;
    Answer askYesNoCancel(const QString& title, const QString& text) override;
    QString chooseOpenFile(const QString& title, const QString& folder, const QString& filter) override;
    QString chooseSaveFile(const QString& title, const QString& suggestedPath,
                           const QString& filter) override;
    std::optional<QColor> chooseColour(const QColor& initial) override;

private:
    QString nextFile(const QString& title);
    Answer nextAnswer(const QString& text);
    MessageBackend* previous_;
    std::deque<Answer> answers_;
    std::deque<QString> files_;
    std::deque<std::optional<QColor>> colours_;
    std::vector<Shown> shown_;
    mutable size_t read_ = 0;
};

// The backend of a test that scripted nothing: any box at all fails it, and nothing ever waits for a
// real dialog.
class UnscriptedMessages : public MessageBackend {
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
