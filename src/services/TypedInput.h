#pragma once

#include <QString>
#include <functional>
#include <source_location>
#include <vector>

// What the user typed or picked into a grid or a panel and no save has stored yet: rows added and
// filled, cells changed, an entry being written. It is a comparison, never a trial write: what the grid
// or panel shows now against what it showed from the file at its last fill or save, in what its 保存
// would store. Nothing writes the file to find out.
//
// A move that would drop it (a click on another row of the list it depends on, a tab or page switch, a
// refill another command causes, closing the program) asks first (TypedInputMove). It is dropped only by
// the refill of the move the user answered "否" for, once that move happens; a move that does not
// happen drops nothing, and the next one asks again.
class TypedInput {
public:
    // What moves let go of it is forgotten with it.
    virtual ~TypedInput();
    // Whether it shows anything a save would store, or refuse, that differs from what the file held when
    // it was last filled or saved.
    virtual bool HoldsTypedInput() const = 0;
    // "是": stores it as 保存 does. False where that save refused it, having told the user why, or found
    // something missing and said what: the move is then called off.
    virtual bool SaveTypedInput() = 0;
    // What holds it, as the question names it ("项目小类", "借入还款").
    virtual QString TypedInputCaption() const = 0;
    // Closes what is open for typing over it (a box, a pop-up), keeping what was typed; the page or tab
    // is switched.
    virtual void CloseTyping() {}

protected:
    // Every refill that replaces what it shows calls this first: a refill of typed input that no move
    // asked about is a fault, reported naming the input and the refill's caller; what a move let go is
    // gone with it.
    void CheckRefillAnswered(std::source_location caller = std::source_location::current()) const;
};

// Whether any of the inputs holds typed input: a move that finds none goes its own way unasked.
bool AnyHoldsTypedInput(const std::vector<TypedInput*>& inputs);

// Where a fault of a refill over typed input no question answered goes: the program logs it; the tests
// fail on it.
void SetUnansweredRefillSink(std::function<void(const QString& fault)> sink);
