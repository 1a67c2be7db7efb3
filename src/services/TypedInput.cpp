#include "services/TypedInput.h"

#include "platform/MessageService.h"

bool SettleTypedInputs(const std::vector<TypedInput*>& inputs) {
    std::vector<TypedInput*> dropped;
    for (TypedInput* input : inputs) {
        if (input == nullptr || !input->HoldsTypedInput()) continue;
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

bool SettleTypedInput(TypedInput& input) {
    return SettleTypedInputs({&input});
}
