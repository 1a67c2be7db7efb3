/*
 * Holds the single sink for refill faults and the base behaviour of typed input. A destroyed input
 * is forgotten by the move bookkeeping. A refill over typing passes only if a move let that input
 * go; otherwise a fault naming the caller's function, file and line goes to the sink or, with none
 * set, is logged as critical.
 */
#include "services/TypedInput.h"

#include "services/TypedInputMove.h"

#include <QtGlobal>

namespace {

std::function<void(const QString&)>& sink() {
    static std::function<void(const QString&)> report;
    return report;
}

} // namespace

void SetUnansweredRefillSink(std::function<void(const QString& fault)> report) {
    sink() = std::move(report);
}

TypedInput::~TypedInput() {
    TypedInputMove::Forget(*this);
}

bool AnyHoldsTypedInput(const std::vector<TypedInput*>& inputs) {
    for (const TypedInput* input : inputs)
        if (input != nullptr && input->HoldsTypedInput()) return true;
    return false;
}

void TypedInput::CheckRefillAnswered(std::source_location caller) const {
    if (TypedInputMove::LetsDrop(*this)) {
        // The let-go is used up by this first refill, so a later refill over newly typed input is
        // checked again.
        TypedInputMove::Refilled(*this);
        return;
    }
    if (!HoldsTypedInput()) return;
    const QString fault = QStringLiteral("“%1”中输入的内容未经询问就被重新填写（%2，%3:%4）。")
                              .arg(TypedInputCaption(), QString::fromUtf8(caller.function_name()),
                                   QString::fromUtf8(caller.file_name()), QString::number(caller.line()));
    if (sink())
        sink()(fault);
    else
        qCritical("%s", qUtf8Printable(fault));
}
