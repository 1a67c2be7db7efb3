#include "platform/MessageService.h"

#include "platform/QtMessageBackend.h"

namespace {
MessageBackend*& installed() {
    static MessageBackend* backend = nullptr;
    return backend;
}

MessageBackend& backend() {
    static QtMessageBackend real;
    return installed() ? *installed() : real;
}

QString titleOrDefault(const QString& title) {
    return title.isEmpty() ? MessageService::DefaultTitle : title;
}
} // namespace

void MessageService::Show(const QString& text, const QString& title, MessageIcon icon) {
    backend().showMessage(titleOrDefault(title), text, icon);
}

bool MessageService::AskYesNo(const QString& text, const QString& title, DefaultAnswer defaultAnswer,
                              MessageIcon icon) {
    return backend().askYesNo(titleOrDefault(title), text, defaultAnswer, icon);
}

bool MessageService::AskOkCancel(const QString& text, const QString& title) {
    return backend().askOkCancel(titleOrDefault(title), text);
}

Answer MessageService::AskYesNoCancel(const QString& text, const QString& title) {
    return backend().askYesNoCancel(titleOrDefault(title), text);
}

QString MessageService::ChooseOpenFile(const QString& title, const QString& folder, const QString& filter) {
    return backend().chooseOpenFile(titleOrDefault(title), folder, filter);
}

QString MessageService::ChooseSaveFile(const QString& title, const QString& suggestedPath,
                                       const QString& filter) {
    return backend().chooseSaveFile(titleOrDefault(title), suggestedPath, filter);
}

std::optional<QColor> MessageService::ChooseColour(const QColor& initial) {
    return backend().chooseColour(initial);
}

void MessageService::SetBackend(MessageBackend* replacement) {
    installed() = replacement;
}

MessageBackend* MessageService::Backend() {
    return installed();
}
