#include "data/SeenTexts.h"

#include "data/QuickHash.h"

#include <cstring>
#include <limits>

namespace {

// The texts compared are a few bytes long, which a call to the library's comparison would cost more
// than comparing them here.
bool sameBytes(const char* kept, std::string_view text) {
    const char* bytes = text.data();
    size_t left = text.size();
    for (; left >= 8; left -= 8, kept += 8, bytes += 8) {
        quint64 a;
        quint64 b;
        std::memcpy(&a, kept, 8);
        std::memcpy(&b, bytes, 8);
        if (a != b) return false;
    }
    for (; left > 0; --left)
        if (*kept++ != *bytes++) return false;
    return true;
}

} // namespace

qsizetype SeenTexts::find(std::string_view text) {
    hash_ = hashOf(text);
    for (size_t slot = hash_ & (slots_.size() - 1);; slot = (slot + 1) & (slots_.size() - 1)) {
        const Slot& entry = slots_[slot];
        if (entry.index < 0) {
            free_ = slot;
            return -1;
        }
        if (entry.hash == hash_ && entry.length == text.size() &&
            sameBytes(bytes_.data() + entry.offset, text))
            return entry.index;
    }
}

void SeenTexts::keep(std::string_view text, qsizetype index) {
    if (count_ >= Capacity || text.size() > LongestKept || index > std::numeric_limits<qint32>::max()) return;
    slots_[free_] = {hash_, quint32(bytes_.size()), quint32(text.size()), qint32(index)};
    bytes_.append(text);
    // At most half full, so that a search ends soon on an empty slot.
    if (++count_ * 2 > slots_.size()) grow();
}

void SeenTexts::grow() {
    std::vector<Slot> old(slots_.size() * 2);
    old.swap(slots_);
    for (const Slot& entry : old) {
        if (entry.index < 0) continue;
        size_t slot = entry.hash & (slots_.size() - 1);
        while (slots_[slot].index >= 0)
            slot = (slot + 1) & (slots_.size() - 1);
        slots_[slot] = entry;
    }
}

quint32 SeenTexts::hashOf(std::string_view text) {
    const quint64 hash = QuickHash(text);
    return quint32(hash ^ (hash >> 32));
}
