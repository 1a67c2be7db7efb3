#pragma once

#include <QString>
#include <vector>

class TypedInput;

// The one way a move that would drop typed input asks about it. Constructed before the move, it asks once
// about each input that holds typing, in turn: "是" saves it (and a save that refused it calls the move
// off), "否" lets this move's refill drop it, "取消" calls the move off with everything as it was. Each is
// asked only once those before it are settled: saving one may change what another holds.
//
// The move goes on only where the object is true; its refills then run while the object lives, and only they
// may drop what the user let go. Once it ends, nothing the user answered is left behind: a move that did not
// happen (a declined delete, a key at the end of the list, a refused save) asks again next time.
class TypedInputMove {
public:
    explicit TypedInputMove(std::vector<TypedInput*> inputs);
    // A move that replaces the records the inputs stand for (a restore): saving first would store
    // nothing that lasts, so it asks once, naming every input that holds typing, whether to go on without
    // it; "取消" calls the move off. `move` is what the question calls the move ("还原").
    struct Replacing {
        QString move;
    };
    TypedInputMove(const Replacing& replacing, std::vector<TypedInput*> inputs);
    ~TypedInputMove();
    TypedInputMove(const TypedInputMove&) = delete;
    TypedInputMove& operator=(const TypedInputMove&) = delete;

    explicit operator bool() const { return goesOn_; }
    // The move happened, though what it drops is refilled only later (a page left fills its grids as it
    // opens again, a tab as it is shown): what the user let go stays let go until its refill, and is not
    // asked about again.
    void Happened();

    // Whether a move going on now, or one that happened, lets a refill drop what the input holds.
    static bool LetsDrop(const TypedInput& input);
    // The input is refilled: what a move that happened let go is gone now.
    static void Refilled(const TypedInput& input);
    // The input is gone.
    static void Forget(const TypedInput& input);

private:
    // Those answered "否".
    std::vector<const TypedInput*> dropped_;
    bool goesOn_ = false;
};
