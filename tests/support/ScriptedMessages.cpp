#include "support/ScriptedMessages.h"

ScriptedMessages::ScriptedMessages() {
    MessageService::SetBackend(this);
}
ScriptedMessages::~ScriptedMessages() {
    MessageService::SetBackend(nullptr);
}

QStringList ScriptedMessages::texts() const {
    QStringList list;
    for (const Shown& box : shown_)
        list << box.text;
    return list;
}

void ScriptedMessages::showMessage(const QString& title, const QString& text, MessageIcon icon) {
    shown_.push_back({Kind::Message, title, text, icon});
}

bool ScriptedMessages::askYesNo(const QString& title, const QString& text) {
    shown_.push_back({Kind::Question, title, text, MessageIcon::Question});
    if (answers_.empty()) {
        ++unexpected_;
        return false;
    }
    const bool answer = answers_.front();
    answers_.pop_front();
    return answer;
}

QString ScriptedMessages::nextFile() {
    if (files_.empty()) {
        ++unexpected_;
        return QString();
    }
    const QString path = files_.front();
    files_.pop_front();
    return path;
}

QString ScriptedMessages::chooseOpenFile(const QString& title, const QString& folder, const QString& filter) {
    shown_.push_back({Kind::OpenFile, title, filter});
    return nextFile();
}

QString ScriptedMessages::chooseSaveFile(const QString& title, const QString& suggestedPath,
                                         const QString& filter) {
    shown_.push_back({Kind::SaveFile, title, filter});
    return nextFile();
}
