// The pool a replay keeps its pointers and changes in: every run reads back
// as it was appended, wherever the chunks break.
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "heapview/chunked_pool.h"

namespace {

using heapview::ChunkedPool;
using heapview::PoolRun;
using Pool = ChunkedPool<int>;

std::vector<int> Numbers(std::size_t count, int from) {
    std::vector<int> numbers(count);
    std::iota(numbers.begin(), numbers.end(), from);
    return numbers;
}

TEST(ChunkedPool, EveryRunReadsBackAsAppendedAcrossChunksAndOversizedRuns) {
    Pool pool;
    std::vector<std::vector<int>> appended;
    std::vector<PoolRun> runs;
    // Runs that fill a chunk to its last place, one that no longer fits, an
    // empty one, and one longer than any chunk.
    const std::size_t sizes[] = {Pool::kChunkSize - 1, 1, 3, 0, Pool::kChunkSize * 2 + 5, 7};
    int from = 0;
    for (std::size_t size : sizes) {
        appended.push_back(Numbers(size, from));
        from += static_cast<int>(size);
        runs.push_back(pool.Append(appended.back()));
    }
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const auto read = pool[runs[i]];
        EXPECT_EQ(std::vector<int>(read.begin(), read.end()), appended[i]) << "run " << i;
    }
    EXPECT_EQ(runs[1].Chunk, runs[0].Chunk);  // the chunk's last place
    EXPECT_NE(runs[2].Chunk, runs[1].Chunk);  // no room left
}

}  // namespace
