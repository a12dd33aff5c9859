// Elements appended in runs and read back as the same runs. The pool grows a
// chunk at a time and never moves what it holds, so a long recording neither
// copies itself over as it grows nor needs one block of memory for all of it.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace heapview {

// Where a run lies in its pool.
struct PoolRun {
    std::uint32_t Chunk = 0;
    std::uint32_t First = 0;
    std::uint32_t Count = 0;
};

template <class T>
class ChunkedPool {
public:
    // Chunks start small, for the many short recordings, and double up to
    // the largest; a run longer than a chunk gets a chunk of its own.
    static constexpr std::size_t kFirstChunk = 32;
    static constexpr std::size_t kChunkSize = 4096;

    PoolRun Append(std::span<const T> items) {
        if (chunks_.empty() || chunks_.back().size() + items.size() > chunks_.back().capacity()) {
            const std::size_t next = chunks_.empty() ? kFirstChunk : std::min(kChunkSize, 2 * chunks_.back().capacity());
            chunks_.emplace_back().reserve(std::max(next, items.size()));
        }
        std::vector<T>& chunk = chunks_.back();
        const PoolRun run{static_cast<std::uint32_t>(chunks_.size() - 1), static_cast<std::uint32_t>(chunk.size()),
                          static_cast<std::uint32_t>(items.size())};
        chunk.insert(chunk.end(), items.begin(), items.end());
        return run;
    }

    std::span<const T> operator[](PoolRun run) const {
        if (run.Count == 0) return {};
        return std::span<const T>(chunks_[run.Chunk]).subspan(run.First, run.Count);
    }

    // What the pool holds in memory, empty places included.
    std::size_t Bytes() const {
        std::size_t bytes = 0;
        for (const std::vector<T>& chunk : chunks_) bytes += chunk.capacity() * sizeof(T);
        return bytes;
    }

private:
    std::vector<std::vector<T>> chunks_;
};

}  // namespace heapview
