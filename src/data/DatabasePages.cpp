/*
 * Reads the page size and page count from an SQLite file's 100-byte header. The count is kept only
 * when it is nonzero and the change counter at offset 24 matches the one at offset 92.
 */
#include "data/DatabasePages.h"

namespace {

quint32 bigEndian(const unsigned char* bytes, int count) {
    quint32 value = 0;
    for (int i = 0; i < count; ++i)
        value = (value << 8) | bytes[i];
    return value;
}

} // namespace

std::optional<DatabasePages> DatabasePagesOf(const unsigned char (&header)[DatabaseHeaderLength]) {
    qint64 pageSize = bigEndian(header + 16, 2);
    if (pageSize == 1) pageSize = 65536;
    // A power of two clears its bits when masked with one less: 4096 & 4095 is 0, but 3000 fails.
    if (pageSize < 512 || (pageSize & (pageSize - 1)) != 0) return std::nullopt;
    DatabasePages pages{pageSize, std::nullopt};
    const quint32 count = bigEndian(header + 28, 4);
    if (count > 0 && bigEndian(header + 24, 4) == bigEndian(header + 92, 4)) pages.count = count;
    return pages;
}
