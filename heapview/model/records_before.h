// The records of a replay as they stand while its questions are made, step by
// step: each as the step before left it, which records the step at hand
// allocates, how many records the view draws alive and how many work records
// are alive after each step, and which node the head of the work memory holds.
// Read from the replay's change runs once, forward, with no picture built.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "heapview/model/record.h"
#include "heapview/model/replay.h"

namespace heapview {

class RecordsBefore {
public:
    explicit RecordsBefore(const Replay& replay);

    // As the step before the one entered left it; nullptr before allocated,
    // and for nil or a dangling address. By index, as the replay names
    // records, not by id: looking an id up for every pointer of every step
    // would cost most of the time questions take.
    const StoredRecord* Of(RecordIndex index) const { return index < records_.size() ? records_[index] : nullptr; }
    // Step i is read next: the records it allocates are those no step before had.
    void Enter(std::size_t i);
    bool AllocatedHere(RecordIndex index) const { return index < allocatedAt_.size() && allocatedAt_[index] == step_; }
    // Step i read: its records as it left them.
    void Apply(std::size_t i);

    // After step i (applied already): the records the picture draws that are
    // alive, and the work records alive.
    std::size_t DrawnAlive(std::size_t i) const { return i < drawnAlive_.size() ? drawnAlive_[i] : 0; }
    std::size_t WorkAlive(std::size_t i) const { return i < workAlive_.size() ? workAlive_[i] : 0; }
    // The node the head of the work memory holds now: of the work records
    // alive, in the order of their ids, the first no other leads to along
    // its chain, as the reader lists them; kNilId for none.
    RecordId HeadHolds() const;

private:
    void Set(RecordIndex index, const StoredRecord* record);
    void Count();

    const Replay& replay_;
    std::vector<const StoredRecord*> records_;
    std::vector<std::size_t> allocatedAt_;
    std::vector<char> drawn_;  // by index: a record of the structure, drawn in the picture
    std::vector<char> work_;   // by index: a work record
    std::size_t drawnNow_ = 0;
    std::size_t workNow_ = 0;
    std::vector<std::uint32_t> drawnAlive_;  // by step
    std::vector<std::uint32_t> workAlive_;
    std::size_t step_ = 0;
};

}  // namespace heapview
