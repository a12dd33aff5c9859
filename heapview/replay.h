// One operation as the heap view recorded it, frame by frame: where the
// operation's code stood, what it said, where every pointer pointed, and which
// records changed. Any frame can be turned back into a snapshot to draw: the
// records as they were at that moment, with the links as they were.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "frame/step_trace.h"
#include "heapview/chunked_pool.h"
#include "heapview/snapshot.h"

namespace heapview {

// A step reports at most this many values for its narration.
inline constexpr std::size_t kMaxStepValues = 2;

// One frame keeps only what is its own; its pointers and the records it changed
// lie in the replay's shared pools, and its line of narration is written only
// when the frame is shown (Replay::Narration). A destroy of thousands of nodes
// records tens of thousands of frames, so each must stay small: the small
// fields come last, packed.
struct ReplayFrame {
    enum class Kind : std::uint8_t {
        Start,      // the structure before the operation
        Step,       // a step the operation's code reported
        Allocated,  // a record was allocated
        Freed,      // a record was freed
        Written,    // a value was written into a record that already held one
        End,        // the structure once the handler had returned
    };
    const frame::Listing* Code = nullptr;  // nullptr at the start and the end
    // A step's narration with its holes ({Name}, {0}); the text itself at the
    // start and the end. Allocations, frees and writes are said from the record.
    std::string_view Text;
    RecordId Marked = kNilId;
    // A recursive call entered or left on CallNode's behalf.
    RecordId CallNode = kNilId;
    // A step's values; for a write, the value before and the value after.
    std::array<std::int32_t, kMaxStepValues> Values{};
    // Where every pointer pointed, and the records whose fields or state
    // differ from the frame before, as runs of the replay's pools.
    PoolRun PointerRun;
    PoolRun ChangeRun;
    int Line = 0;  // 1-based line of Code
    Kind What = Kind::Step;
    frame::CallEdge Call = frame::CallEdge::None;
    std::uint8_t ValueCount = 0;
};

class Replay {
public:
    // Filled by the model as the operation runs.
    std::string Operation;  // what the user pressed, e.g. "Přidej prvek"
    HeapShape Shape = HeapShape::Row;
    std::vector<HeapReader> Readers;
    std::vector<HeapRecord> Initial;  // every record read at the start
    // The structure's records in drawing order, those of the start and those
    // of the end merged, with their levels in a tree.
    std::vector<RecordId> Order;
    std::vector<int> Levels;  // of the records in Order, one for each
    std::deque<ReplayFrame> Frames;
    // What the frames' runs lie in. A frame that moves no pointer shares the
    // run of the frame before.
    ChunkedPool<HeapPointer> PointerPool;
    ChunkedPool<HeapRecord> ChangePool;
    std::vector<RecordId> FreeOrder;  // the structure's records the operation freed, in order
    bool Destroys = false;
    frame::WorkMemory Memory = frame::WorkMemory::None;
    bool Truncated = false;  // too many steps: the frames in between were not kept

    // Called once the last frame is in: works out the memory use at each frame.
    void Finish();

    std::size_t Size() const { return Frames.size(); }
    std::span<const HeapPointer> Pointers(std::size_t i) const { return PointerPool[Frames[i].PointerRun]; }
    std::span<const HeapRecord> Changed(std::size_t i) const { return ChangePool[Frames[i].ChangeRun]; }
    // What frame i says: "Porovnávám 42 s 57: jdu doleva na #3.", "Alokuji
    // TBSTNode #9", "Uvolňuji uzel 21 (#2)", "#32: hodnota 81 → 27".
    std::string Narration(std::size_t i) const;
    // The structure at frame i, drawn as it stood then: freed records stay as
    // ghosts where they were, records not yet allocated are left out, and
    // helper records and open calls are listed beside it.
    HeapSnapshot At(std::size_t i) const;

    // Helper records (or open calls) alive at frame i, and the most at any
    // frame up to i.
    int MemoryUse(std::size_t i) const { return i < memoryUse_.size() ? memoryUse_[i] : 0; }
    int MemoryPeak(std::size_t i) const { return i < memoryPeak_.size() ? memoryPeak_[i] : 0; }
    std::string_view HelperType() const { return helperType_; }

    // "Krok 3 z 12".
    std::string StepText(std::size_t i) const;
    // "Buněk TWorkCell: 2, nejvíc dosud: 3", "Otevřených volání: 3, nejvíc
    // dosud: 4", or empty when the operation uses no memory of its own.
    std::string MemoryText(std::size_t i) const;
    // What the helper records hold at frame i, head first, for screen readers:
    // "vrchol: #12 → uzel #3 (50); #9 → uzel #4 (70)".
    std::string HelpersText(std::size_t i) const;
    // "Uvolněno uzlů: 5, v pořadí #4 (20), #5 (40), ... Nejvíc buněk TWorkCell
    // naráz: 2." The whole order, however long.
    std::string FreeOrderText() const;

private:
    struct State {
        std::size_t Index = 0;
        std::unordered_map<RecordId, HeapRecord> Records;
        std::vector<RecordId> Calls;
    };
    const State& StateAt(std::size_t i) const;
    bool IsHelper(std::string_view type) const;

    std::vector<int> memoryUse_;
    std::vector<int> memoryPeak_;
    std::string_view helperType_;
    mutable State cache_;
    mutable bool cached_ = false;
};

// Fills a step's narration: {Name} becomes the record the pointer of that
// name points at ("#5", "nil"), {0}, {1} ... the step's values.
std::string Narrate(std::string_view narration, std::span<const HeapPointer> pointers,
                    std::span<const std::int32_t> values);

}  // namespace heapview
