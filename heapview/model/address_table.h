// Which known record lives at an address: asked at every step a pointer
// moves, for thousands of records, so it is a flat table probed in place
// (open addressing, linear probing, deletion by shifting back) rather than a
// node per entry.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace heapview {

class AddressTable {
public:
    static constexpr std::uint32_t kNone = ~std::uint32_t{0};

    // The value kept for the address, or kNone.
    std::uint32_t Find(const void* address) const {
        if (entries_.empty() || !address) return kNone;
        for (std::size_t i = Home(address);; i = (i + 1) & mask_) {
            const Entry& entry = entries_[i];
            if (entry.Address == address) return entry.Value;
            if (!entry.Address) return kNone;
        }
    }

    void Set(const void* address, std::uint32_t value) {
        if ((count_ + 1) * 2 > entries_.size()) Grow();
        for (std::size_t i = Home(address);; i = (i + 1) & mask_) {
            Entry& entry = entries_[i];
            if (entry.Address == address) {
                entry.Value = value;
                return;
            }
            if (!entry.Address) {
                entry = {address, value};
                ++count_;
                return;
            }
        }
    }

    void Erase(const void* address) {
        if (entries_.empty() || !address) return;
        std::size_t i = Home(address);
        while (entries_[i].Address != address) {
            if (!entries_[i].Address) return;
            i = (i + 1) & mask_;
        }
        // Shifts back the entries after it that probed past it, so that no
        // search stops short at the hole.
        for (std::size_t j = (i + 1) & mask_; entries_[j].Address; j = (j + 1) & mask_) {
            const std::size_t home = Home(entries_[j].Address);
            const bool between = i <= j ? (i < home && home <= j) : (i < home || home <= j);
            if (between) continue;
            entries_[i] = entries_[j];
            i = j;
        }
        entries_[i] = {};
        --count_;
    }

    void Clear() {
        entries_.assign(entries_.size(), {});
        count_ = 0;
    }
    std::size_t Size() const { return count_; }

private:
    struct Entry {
        const void* Address = nullptr;
        std::uint32_t Value = kNone;
    };

    std::size_t Home(const void* address) const {
        const auto bits = reinterpret_cast<std::uintptr_t>(address);
        return static_cast<std::size_t>(((bits >> 4) * 0x9E3779B97F4A7C15ull) >> 17) & mask_;
    }

    void Grow() {
        std::vector<Entry> old = std::move(entries_);
        entries_.assign(old.empty() ? 64 : old.size() * 2, {});
        mask_ = entries_.size() - 1;
        count_ = 0;
        for (const Entry& entry : old)
            if (entry.Address) Set(entry.Address, entry.Value);
    }

    std::vector<Entry> entries_;
    std::size_t mask_ = 0;
    std::size_t count_ = 0;
};

}  // namespace heapview
