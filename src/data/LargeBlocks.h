#pragma once

#include <cstddef>
#include <vector>

// Memory for the long arrays of a large list (the cells of a record set or a grid of a million rows),
// asked for in pages of 2 MB where the system has them. A list of that size fills a hundred megabytes
// or more of fresh memory each time it is read, and in ordinary pages of 4 KB the first touch of each
// page costs a fault of its own; those faults were a fifth of the time of reading a large table.
// A block given back is kept, up to a few hundred megabytes, for the next large array to reuse.
void* AllocateLargeBlock(std::size_t bytes);
// `bytes` as it was asked for.
void FreeLargeBlock(void* block, std::size_t bytes);

template <typename T> struct LargeBlockAllocator {
    using value_type = T;

    LargeBlockAllocator() = default;
    template <typename U> LargeBlockAllocator(const LargeBlockAllocator<U>&) {}

    T* allocate(std::size_t count) { return static_cast<T*>(AllocateLargeBlock(count * sizeof(T))); }
    void deallocate(T* block, std::size_t count) { FreeLargeBlock(block, count * sizeof(T)); }

    friend bool operator==(const LargeBlockAllocator&, const LargeBlockAllocator&) { return true; }
};

template <typename T> using LargeVector = std::vector<T, LargeBlockAllocator<T>>;
