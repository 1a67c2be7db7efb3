#pragma once

#include <QtGlobal>
#include <string>
#include <string_view>
#include <vector>

// The texts a read of many rows has met, by their stored bytes, so that a text that repeats (the
// names, categories and days of a table) is decoded and kept once. Open addressing over a
// power-of-two table at most half full keeps a lookup to one hash and a compare or two, with no
// allocation per text.
class SeenTexts {
public:
    static constexpr size_t Capacity = 4096;
    // Longer texts and the long tail of unique ones are not worth keeping.
    static constexpr size_t LongestKept = 64;

    SeenTexts() : slots_(64) {}

    // The index kept with the text of those bytes, or -1; remembers where a new one would go.
    qsizetype find(std::string_view text);

    // Keeps the text last passed to find, which was not found.
    void keep(std::string_view text, qsizetype index);

private:
    void grow();
    static quint64 hashOf(std::string_view text);

    struct Slot {
        quint64 hash = 0;
        size_t offset = 0;
        size_t length = 0;
        qsizetype index = -1;
    };
    std::vector<Slot> slots_;
    std::string bytes_;
    size_t count_ = 0;
    quint64 hash_ = 0;
    size_t free_ = 0;
};
