#pragma once

#include "platform/MessageService.h"

#include <QString>

// Stands in for the user of the pages a run drives, for as long as it lives: every question gets the
// same answer, every save dialog the run's file, and the last notice is kept so that the run can tell
// whether its command went through. The answers in place before come back when it goes.
class BenchAnswers : public MessageBackend {
public:
    explicit BenchAnswers(bool yes, QString savePath = {});
    ~BenchAnswers() override;
    BenchAnswers(const BenchAnswers&) = delete;
    BenchAnswers& operator=(const BenchAnswers&) = delete;

    QString lastText;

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
    bool yes_;
    QString savePath_;
    MessageBackend* previous_;
};
