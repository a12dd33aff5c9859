// What the heap view knows: the structure as a describer last saw it, every
// allocation and free since the view was first opened, the counters, and how
// the last disposal of a tree went. Plain code: the view only draws it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "frame/record_heap.h"
#include "heapview/snapshot.h"

namespace heapview {

struct HeapLogEntry {
    std::uint64_t Number = 0;  // 1 for the first event the model saw
    frame::HeapEventKind Kind = frame::HeapEventKind::Allocated;
    std::string_view Type;
    RecordId Id = kNilId;
    // As the type's reader writes the record; empty when nothing could be read.
    std::string Detail;
};

// "12. alokace TDListNode #5, hodnota 42".
std::string LogLine(const HeapLogEntry& entry);

struct HeapCounts {
    std::uint64_t Allocated = 0;
    std::uint64_t Freed = 0;
    long Live = 0;
};

// "Alokováno: 12   Uvolněno: 3   Živé: 9".
std::string CountsLine(const HeapCounts& counts);

// One handler that freed records of a tree: the tree as it stood before, and
// the order in which its records went.
struct TreeDisposal {
    HeapSnapshot Tree;                // pointers left out: they died with it
    std::vector<int> Order;           // per record of Tree: 1 for the first freed, 0 if it survived
    std::vector<RecordId> FreedOrder; // ids in the order they were freed
    // The most records allocated by the handler itself (work cells) that were
    // alive at once, and their type; 0 when it allocated none.
    int PeakHelpers = 0;
    std::string_view HelperType;
    // Levels of the freed tree: how deep a recursion that frees it goes.
    int Height = 0;
};

// "Uvolněno uzlů: 5, v pořadí 20, 40, 30, 70, 50. Nejvíc pomocných záznamů
// TWorkCell naráz: 2." or, when the handler allocated no helper, "... Nejhlubší
// rekurze: 3." A long order is cut after its first values.
std::string DisposalLine(const TreeDisposal& disposal);

class HeapModel : public frame::HeapObserver {
public:
    using Describer = std::function<void(HeapSnapshot&)>;

    // Starts watching the record heap and describes the structure at once.
    // The log keeps the newest `logCapacity` events.
    explicit HeapModel(Describer describe, std::size_t logCapacity = 10000);
    ~HeapModel() override;
    HeapModel(const HeapModel&) = delete;
    HeapModel& operator=(const HeapModel&) = delete;

    void OnHeapEvent(const frame::HeapEvent& event) override;

    // Call when a handler has finished: reads the structure again, completes
    // the log lines of records allocated since, and notes a tree disposal.
    void Refresh();

    // Told of every heap event, e.g. to ask for a Refresh once the handler is done.
    void SetOnEvent(std::function<void()> onEvent) { onEvent_ = std::move(onEvent); }

    const HeapSnapshot& Snapshot() const { return snapshot_; }
    const std::deque<HeapLogEntry>& Log() const { return log_; }
    // Events seen in all, including those dropped from the front of the log.
    std::uint64_t EventsSeen() const { return seen_; }
    static HeapCounts Counts();
    const std::optional<TreeDisposal>& LastDisposal() const { return disposal_; }

private:
    struct Pending {
        const void* Address;
        std::uint64_t Number;  // the log entry of its allocation
    };
    void Append(HeapLogEntry entry);
    HeapLogEntry* Entry(std::uint64_t number);
    void NoteDisposal();

    Describer describe_;
    std::size_t capacity_;
    HeapSnapshot snapshot_;
    std::deque<HeapLogEntry> log_;
    std::uint64_t seen_ = 0;
    std::unordered_map<RecordId, Pending> pending_;  // allocated, not yet read
    std::optional<TreeDisposal> disposal_;
    std::function<void()> onEvent_;

    // Since the last Refresh: the ids freed in order, and the records allocated
    // meanwhile that are still alive.
    std::vector<RecordId> batchFreed_;
    std::unordered_set<RecordId> batchAllocated_;
    int batchAlive_ = 0;
    int batchPeak_ = 0;
    std::string_view batchHelperType_;
};

}  // namespace heapview
