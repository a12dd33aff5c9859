// A list of a few plain elements kept in place, with room elsewhere only for
// more than it holds in place: a record's links, made for each of thousands
// of records each time a structure is read or a step drawn, cost no
// allocation each.
#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <type_traits>

namespace heapview {

// Holds its elements in an array inside the object until they outgrow it, then in one heap block.
// Which of the two is in use rests on more_ alone: data() picks by it, and element access and
// iterators go through data(), so capacity_ has to change together with more_. Growing moves the
// elements elsewhere, which ends pointers and references into the list. Clearing keeps the block
// for reuse. Indexing, front and back check no bounds.
template <class T, std::size_t InPlace>
class SmallList {
    static_assert(std::is_trivially_copyable_v<T> && std::is_default_constructible_v<T>, "plain elements only");

public:
    SmallList() = default;
    SmallList(std::initializer_list<T> items) {
        for (const T& item : items) push_back(item);
    }
    SmallList(const SmallList& other) { *this = other; }
    SmallList& operator=(const SmallList& other) {
        if (this == &other) return *this;
        // Emptied first, so that reserve has no old elements to carry into a new block.
        clear();
        reserve(other.size_);
        std::copy(other.begin(), other.end(), data());
        size_ = other.size_;
        return *this;
    }
    SmallList(SmallList&& other) noexcept { *this = std::move(other); }
    SmallList& operator=(SmallList&& other) noexcept {
        if (this == &other) return *this;
        if (other.more_) {
            more_ = std::move(other.more_);
            capacity_ = other.capacity_;
            size_ = other.size_;
        } else {
            // Without a block the other list holds at most InPlace elements, so they fit here once
            // this list's own block is dropped.
            more_.reset();
            capacity_ = InPlace;
            std::copy(other.begin(), other.end(), inPlace_);
            size_ = other.size_;
        }
        other.more_.reset();
        // With InPlace 2, a capacity left at 8 after the block is gone would let push_back write
        // past the in-place array.
        other.capacity_ = InPlace;
        other.size_ = 0;
        return *this;
    }

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    T* data() { return more_ ? more_.get() : inPlace_; }
    const T* data() const { return more_ ? more_.get() : inPlace_; }
    T& operator[](std::size_t i) { return data()[i]; }
    const T& operator[](std::size_t i) const { return data()[i]; }
    T& front() { return data()[0]; }
    const T& front() const { return data()[0]; }
    T& back() { return data()[size_ - 1]; }
    const T& back() const { return data()[size_ - 1]; }
    T* begin() { return data(); }
    T* end() { return data() + size_; }
    const T* begin() const { return data(); }
    const T* end() const { return data() + size_; }

    void clear() { size_ = 0; }
    void reserve(std::size_t capacity) {
        if (capacity <= capacity_) return;
        auto more = std::make_unique<T[]>(capacity);
        std::copy(begin(), end(), more.get());
        more_ = std::move(more);
        capacity_ = capacity;
    }
    void push_back(const T& item) {
        if (size_ == capacity_) {
            const T copy = item;  // it may stand in the list itself
            // Doubling from InPlace 2 gives room for 4, then 8, so few pushes allocate.
            reserve(2 * capacity_);
            data()[size_++] = copy;
            return;
        }
        data()[size_++] = item;
    }
    template <class... Args>
    T& emplace_back(Args&&... args) {
        push_back(T{std::forward<Args>(args)...});
        return back();
    }

    // Lists of different lengths are unequal; spare room and where the elements stand do not
    // count.
    friend bool operator==(const SmallList& a, const SmallList& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }

private:
    T inPlace_[InPlace]{};
    std::unique_ptr<T[]> more_;
    std::size_t capacity_ = InPlace;
    std::size_t size_ = 0;
};

}  // namespace heapview
