/*
 * Sends every box and file choice to the installed backend, or to a Qt backend built on first use
 * when none is installed, filling in the default title where one is missing. Each call holds an
 * Asking guard for as long as it runs, so IsAsking stays true while any dialog is open, including
 * ones opened over another.
 */
#include "platform/MessageService.h"

#include "platform/QtMessageBackend.h"

namespace {
MessageBackend*& installed() {
    static MessageBackend* backend = nullptr;
    return backend;
}

// The Qt backend is built once and kept. Installing a test backend never destroys it, and
// installing null falls back to it.
MessageBackend& backend() {
    static QtMessageBackend real;
    return installed() ? *installed() : real;
}

QString titleOrDefault(const QString& title) {
    return title.isEmpty() ? MessageService::DefaultTitle : title;
}

// How many boxes and dialogs wait for an answer, one over another.
int asking = 0;

// The backend, counted as asking while it runs.
struct Asking {
    // The count goes up before the backend call and down when the temporary guard ends with the
    // full expression, even if the call throws.
    Asking() { ++asking; }
    ~Asking() { --asking; }
    Asking(const Asking&) = delete;
    Asking& operator=(const Asking&) = delete;
    MessageBackend* operator->() const { return &backend(); }
};
} // namespace

bool MessageService::IsAsking() {
    return asking > 0;
}

void MessageService::Show(const QString& text, const QString& title, MessageIcon icon) {
    Asking()->showMessage(titleOrDefault(title), text, icon);
}

bool MessageService::AskYesNo(const QString& text, const QString& title, DefaultAnswer defaultAnswer,
                              MessageIcon icon) {
    return Asking()->askYesNo(titleOrDefault(title), text, defaultAnswer, icon);
}

bool MessageService::AskOkCancel(const QString& text, const QString& title) {
    return Asking()->askOkCancel(titleOrDefault(title), text);
}

Answer MessageService::AskYesNoCancel(const QString& text, const QString& title) {
    return Asking()->askYesNoCancel(titleOrDefault(title), text);
}

QString MessageService::ChooseOpenFile(const QString& title, const QString& folder, const QString& filter) {
    return Asking()->chooseOpenFile(titleOrDefault(title), folder, filter);
}

QString MessageService::ChooseSaveFile(const QString& title, const QString& suggestedPath,
                                       const QString& filter) {
    return Asking()->chooseSaveFile(titleOrDefault(title), suggestedPath, filter);
}

// No title here: the colour dialog takes only its initial colour.
std::optional<QColor> MessageService::ChooseColour(const QColor& initial) {
    return Asking()->chooseColour(initial);
}

void MessageService::SetBackend(MessageBackend* replacement) {
    installed() = replacement;
}

MessageBackend* MessageService::Backend() {
    return installed();
}
