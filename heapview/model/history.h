// The operations kept for replaying, recorded while the view was shown, with
// when each ended: the newest within kHistoryBytes in all and no more than
// kHistoryOperations. Past them the oldest goes first, a destroy only when
// nothing else is left to let go, so that a lecture's many steps of the
// cursor after a destroy never push it out of reach.
#pragma once

#include <chrono>
#include <cstddef>
#include <deque>
#include <memory>

#include "heapview/model/replay.h"

namespace heapview {

inline constexpr std::size_t kHistoryBytes = std::size_t{64} << 20;
inline constexpr std::size_t kHistoryOperations = 200;

struct HistoryEntry {
    std::shared_ptr<const Replay> Operation;
    std::chrono::system_clock::time_point When;
    std::size_t Bytes = 0;
};

class History {
public:
    void Add(std::shared_ptr<const Replay> replay);

    // Oldest first.
    const std::deque<HistoryEntry>& Entries() const { return entries_; }
    std::size_t Bytes() const { return bytes_; }

private:
    std::deque<HistoryEntry> entries_;
    std::size_t bytes_ = 0;
};

}  // namespace heapview
