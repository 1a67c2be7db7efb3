#pragma once

#include <QString>
#include <vector>

// What the user typed or picked into a grid or a panel and no save has stored yet: rows added, cells
// changed, an entry being written. A move that would drop it (a click on another row of the list it
// depends on, a tab or page switch, a refill another command causes, closing the program) first settles
// it with the user (SettleTypedInput); whatever drops it afterwards drops it with the user's word.
class TypedInput {
public:
    virtual ~TypedInput() = default;
    // Whether a save would store anything now, or refuse what it finds: what was typed would be lost.
    // Where nothing was typed since the grid or panel last showed the file, nothing is held.
    virtual bool HoldsTypedInput() const = 0;
    // Saves it as the save command does; false when the save refused it (the user was told why) and
    // nothing was stored.
    virtual bool SaveTypedInput() = 0;
    // The user answered "否": the move that follows drops it, and it is no longer asked about.
    virtual void DropTypedInput() = 0;
    // What holds it, as the question names it ("项目小类", "借入还款").
    virtual QString TypedInputCaption() const = 0;
    // Closes what is open for typing over it (a box, a pop-up), keeping what was typed; the page or tab
    // is switched.
    virtual void CloseTyping() {}
};

// Asks once, where the input holds anything, whether to save it before the move: "是" saves it and the
// move goes on only where the save stored it (a refused save stays where it is); "否" lets the move drop
// it; "取消" calls the move off, everything left as it was. True when the move may go on.
bool SettleTypedInput(TypedInput& input);
// The same for each input a move would drop, in turn. Only once every one lets the move go on is any
// answered "否" dropped: a move called off at the last leaves the others' typing as it was too.
bool SettleTypedInputs(const std::vector<TypedInput*>& inputs);
// Those of the inputs that hold anything, for a move that goes its own way where none does and otherwise
// asks about them (SettleHeldTypedInputs) without asking each again whether it holds anything.
std::vector<TypedInput*> HeldTypedInputs(const std::vector<TypedInput*>& inputs);
bool SettleHeldTypedInputs(const std::vector<TypedInput*>& held);
