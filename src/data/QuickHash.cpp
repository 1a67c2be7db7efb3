#include "data/QuickHash.h"

#include <bit>
#include <cstring>

quint64 QuickHash(std::string_view bytes) {
    constexpr quint64 k = 0x9E3779B97F4A7C15ull;
    quint64 h = bytes.size() * k;
    size_t i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
        quint64 chunk;
        std::memcpy(&chunk, bytes.data() + i, 8);
        h = (std::rotl(h, 23) ^ chunk) * k;
    }
    quint64 tail = 0;
    std::memcpy(&tail, bytes.data() + i, bytes.size() - i);
    h = (std::rotl(h, 23) ^ tail) * k;
    return h ^ (h >> 29);
}
