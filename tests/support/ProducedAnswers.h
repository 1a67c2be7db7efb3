#pragma once

#include "platform/MessageService.h"

#include <QString>
#include <functional>
#include <vector>

// Answers every question with what a producer gives for it (drawn at random, or read from a list) and
// records each box with its answer, for as long as it lives. A file or colour choice is cancelled. Unlike
// ScriptedMessages it asks nothing of the test: the producer decides, and the test reads what it likes.
class ProducedAnswers : public MessageBackend {
public:
    enum class Kind { Message, YesNo, OkCancel, YesNoCancel, FileChoice, ColourChoice };
    struct Box {
        Kind kind;
        QString text;
        // "是" for "确定", "否" for the "取消" of an OK/Cancel question; a message's is Yes.
        Answer answer = Answer::Yes;
    };
    // Gives the answer to a question of that kind and text (a YesNo or OkCancel question is answered No
    // where it gives Cancel).
    using Producer = std::function<Answer(Kind kind, const QString& text)>;
    // Runs as each box shows, before its answer is given, with the box as it will be recorded.
    using Watcher = std::function<void(const Box& box)>;

    explicit ProducedAnswers(Producer producer, Watcher watcher = {});
    ~ProducedAnswers() override;
    ProducedAnswers(const ProducedAnswers&) = delete;
    ProducedAnswers& operator=(const ProducedAnswers&) = delete;

    const std::vector<Box>& boxes() const { return boxes_; }
    void clear() { boxes_.clear(); }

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
    Answer ask(Kind kind, const QString& text);

    MessageBackend* previous_;
    Producer producer_;
    Watcher watcher_;
    std::vector<Box> boxes_;
};
