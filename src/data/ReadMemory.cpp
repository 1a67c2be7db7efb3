#include "data/ReadMemory.h"

#include <malloc.h>

void KeepReadMemoryForReuse() {
    // The largest fixed threshold the library allows; a fixed one also stops it from moving the
    // threshold by the sizes it has seen, which is what made the cost depend on the order of reads.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
}
