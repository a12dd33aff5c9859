// The pool a replay keeps its pointers and changes in: every run reads back
// as it was appended, wherever the chunks break.
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "heapview/model/chunked_pool.h"

namespace {

using heapview::ChunkedPool;
using heapview::PoolAt;
using Pool = ChunkedPool<int>;

std::vector<int> Numbers(std::size_t count, int from) {
    std::vector<int> numbers(count);
    std::iota(numbers.begin(), numbers.end(), from);
    return numbers;
}

TEST(ChunkedPool, EveryRunReadsBackAsAppendedAcrossChunksAndOversizedRuns) {
    Pool pool;
    std::vector<std::vector<int>> appended;
    std::vector<PoolAt> runs;
    // Runs that fill the first chunk to its last place, one that no longer
    // fits, an empty one, and one longer than any chunk.
    const std::size_t sizes[] = {Pool::kFirstChunk - 1, 1, 3, 0, Pool::kFirstChunk * 5 + 5, 7};
    int from = 0;
    for (std::size_t size : sizes) {
        appended.push_back(Numbers(size, from));
        from += static_cast<int>(size);
        runs.push_back(pool.Append(appended.back()));
    }
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const auto read = pool.Run(runs[i], appended[i].size());
        EXPECT_EQ(std::vector<int>(read.begin(), read.end()), appended[i]) << "run " << i;
    }
    EXPECT_EQ(runs[1] >> 24, runs[0] >> 24);  // the chunk's last place
    EXPECT_NE(runs[2] >> 24, runs[1] >> 24);  // no room left
}

// A short recording holds little, a long one not much more than it appended:
// the chunks start small and double up to their largest.
TEST(ChunkedPool, HoldsAboutWhatItWasGiven) {
    Pool pool;
    pool.Append(Numbers(3, 0));
    EXPECT_EQ(pool.Bytes(), Pool::kFirstChunk * sizeof(int));
    std::size_t appended = 3;
    for (int i = 0; i < 1000; ++i) {
        pool.Append(Numbers(37, 0));
        appended += 37;
    }
    EXPECT_LE(pool.Bytes(), 2 * appended * sizeof(int) + Pool::kFirstChunk * sizeof(int));
}

}  // namespace
