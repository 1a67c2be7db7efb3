/*
 * Each box the program shows is appended to shown_, and each question or choice takes the front of
 * its own queue: answers for questions, paths for files, colours for colour choices, each used in
 * the order it was scripted. read_ counts the boxes the test has read. The destructor and clear
 * report every box past it, and the destructor also reports whatever is left in the queues.
 * UnscriptedMessages keeps nothing and fails the test on any box.
 */
#include "support/ScriptedMessages.h"

#include <gtest/gtest.h>

namespace {

std::string utf8(const QString& text) {
    return text.toStdString();
}

// Names an answer by its button in failure messages; any value other than Yes and No reads as 取消.
const char* caption(Answer answer) {
    switch (answer) {
    case Answer::Yes:
        return "是";
    case Answer::No:
        return "否";
    case Answer::Cancel:
        break;
    }
    return "取消";
}

} // namespace

// Installs itself at once; the backend it replaces comes back in the destructor.
ScriptedMessages::ScriptedMessages() : previous_(MessageService::Backend()) {
    MessageService::SetBackend(this);
}

ScriptedMessages::~ScriptedMessages() {
    // The previous backend is put back before the leftovers are reported, so no box shown
    // afterwards lands in this script.
    MessageService::SetBackend(previous_);
    for (size_t i = read_; i < shown_.size(); ++i)
        ADD_FAILURE() << "a box the test never looked at: " << utf8(shown_[i].text);
    for (Answer answer : answers_)
        ADD_FAILURE() << "a scripted answer nobody asked for: " << caption(answer);
    for (const QString& file : files_)
        ADD_FAILURE() << "a scripted file nobody chose: " << utf8(file);
    if (!colours_.empty()) ADD_FAILURE() << colours_.size() << " scripted colours nobody chose";
}

const std::vector<ScriptedMessages::Shown>& ScriptedMessages::shown() const {
    // Marks every box recorded so far as read, even through a const reference; a box shown later
    // still counts as unread.
    read_ = shown_.size();
    return shown_;
}

QStringList ScriptedMessages::texts() const {
    QStringList list;
    // Goes through shown, so reading the texts accounts for the boxes as well.
    for (const Shown& box : shown())
        list << box.text;
    return list;
}

void ScriptedMessages::clear() {
    for (size_t i = read_; i < shown_.size(); ++i)
        ADD_FAILURE() << "a box cleared before the test looked at it: " << utf8(shown_[i].text);
    shown_.clear();
    // Counting restarts at zero along with the emptied list, so the next box shown is unread.
    read_ = 0;
}

void ScriptedMessages::showMessage(const QString& title, const QString& text, MessageIcon icon) {
    shown_.push_back({Kind::Message, title, text, icon});
}

bool ScriptedMessages::askYesNo(const QString& title, const QString& text, DefaultAnswer defaultAnswer,
                                MessageIcon icon) {
    shown_.push_back({Kind::Question, title, text, icon, defaultAnswer});
    // An unscripted question answers Cancel, which is not Yes, so the program reads 否.
    return nextAnswer(text) == Answer::Yes;
}

bool ScriptedMessages::askOkCancel(const QString& title, const QString& text) {
    shown_.push_back({Kind::OkCancel, title, text});
    // For an OK/Cancel question a scripted Yes stands for 确定; No and Cancel both give false.
    return nextAnswer(text) == Answer::Yes;
}

Answer ScriptedMessages::askYesNoCancel(const QString& title, const QString& text) {
    // Recorded with the question icon, since this call takes none.
    shown_.push_back({Kind::YesNoCancel, title, text, MessageIcon::Question});
    return nextAnswer(text);
}

Answer ScriptedMessages::nextAnswer(const QString& text) {
    if (answers_.empty()) {
        ADD_FAILURE() << "an unscripted question: " << utf8(text);
        return Answer::Cancel;
    }
    const Answer answer = answers_.front();
    // Answers are used first in, first out, and one queue serves every kind of question: answerYes
    // then answerCancel gives Yes to the first question asked and Cancel to the second, whatever
    // their kinds.
    answers_.pop_front();
    return answer;
}

QString ScriptedMessages::nextFile(const QString& title) {
    if (files_.empty()) {
        ADD_FAILURE() << "an unscripted file choice: " << utf8(title);
        return QString();
    }
    const QString path = files_.front();
    files_.pop_front();
    return path;
}

QString ScriptedMessages::chooseOpenFile(const QString& title, const QString& folder, const QString& filter) {
    // A file choice keeps its filter as the text and the folder it opens with in offered.
    shown_.push_back({Kind::OpenFile, title, filter, MessageIcon::None, DefaultAnswer::Yes, folder});
    return nextFile(title);
}

QString ScriptedMessages::chooseSaveFile(const QString& title, const QString& suggestedPath,
                                         const QString& filter) {
    shown_.push_back({Kind::SaveFile, title, filter, MessageIcon::None, DefaultAnswer::Yes, suggestedPath});
    return nextFile(title);
}

std::optional<QColor> ScriptedMessages::chooseColour(const QColor& initial) {
    // The initial colour is kept as text in its name form, such as "#ff0000" for pure red.
    shown_.push_back({Kind::Colour, QString(), initial.name()});
    if (colours_.empty()) {
        ADD_FAILURE() << "an unscripted colour choice";
        return std::nullopt;
    }
    // A scripted cancelColour leaves an empty optional, which is returned as the cancelled choice.
    const std::optional<QColor> colour = colours_.front();
    colours_.pop_front();
    return colour;
}

// Every call here fails the running test and gives the answer that goes no further: false, Cancel,
// an empty path or no colour.
void UnscriptedMessages::showMessage(const QString& title, const QString& text, MessageIcon) {
    ADD_FAILURE() << "a box in a test that scripted none: " << utf8(title) << ": " << utf8(text);
}

bool UnscriptedMessages::askYesNo(const QString&, const QString& text, DefaultAnswer, MessageIcon) {
    ADD_FAILURE() << "a question in a test that scripted none: " << utf8(text);
    return false;
}

bool UnscriptedMessages::askOkCancel(const QString&, const QString& text) {
    ADD_FAILURE() << "a question in a test that scripted none: " << utf8(text);
    return false;
}

Answer UnscriptedMessages::askYesNoCancel(const QString&, const QString& text) {
    ADD_FAILURE() << "a question in a test that scripted none: " << utf8(text);
    return Answer::Cancel;
}

QString UnscriptedMessages::chooseOpenFile(const QString& title, const QString&, const QString&) {
    ADD_FAILURE() << "a file choice in a test that scripted none: " << utf8(title);
    return QString();
}

QString UnscriptedMessages::chooseSaveFile(const QString& title, const QString&, const QString&) {
    ADD_FAILURE() << "a file choice in a test that scripted none: " << utf8(title);
    return QString();
}

std::optional<QColor> UnscriptedMessages::chooseColour(const QColor&) {
    ADD_FAILURE() << "a colour choice in a test that scripted none";
    return std::nullopt;
}
