// Elements appended in runs and read back by where each run starts. The pool
// grows a chunk at a time and never moves what it holds, so a long recording
// neither copies itself over as it grows nor needs one block of memory for
// all of it; a run never straddles two chunks, and where it starts fits in
// four bytes: the chunk in the high byte, the place in the chunk below.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace heapview {

using PoolAt = std::uint32_t;

template <class T>
class ChunkedPool {
public:
    // Chunks start small, for the many short recordings, and double up to
    // the largest; a run longer than a chunk gets a chunk of its own.
    static constexpr std::size_t kFirstChunk = 64;
    static constexpr std::size_t kLargestChunk = std::size_t{1} << 16;
    static constexpr std::size_t kMostChunks = 256;
    static constexpr std::size_t kMostInChunk = std::size_t{1} << 24;

    // Where the run starts; an empty run starts nowhere in particular.
    PoolAt Append(std::span<const T> items) {
        if (items.empty()) return 0;
        if (chunks_.empty() || chunks_.back().size() + items.size() > chunks_.back().capacity()) {
            const std::size_t next = chunks_.empty() ? kFirstChunk : std::min(kLargestChunk, 2 * chunks_.back().capacity());
            chunks_.emplace_back().reserve(std::max(next, items.size()));
        }
        std::vector<T>& chunk = chunks_.back();
        const PoolAt at = static_cast<PoolAt>(((chunks_.size() - 1) << 24) | chunk.size());
        chunk.insert(chunk.end(), items.begin(), items.end());
        return at;
    }
    PoolAt Append(const T& item) { return Append(std::span<const T>(&item, 1)); }

    std::span<const T> Run(PoolAt at, std::size_t count) const {
        if (count == 0) return {};
        return std::span<const T>(chunks_[at >> 24]).subspan(at & 0xFFFFFF, count);
    }

    // Whether another run fits: a pool holds at most kMostChunks chunks.
    bool Full() const { return chunks_.size() >= kMostChunks; }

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
