/*
 * Stands in as the message backend from construction to destruction: every question goes through
 * ask, and every box is recorded in order. The constructor remembers the backend it replaces and
 * the destructor puts that one back, so nested instances must end in the reverse order of their
 * making.
 */
#include "support/ProducedAnswers.h"

ProducedAnswers::ProducedAnswers(Producer producer, Watcher watcher)
    : previous_(MessageService::Backend()), producer_(std::move(producer)), watcher_(std::move(watcher)) {
    MessageService::SetBackend(this);
}

ProducedAnswers::~ProducedAnswers() {
    MessageService::SetBackend(previous_);
}

Answer ProducedAnswers::ask(Kind kind, const QString& text) {
    // With no producer every question starts as Cancel, which the next step turns into No for a
    // Yes/No or OK/Cancel question.
    Answer answer = producer_ ? producer_(kind, text) : Answer::Cancel;
    // A question without "取消" is called off by its "否".
    if (kind != Kind::YesNoCancel && answer == Answer::Cancel) answer = Answer::No;
    const Box box{kind, text, answer};
    if (watcher_) watcher_(box);
    boxes_.push_back(box);
    return answer;
}

// A message asks nothing of the producer and is recorded with the default answer Yes.
void ProducedAnswers::showMessage(const QString&, const QString& text, MessageIcon) {
    const Box box{Kind::Message, text};
    if (watcher_) watcher_(box);
    boxes_.push_back(box);
}

bool ProducedAnswers::askYesNo(const QString&, const QString& text, DefaultAnswer, MessageIcon) {
    return ask(Kind::YesNo, text) == Answer::Yes;
}

bool ProducedAnswers::askOkCancel(const QString&, const QString& text) {
    return ask(Kind::OkCancel, text) == Answer::Yes;
}

Answer ProducedAnswers::askYesNoCancel(const QString&, const QString& text) {
    return ask(Kind::YesNoCancel, text);
}

QString ProducedAnswers::chooseOpenFile(const QString& title, const QString&, const QString&) {
    // File and colour choices skip both the producer and the watcher; a file choice keeps its
    // title as the box's text.
    boxes_.push_back({Kind::FileChoice, title, Answer::Cancel});
    return QString();
}

QString ProducedAnswers::chooseSaveFile(const QString& title, const QString&, const QString&) {
    boxes_.push_back({Kind::FileChoice, title, Answer::Cancel});
    return QString();
}

std::optional<QColor> ProducedAnswers::chooseColour(const QColor&) {
    boxes_.push_back({Kind::ColourChoice, QString(), Answer::Cancel});
    return std::nullopt;
}
