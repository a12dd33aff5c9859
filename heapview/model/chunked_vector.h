// A list that grows a chunk at a time and never moves what it holds: the
// steps of a long recording are neither copied over nor given fresh memory
// twice as they grow. Chunks start small, for the many short recordings, and
// double up to the largest, after which all are that large; an element is
// found from its place by a little arithmetic.
#pragma once

#include <bit>
#include <cstddef>
#include <iterator>
#include <memory>
#include <vector>

namespace heapview {

template <class T>
class ChunkedVector {
public:
    static constexpr std::size_t kFirstBits = 4;     // the first chunk holds 16
    static constexpr std::size_t kDoublings = 10;    // ... the eleventh 16384, and so do all after it
    static constexpr std::size_t kLargest = std::size_t{1} << (kFirstBits + kDoublings);
    // What the chunks up to the first of the largest hold, together.
    static constexpr std::size_t kGrowing = (kLargest << 1) - (std::size_t{1} << kFirstBits);

    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = const T*;
        using reference = const T&;
        Iterator(const ChunkedVector* list, std::size_t at) : list_(list), at_(at) {}
        const T& operator*() const { return (*list_)[at_]; }
        const T* operator->() const { return &(*list_)[at_]; }
        Iterator& operator++() {
            ++at_;
            return *this;
        }
        friend bool operator==(const Iterator&, const Iterator&) = default;

    private:
        const ChunkedVector* list_;
        std::size_t at_;
    };

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const T& operator[](std::size_t i) const { return chunks_[ChunkOf(i)][i - ChunkStart(ChunkOf(i))]; }
    T& operator[](std::size_t i) { return chunks_[ChunkOf(i)][i - ChunkStart(ChunkOf(i))]; }
    const T& back() const { return (*this)[size_ - 1]; }
    T& back() { return (*this)[size_ - 1]; }
    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, size_}; }

    void push_back(const T& item) {
        const std::size_t chunk = ChunkOf(size_);
        if (chunk == chunks_.size()) chunks_.push_back(std::make_unique_for_overwrite<T[]>(ChunkSize(chunk)));
        chunks_[chunk][size_ - ChunkStart(chunk)] = item;
        ++size_;
    }

    // What it holds in memory, empty places included.
    std::size_t Bytes() const {
        std::size_t bytes = 0;
        for (std::size_t k = 0; k < chunks_.size(); ++k) bytes += ChunkSize(k) * sizeof(T);
        return bytes;
    }

private:
    static constexpr std::size_t ChunkSize(std::size_t chunk) {
        return std::size_t{1} << (kFirstBits + (chunk < kDoublings ? chunk : kDoublings));
    }
    static constexpr std::size_t ChunkStart(std::size_t chunk) {
        if (chunk <= kDoublings) return ((std::size_t{1} << chunk) - 1) << kFirstBits;
        return kGrowing - kLargest + (chunk - kDoublings) * kLargest;
    }
    static constexpr std::size_t ChunkOf(std::size_t i) {
        constexpr std::size_t kFirstLargest = kGrowing - kLargest;  // where the first chunk of the largest starts
        if (i < kFirstLargest) return static_cast<std::size_t>(std::bit_width((i >> kFirstBits) + 1)) - 1;
        return kDoublings + (i - kFirstLargest) / kLargest;
    }

    std::vector<std::unique_ptr<T[]>> chunks_;
    std::size_t size_ = 0;
};

}  // namespace heapview
