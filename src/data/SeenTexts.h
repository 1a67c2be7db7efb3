#pragma once

#include <QtGlobal>
#include <string>
#include <string_view>
#include <vector>

// The texts a read of many rows has met, by their stored bytes, so that a text that repeats (the
// names, categories, days and times of day of a table) is decoded and kept once. Open addressing over
// a power-of-two table at most half full keeps a lookup to one hash and a compare or two, with no
// allocation per text.
class SeenTexts {
public:
    // Room for every time of day (86,400 of them), which a large table repeats on many rows; past it a
    // column is mostly texts of their own, which sharing would not shrink.
    static constexpr size_t Capacity = size_t(1) << 18;
    // Longer texts and the long tail of unique ones are not worth keeping.
    static constexpr size_t LongestKept = 64;

    SeenTexts() : slots_(64) {}

    // The index kept with the text of those bytes, or -1; remembers where a new one would go.
    qsizetype find(std::string_view text);

    // Keeps the text last passed to find, which was not found.
    void keep(std::string_view text, qsizetype index);

private:
    void grow();
    static quint32 hashOf(std::string_view text);

    // Small, so that a table of many texts stays small: the kept bytes stay within
    // Capacity * LongestKept, and the indexes within what a record set can hold.
    struct Slot {
        quint32 hash = 0;
        quint32 offset = 0;
        quint32 length = 0;
        qint32 index = -1;
    };
    std::vector<Slot> slots_;
    std::string bytes_;
    size_t count_ = 0;
    quint32 hash_ = 0;
    size_t free_ = 0;
};
