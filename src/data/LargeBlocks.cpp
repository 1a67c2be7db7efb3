#include "data/LargeBlocks.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <new>
#include <sys/mman.h>
#include <unordered_map>
#include <vector>

namespace {

constexpr std::size_t LargePage = std::size_t(2) << 20;
// Smaller arrays come from the ordinary heap, which keeps what it got back and gives it out again
// without a fault (see KeepReadMemoryForReuse); from this size on it would map fresh memory too.
constexpr std::size_t SmallestLargeBlock = std::size_t(32) << 20;
// As much as the heap keeps of what it got back (see KeepReadMemoryForReuse).
constexpr std::size_t MostKept = std::size_t(256) << 20;

bool isLarge(std::size_t bytes) {
    return bytes >= SmallestLargeBlock;
}

std::size_t inLargePages(std::size_t bytes) {
    return (bytes + LargePage - 1) / LargePage * LargePage;
}

// Blocks given back are kept for the next large array instead of being handed back to the system at
// once. A page opening drops the records and the list it read last and reads as many again, a delete
// or a refill lays a list of a million rows out anew, and every fresh block costs a fault for each of
// its pages and the clearing of them: on a system that takes memory given back away from the process
// for a while (a virtual machine whose host reclaims it), touching it again costs many times more, and
// how much depends on how long ago it was given back.
class KeptBlocks {
public:
    void* take(std::size_t length) {
        const std::lock_guard guard(lock_);
        // The smallest kept block that holds the array, but not one twice its size: the rest of it
        // would stay in memory unused.
        auto best = kept_.end();
        for (auto it = kept_.begin(); it != kept_.end(); ++it)
            if (it->length >= length && it->length / 2 < length &&
                (best == kept_.end() || it->length < best->length))
                best = it;
        if (best == kept_.end()) return nullptr;
        void* block = best->block;
        keptBytes_ -= best->length;
        lengths_[block] = best->length;
        kept_.erase(best);
        return block;
    }

    void given(void* block, std::size_t length) {
        const std::lock_guard guard(lock_);
        lengths_[block] = length;
    }

    // Keeps the block, or hands it back to the system; also hands back the oldest kept blocks beyond
    // MostKept.
    void giveBack(void* block, std::size_t bytes) {
        std::vector<Block> released;
        {
            const std::lock_guard guard(lock_);
            const auto found = lengths_.find(block);
            const std::size_t length = found != lengths_.end() ? found->second : inLargePages(bytes);
            if (found != lengths_.end()) lengths_.erase(found);
            kept_.push_back({block, length});
            keptBytes_ += length;
            while (keptBytes_ > MostKept) {
                released.push_back(kept_.front());
                keptBytes_ -= kept_.front().length;
                kept_.erase(kept_.begin());
            }
        }
        for (const Block& old : released)
            munmap(old.block, old.length);
    }

private:
    struct Block {
        void* block;
        std::size_t length;
    };
    std::mutex lock_;
    std::vector<Block> kept_;
    std::size_t keptBytes_ = 0;
    // The length of each block given out, which may be longer than the array asked for.
    std::unordered_map<void*, std::size_t> lengths_;
};

KeptBlocks& keptBlocks() {
    // Never destroyed: arrays of objects destroyed at exit may still give their blocks back.
    static KeptBlocks* blocks = new KeptBlocks;
    return *blocks;
}

} // namespace

void* AllocateLargeBlock(std::size_t bytes) {
    if (!isLarge(bytes)) {
        if (void* block = std::malloc(bytes == 0 ? 1 : bytes)) return block;
        throw std::bad_alloc();
    }
    const std::size_t length = inLargePages(bytes);
    if (void* block = keptBlocks().take(length)) return block;
    void* block = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (block == MAP_FAILED) throw std::bad_alloc();
    // Only advice: where the system gives no large pages, the block is made of ordinary ones.
    madvise(block, length, MADV_HUGEPAGE);
    keptBlocks().given(block, length);
    return block;
}

void FreeLargeBlock(void* block, std::size_t bytes) {
    if (block == nullptr) return;
    if (isLarge(bytes))
        keptBlocks().giveBack(block, bytes);
    else
        std::free(block);
}
