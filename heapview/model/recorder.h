// Records one operation at a time into a replay, step by step, as the
// structure's code marks its steps and the record heap reports its
// allocations and frees. It shows what the code did, not a second simulation
// of it: at each step mark it reads the watched variables and the records
// near them, and keeps what changed.
//
// One line of code, one step: the allocations, frees and writes since the
// step mark before belong to the line the next mark stands at, and show in
// that step. A look reads the records its pointers and the window's point at
// (now and at the step before), the records those link to, and the records
// the operation allocated that no look has read yet; every statement of the
// structures writes within that reach. The end of the operation catches up
// with the rest. An operation over more than kMaxReplayRecords records is not
// recorded step by step, and one of more than kMaxReplaySteps steps keeps
// only the first. A class's structures are far smaller than either.
//
// A look costs little while nothing moves: a pointer that holds the same
// address as at the look before keeps its record, a record whose bytes are
// as when last read is not read again, and the records its links led to are
// known from that read. Nothing is written as text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "frame/operation_code.h"
#include "heapview/model/event_log.h"
#include "heapview/model/known_records.h"
#include "heapview/model/record.h"
#include "heapview/model/replay.h"
#include "heapview/model/snapshot.h"

namespace heapview {

inline constexpr std::size_t kMaxReplayRecords = 20000;
inline constexpr std::size_t kMaxReplaySteps = 200000;

// A record changed at a step whose line does not say it writes it.
struct UndeclaredWrite {
    const frame::StepMark* Mark = nullptr;
    RecordId Record = kNilId;
};

class Recorder {
public:
    // Every record the view knows of, alive. The shape walked the structure
    // just now (the view opened): every record it saw is alive.
    void LearnSnapshot(const HeapSnapshot& snapshot);
    // Forgets every record.
    void Forget();
    std::size_t KnownCount() const { return known_.Count(); }

    bool Recording() const { return replay_ != nullptr; }
    // Begun around a handler, rather than by code that ran outside one.
    bool AroundHandler() const { return aroundHandler_; }

    // Starts recording an operation on the structure as `now` shows it, read
    // afresh so that no change made unseen before passes for one of its
    // steps. `now` must stay as it is until End.
    void Begin(std::string name, const HeapSnapshot& now, bool aroundHandler);

    // Before a heap event: reads what the code wrote since the last look, so
    // that the log tells the writes before the event; shown at the next step.
    // The entries are written into `log`.
    void Flush(const HeapSnapshot& window, EventLog& log);
    // The heap's events, shown at the next step; each logged.
    void Allocated(const frame::HeapEvent& event, EventLog& log);
    void Freed(const frame::HeapEvent& event, EventLog& log);

    // A step mark of the code, with the variables of the innermost watch; the
    // window's pointers are read through `window`. The fields found written
    // since the look before go to the log.
    void StepMarked(const frame::StepMark& mark, std::span<const std::int32_t> values, const HeapSnapshot& window,
                    EventLog& log);

    // Ends the operation that began on `start`, now that `end` shows the
    // structure, and hands over its replay; the fields written after the last
    // step mark go to the log.
    std::shared_ptr<Replay> End(const HeapSnapshot& start, const HeapSnapshot& end, EventLog& log);
    // Forgets the operation being recorded.
    void Drop();

    // Checking, every look also reads every record near the pointers, and
    // notes what a step whose code says what its lines write changed
    // besides: a fault of that code's declaration, for tests to find.
    void SetChecking(bool checking) { checking_ = checking; }
    const std::vector<UndeclaredWrite>& UndeclaredWrites() const { return undeclared_; }

private:
    using Slot = KnownRecords::Slot;

    // A handful of changes or writes, in id order however they were read.
    template <class T, class Id>
    static void SortById(std::vector<T>& items, Id id) {
        for (std::size_t i = 1; i < items.size(); ++i)
            for (std::size_t k = i; k > 0 && id(items[k]) < id(items[k - 1]); --k) std::swap(items[k], items[k - 1]);
    }

    // A field found written by a look, for the log once the look's writes
    // are in id order: a link (Field named) or the value.
    struct Write {
        RecordId Id = kNilId;
        std::string_view Type;
        std::string_view Field;
        bool Filled = false;
        std::int32_t Before = 0;
        std::int32_t Value = 0;
        RecordId LinkBefore = kNilId;
        RecordId LinkNow = kNilId;
        void LogTo(EventLog& log) const {
            if (Field.empty())
                log.ValueWritten(Type, Id, Filled, Before, Value);
            else
                log.LinkWritten(Type, Id, Field, LinkBefore, LinkNow);
        }
    };

    // A pointer variable the operation watches, where it pointed at the
    // last look and the record it named then.
    struct Watching {
        const void* Variable = nullptr;
        const void* Address = nullptr;
        Slot Record = KnownRecords::kNoSlot;
        Slot Before = KnownRecords::kNoSlot;  // the record it named before it last moved
    };

