/*
 * Implements the asking for typed-input moves over two process-wide lists of input addresses:
 * those let go by moves still in scope, and those let go by moves marked as happened, which stay
 * until the input's next refill. A constructor that completes appends its "否" answers to the first
 * list; the destructor removes them again, and Happened copies them into the second. LetsDrop
 * consults both lists, Refilled clears the second for one input, and Forget clears both, so a
 * later input at the same address is not matched.
 */
#include "services/TypedInputMove.h"

#include "platform/MessageService.h"
#include "services/TypedInput.h"

#include <QStringList>
#include <algorithm>

namespace {

// The inputs the moves going on now let their refills drop; a move inside another adds its own.
std::vector<const TypedInput*>& letGo() {
    static std::vector<const TypedInput*> inputs;
    return inputs;
}

// The inputs moves that happened let go, until they are refilled.
std::vector<const TypedInput*>& letGoUntilRefilled() {
    static std::vector<const TypedInput*> inputs;
    return inputs;
}

bool holds(const std::vector<const TypedInput*>& inputs, const TypedInput* input) {
    return std::find(inputs.begin(), inputs.end(), input) != inputs.end();
}

} // namespace

TypedInputMove::TypedInputMove(std::vector<TypedInput*> inputs) {
    for (TypedInput* input : inputs) {
        if (input == nullptr || LetsDrop(*input) || !input->HoldsTypedInput()) continue;
        const QString question =
            QStringLiteral("“%1”中输入的内容还没有保存，是否保存？").arg(input->TypedInputCaption());
        switch (MessageService::AskYesNoCancel(question)) {
        case Answer::Yes:
            // Returning here leaves goesOn_ false, so the destructor and Happened ignore the "否"
            // answers already collected in dropped_.
            if (!input->SaveTypedInput()) return;
            break;
        case Answer::No:
            dropped_.push_back(input);
            break;
        case Answer::Cancel:
            dropped_.clear();
            return;
        }
    }
    goesOn_ = true;
    letGo().insert(letGo().end(), dropped_.begin(), dropped_.end());
}

TypedInputMove::TypedInputMove(const Replacing& replacing, std::vector<TypedInput*> inputs) {
    QStringList captions;
    for (TypedInput* input : inputs) {
        if (input == nullptr || LetsDrop(*input) || !input->HoldsTypedInput()) continue;
        dropped_.push_back(input);
        captions << QStringLiteral("“%1”").arg(input->TypedInputCaption());
    }
    if (!captions.isEmpty() &&
        !MessageService::AskOkCancel(QStringLiteral("%1中输入的内容还没有保存，%2后将会丢失。是否继续%2？")
                                         .arg(captions.join(QStringLiteral("、")), replacing.move))) {
        dropped_.clear();
        return;
    }
    goesOn_ = true;
    letGo().insert(letGo().end(), dropped_.begin(), dropped_.end());
}

TypedInputMove::~TypedInputMove() {
    if (!goesOn_) return;
    std::vector<const TypedInput*>& inputs = letGo();
    for (const TypedInput* input : dropped_) {
        // Searching from the back removes this move's own entry when an outer move let go the same
        // input earlier, leaving the outer entry until that move ends.
        const auto found = std::find(inputs.rbegin(), inputs.rend(), input);
        if (found != inputs.rend()) inputs.erase(std::next(found).base());
    }
}

void TypedInputMove::Happened() {
    if (!goesOn_) return;
    for (const TypedInput* input : dropped_)
        if (!holds(letGoUntilRefilled(), input)) letGoUntilRefilled().push_back(input);
}

bool TypedInputMove::LetsDrop(const TypedInput& input) {
    return holds(letGo(), &input) || holds(letGoUntilRefilled(), &input);
}

void TypedInputMove::Refilled(const TypedInput& input) {
    std::vector<const TypedInput*>& inputs = letGoUntilRefilled();
    inputs.erase(std::remove(inputs.begin(), inputs.end(), &input), inputs.end());
}

void TypedInputMove::Forget(const TypedInput& input) {
    Refilled(input);
    // A move going on lets go of it no more: its address may be another input's next.
    std::vector<const TypedInput*>& inputs = letGo();
    inputs.erase(std::remove(inputs.begin(), inputs.end(), &input), inputs.end());
}
