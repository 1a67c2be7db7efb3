#include "data/LargeBlocks.h"

#include <cstdlib>
#include <new>
#include <sys/mman.h>

namespace {

constexpr std::size_t LargePage = std::size_t(2) << 20;
// Smaller arrays come from the ordinary heap, which keeps what it got back and gives it out again
// without a fault (see KeepReadMemoryForReuse); from this size on it would map fresh memory too.
constexpr std::size_t SmallestLargeBlock = std::size_t(32) << 20;

bool isLarge(std::size_t bytes) {
    return bytes >= SmallestLargeBlock;
}

std::size_t inLargePages(std::size_t bytes) {
    return (bytes + LargePage - 1) / LargePage * LargePage;
}

} // namespace

void* AllocateLargeBlock(std::size_t bytes) {
    if (!isLarge(bytes)) {
        if (void* block = std::malloc(bytes == 0 ? 1 : bytes)) return block;
        throw std::bad_alloc();
    }
    const std::size_t length = inLargePages(bytes);
    void* block = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (block == MAP_FAILED) throw std::bad_alloc();
    // Only advice: where the system gives no large pages, the block is made of ordinary ones.
    madvise(block, length, MADV_HUGEPAGE);
    return block;
}

void FreeLargeBlock(void* block, std::size_t bytes) {
    if (block == nullptr) return;
    if (isLarge(bytes))
        munmap(block, inLargePages(bytes));
    else
        std::free(block);
}
