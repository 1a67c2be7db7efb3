#include "services/TypedInput.h"

#include "platform/MessageService.h"

namespace {

enum class Holding { AskEach, Known };

bool settle(const std::vector<TypedInput*>& inputs, Holding holding) {
    std::vector<TypedInput*> dropped;
    for (TypedInput* input : inputs) {
        // Each is asked only once those before it are settled: saving one may change what another holds.
        if (holding == Holding::AskEach && (input == nullptr || !input->HoldsTypedInput())) continue;
        const QString question =
            QStringLiteral("“%1”中输入的内容还没有保存，是否保存？").arg(input->TypedInputCaption());
        switch (MessageService::AskYesNoCancel(question)) {
        case Answer::Yes:
            if (!input->SaveTypedInput()) return false;
            break;
        case Answer::No:
            dropped.push_back(input);
            break;
        case Answer::Cancel:
            return false;
        }
    }
    for (TypedInput* input : dropped)
        input->DropTypedInput();
    return true;
}

} // namespace

bool SettleTypedInputs(const std::vector<TypedInput*>& inputs) {
    return settle(inputs, Holding::AskEach);
}

bool SettleTypedInput(TypedInput& input) {
    return SettleTypedInputs({&input});
}

std::vector<TypedInput*> HeldTypedInputs(const std::vector<TypedInput*>& inputs) {
    std::vector<TypedInput*> held;
    for (TypedInput* input : inputs)
        if (input != nullptr && input->HoldsTypedInput()) held.push_back(input);
    return held;
}

bool SettleHeldTypedInputs(const std::vector<TypedInput*>& held) {
    return settle(held, Holding::Known);
}
