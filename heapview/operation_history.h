// The operations the heap view offers to replay, newest first: every one the
// model keeps (HeapModel::History), and besides them the destroys the model
// has let go to make room for newer operations, for as long as the whole list
// stays within kHistoryBytes and holds no more than kHistoryOperations
// destroys. A lecture's many steps of the cursor after a destroy so never
// push the destroy out of reach: the operations that go first are the oldest
// of the others.
#pragma once

#include <cstddef>
#include <deque>
#include <vector>

#include "heapview/model.h"

namespace heapview {

class OperationHistory {
public:
    // Takes in what the model keeps now, oldest first.
    void Update(const std::deque<HistoryEntry>& kept);
    void Clear();

    // Newest first.
    const std::vector<HistoryEntry>& Entries() const { return entries_; }
    // What the entries hold in memory, about; within kHistoryBytes unless
    // the model itself keeps more.
    std::size_t Bytes() const { return bytes_; }

private:
    std::vector<HistoryEntry> entries_;
    std::size_t bytes_ = 0;
};

}  // namespace heapview
