#include "BenchAnswers.h"

#include <utility>

// Installs itself as the message backend and keeps the one it found; the destructor puts that one
// back, so nested instances must be destroyed in the reverse order of their creation.
BenchAnswers::BenchAnswers(bool yes, QString savePath)
    : yes_(yes), savePath_(std::move(savePath)), previous_(MessageService::Backend()) {
    MessageService::SetBackend(this);
}

BenchAnswers::~BenchAnswers() {
    MessageService::SetBackend(previous_);
}

void BenchAnswers::showMessage(const QString&, const QString& text, MessageIcon) {
    // Only the latest notice is kept; each new one overwrites it.
    lastText = text;
}

bool BenchAnswers::askYesNo(const QString&, const QString&, DefaultAnswer, MessageIcon) {
    return yes_;
}

bool BenchAnswers::askOkCancel(const QString&, const QString&) {
    return yes_;
}

Answer BenchAnswers::askYesNoCancel(const QString&, const QString&) {
    return yes_ ? Answer::Yes : Answer::No;
}

QString BenchAnswers::chooseOpenFile(const QString&, const QString&, const QString&) {
    // An empty path stands for a cancelled open dialog.
    return {};
}

QString BenchAnswers::chooseSaveFile(const QString&, const QString&, const QString&) {
    return savePath_;
}

std::optional<QColor> BenchAnswers::chooseColour(const QColor&) {
    return std::nullopt;
}