    // The window's pointers as they are now, then the operation's own, and
    // the operation's values; at the start, the window's alone. Returns
    // whether any pointer moved since the last look. Values not set yet at
    // a step mark are UnsetValues'.
    bool Variables(const HeapSnapshot& window, bool withWatch);
    bool Rebind(const HeapSnapshot& window, std::span<const frame::Watched> variables, bool& moved);
    bool PlaceVariables(const HeapSnapshot& window, const frame::Watch* watch);
    void Move(std::size_t k, const void* address);
    void UnsetValues(const frame::StepMark& mark);
    bool ValueUnset(const frame::Watched& variable, const frame::StepMark& mark);
    // Reads what changed since the last look into pending_, and logs the
    // writes: near the pointers, or where the mark's line writes.
    void Look(const HeapSnapshot& window, EventLog& log, const frame::StepMark* mark);
    void ReadNear();
    void ReadWritten(std::string_view names);
    // The fields the mark's line sets in records the operation allocated:
    // set now, though setting a link to nil changes none of their bytes.
    void SetFields(const frame::StepMark& mark);
    void SetField(Slot slot, std::string_view field);
    Slot LinkSlot(Slot slot, std::string_view link);
    // What the mark's line writes through, or nullptr where its code does not say.
    static const std::string_view* DeclaredWrites(const frame::StepMark& mark);
    void Visit(Slot slot);
    void ReadChange(Slot slot);
    void LogWrites(EventLog& log);

    // The record's place among the replay's ids, given it the first time.
    RecordIndex IndexOf(Slot slot);
    // What a pointer or a link holding that address names, in the replay.
    RecordIndex IndexAt(const void* address);
    // The record as last read, kept in the replay's pools, its links as they
    // led when read; Store keeps it as `fields` read it; Stored keeps it with
    // the links in links_.
    StoredRecord Kept(Slot slot, RecordState state);
    StoredRecord Store(Slot slot, const RecordFields& fields, RecordState state);
    StoredRecord Stored(Slot slot, std::int32_t value, RecordState state);
    std::uint16_t MarkIndex(const frame::StepMark& mark);
    // Adds a step with the pending changes and the pointers and values now.
    // Unless `always`, a step beyond the most a replay keeps is left out,
    // its changes kept for the end.
    void AddStep(ReplayStep step, bool always = false);
    void CatchUp(EventLog& log);
    void MergeOrder(const HeapSnapshot& start, const HeapSnapshot& end);
    void Reset();

    KnownRecords known_;
    std::shared_ptr<Replay> replay_;
    bool aroundHandler_ = false;
    bool stepByStep_ = false;
    std::uint32_t look_ = 0;

    // Changes since the last step, in the order they happened.
    std::vector<StoredRecord> pending_;
    // Changes of the steps left out of a long operation, the newest of each
    // record, by its index.
    std::vector<StoredRecord> dropped_;
    std::vector<std::uint32_t> droppedAt_;
    std::vector<Slot> unread_;   // allocated by the operation, not read by a look yet
    int unsetRecords_ = 0;       // allocated by the operation, some field not set yet
    RecordIndex marked_ = kNilIndex;  // what the last event was about
    int workAlive_ = 0;
    int callsOpen_ = 0;
    bool callLeaving_ = false;
    std::uint32_t peak_ = 0;

    // The pointers and values at the last look: what each pointer names
    // (targets_), their names and the values' (layout_, which is the
    // replay's layoutIndex_), and the values; and whether any pointer moved,
    // or the pointers are others, since the last step.
    std::vector<Watching> watched_;
    std::vector<RecordIndex> targets_;
    StepLayout layout_;
    std::uint16_t layoutIndex_ = 0;
    std::vector<std::int32_t> values_;
    std::vector<const void*> valuesSet_;  // the values a step's line has set, by address
    bool moved_ = false;
    bool relaid_ = false;   // the layout changed: other names or parts
    bool rebound_ = false;  // the same layout, over other variables
    // Where the last look found the variables, read so again while the
    // window is the same and the watch declares the same: sourceWatched_ is
    // the watch's own list, and sourcePlaces_ where each of it went: its
    // pointer's place in the layout (after the window's), its value's among
    // the values, or kWindowsField.
    static constexpr int kWindowsField = -1;
    std::vector<frame::Watched> sourceWatched_;
    std::vector<int> sourcePlaces_;
    const HeapSnapshot* sourceWindow_ = nullptr;
    bool declared_ = false;  // the last mark's code said what its lines write
    bool checking_ = false;
    std::vector<UndeclaredWrite> undeclared_;

    // Reused from look to look.
    RecordFields now_;
    RecordFields last_;
    std::vector<StoredRecord> read_;
    std::vector<Write> writes_;
    std::vector<RecordIndex> links_;
    // For each slot, the record as this replay last kept it.
    std::vector<StoredRecord> lastStored_;
};

}  // namespace heapview
