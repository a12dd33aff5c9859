// Reads a replay step by step for one viewer: each viewer (a page's replay,
// a pane of the comparison, the handout) has a reader of its own, so that
// two showing the same replay never undo each other's work. A reader keeps
// the records as they stand at the step it last rebuilt, pointing into the
// replay's pools, and what each step it applied replaced, so that it moves a
// step forward or back by one change run; and it keeps the last step it
// built, whole (step_view.h).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "heapview/model/record.h"
#include "heapview/model/replay.h"
#include "heapview/model/step_view.h"

namespace heapview {

class ReplayReader {
public:
    static constexpr std::uint32_t kNoIndex = ~std::uint32_t{0};

    explicit ReplayReader(std::shared_ptr<const Replay> replay);

    const Replay& Read() const { return *replay_; }
    const std::shared_ptr<const Replay>& Shared() const { return replay_; }
    std::size_t Size() const { return replay_->Size(); }

    // The step, whole: built the first time it is asked for, kept while
    // the reader builds no more than one other (a question looks at the
    // step after the one shown). A reference stays good until then.
    const StepView& Step(std::size_t i);

    // A record as it stood at step i, ghosts included; nullopt before it was
    // allocated.
    std::optional<HeapRecord> RecordAt(std::size_t i, RecordId id);
    // The pointers step i shows: its own, and for each link its narration
    // names ({T.Left}) a pointer of that name, where the link leads.
    std::vector<HeapPointer> PointersShown(std::size_t i);

    // The record's place among the replay's ids, or kNoIndex.
    std::uint32_t IndexOf(RecordId id) const;
    // The step (counted from 1) that freed the record; 0 while it is not freed.
    int FreedStep(RecordId id) const;
    // Its place in the order a destroy freed its nodes (from 1), or 0.
    int FreeNumber(RecordId id) const;

private:
    // The records stand as at step i.
    void MoveTo(std::size_t i);
    void Restart();
    void Forward();
    void Backward();
    void Build(std::size_t i, StepView& view);
    void ListWork(StepView& view) const;
    // What the step just applied changed: each record of its change run,
    // as it stood before the step (nullptr: allocated by it).
    void NoteChanges();
    // Marks the record if the step changed it: whole where the step
    // allocated or freed it, else each field it set.
    void MarkChanges(std::uint32_t index, HeapRecord& record) const;
    // Whether a pointer names the record, or the step just changed it.
    bool HeldOrJustFreed(std::uint32_t index, const std::vector<HeapPointer>& pointers) const;
    void AddLinkPointers(const frame::StepMark& mark, std::vector<HeapPointer>& pointers) const;
    const StoredRecord* Current(RecordId id) const;

    std::shared_ptr<const Replay> replay_;
    std::vector<int> number_;               // by index: place in the free order
    std::vector<std::uint32_t> workRecords_;  // indices of the work records the replay names

    std::size_t at_ = 0;
    std::vector<const StoredRecord*> current_;  // by index; nullptr before allocated
    std::vector<RecordId> calls_;               // open, outermost first
    // What each step applied replaced, to go back: its records' stored
    // states before, and the call it closed or opened.
    struct Replaced {
        std::uint32_t Index;
        const StoredRecord* Before;
    };
    struct CallChange {
        bool Opened = false;
        bool Closed = false;
        std::size_t ClosedAt = 0;
        RecordId ClosedNode = kNilId;
    };
    std::vector<Replaced> replaced_;
    std::vector<std::size_t> replacedFrom_;  // for each step applied after the first
    std::vector<CallChange> callChanges_;
    std::vector<Replaced> changed_;  // by the step built, each record once, as it stood before

    std::array<std::optional<StepView>, 2> views_;
    std::size_t newest_ = 0;
};

// Convenience for a look at one step: a reader of its own, built and thrown
// away. A viewer keeps its reader instead.
StepView ViewOf(std::shared_ptr<const Replay> replay, std::size_t i);

}  // namespace heapview
