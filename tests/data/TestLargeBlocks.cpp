#include "data/LargeBlocks.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

// Arrays on either side of the size from which blocks come in large pages, grown a value at a time
// (each growth a new block, the old one given back at the size it was taken), then shrunk to fit; the
// last count makes copies whose sizes end part way into a large page.
TEST(LargeBlocks, ArraysKeepTheirValuesAcrossGrowthAndShrinking) {
    for (const size_t count : {size_t(10), size_t(1) << 20, size_t(6) << 20, (size_t(6) << 20) + 1}) {
        SCOPED_TRACE(count);
        LargeVector<std::uint64_t> values;
        for (size_t i = 0; i < count; ++i)
            values.push_back(i * 2654435761u);
        LargeVector<std::uint64_t> copy = values;
        values.resize(count / 3);
        values.shrink_to_fit();
        for (size_t i = 0; i < values.size(); ++i)
            ASSERT_EQ(values[i], i * 2654435761u) << i;
        ASSERT_EQ(copy.size(), count);
        for (size_t i = 0; i < count; ++i)
            ASSERT_EQ(copy[i], i * 2654435761u) << i;
        const LargeVector<char16_t> filled(count * 3, u'长');
        EXPECT_EQ(filled.front(), u'长');
        EXPECT_EQ(filled.back(), u'长');
    }
}

// Blocks given back are given out again: arrays alive together, each of a size some given-back block
// holds or nearly holds, each keep their own values whole.
TEST(LargeBlocks, BlocksGivenBackServeArraysAliveTogetherEachWhole) {
    constexpr size_t MB = size_t(1) << 20;
    for (const size_t bytes : {40 * MB, 80 * MB, 48 * MB, 34 * MB})
        LargeVector<char>(bytes, 'x');
    std::vector<LargeVector<std::uint64_t>> arrays;
    for (const size_t bytes : {36 * MB, 70 * MB, 45 * MB, 33 * MB, 90 * MB})
        arrays.emplace_back(bytes / sizeof(std::uint64_t));
    for (size_t a = 0; a < arrays.size(); ++a)
        for (size_t i = 0; i < arrays[a].size(); ++i)
            arrays[a][i] = a << 40 | i;
    for (size_t a = 0; a < arrays.size(); ++a) {
        SCOPED_TRACE(a);
        for (size_t i = 0; i < arrays[a].size(); ++i)
            ASSERT_EQ(arrays[a][i], a << 40 | i) << i;
    }
}
