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
    // The last bytes in fixed-size reads, which need no call to copy: two reads of four that may
    // overlap, or the first, middle and last of up to three. With the length already mixed in, they
    // tell every tail apart.
    const char* rest = bytes.data() + i;
    const size_t left = bytes.size() - i;
    quint64 tail = 0;
    if (left >= 4) {
        quint32 low;
        quint32 high;
        std::memcpy(&low, rest, 4);
        std::memcpy(&high, rest + left - 4, 4);
        tail = quint64(high) << 32 | low;
    } else if (left > 0) {
        tail = quint64(quint8(rest[0])) << 16 | quint64(quint8(rest[left / 2])) << 8 | quint8(rest[left - 1]);
    }
    h = (std::rotl(h, 23) ^ tail) * k;
    return h ^ (h >> 29);
}
