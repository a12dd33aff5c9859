// The heap view's model on small record structures of its own: the event log
// and the values it can read, the counters, what it keeps while not watching,
// and each operation recorded step by step for its replay.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "frame/record_heap.h"
#include "frame/step_trace.h"
#include "heapview/model.h"
#include "heapview/texts.h"
#include "tests/support/replay_check.h"

namespace {

using heapview::HeapModel;
using heapview::HeapSnapshot;
using heapview::Replay;
using heapview::ReplayStep;
using Lines = std::vector<std::string>;

struct TItem {
    static constexpr std::string_view TypeName = "TItem";
    std::int32_t Value;
    TItem* Next;
};
void ReadFields(const TItem& item, heapview::RecordFields& out) { out.Holds(item.Value).Link("Next", item.Next); }

struct TNoReader {
    static constexpr std::string_view TypeName = "TNoReader";
    std::int32_t Value;
};

Lines LogLines(const HeapModel& model) {
    Lines lines;
    for (const heapview::HeapLogEntry& entry : model.Log()) lines.push_back(heapview::LogLine(entry));
    return lines;
}

std::string Id(const TItem* item) { return "#" + std::to_string(frame::RecordSerial(item)); }

// A chain of TItem records drawn as a row, with operations that report steps.
inline constexpr std::string_view kPushLines[] = {"N := nový TItem", "N.Next := First", "First := N"};
inline constexpr frame::OperationCode kPush{"Push(v)", kPushLines};
inline constexpr frame::StepPoint PushNew{&kPush, 1, "Nový {N} s hodnotou {0}."};
inline constexpr frame::StepPoint PushLink{&kPush, 2, "{N} ukazuje na {First}."};
inline constexpr frame::StepPoint PushFirst{&kPush, 3, "First je {First}."};
inline constexpr std::string_view kFreeLines[] = {"dokud First ≠ nil:  uvolni"};
inline constexpr frame::OperationCode kFreeAll{"FreeAll", kFreeLines, frame::WorkMemory::None, true};
inline constexpr frame::StepPoint FreeOne{&kFreeAll, 1, "Uvolňuji {First}."};

struct Chain {
    TItem* First = nullptr;

    void Describe(HeapSnapshot& out) const {
        out.DeclareNodes<TItem>({.Forward = {"Next"}});
        for (const TItem* item = First; item; item = item->Next) out.Add(item);
        out.Point("First", &First, {.Cursor = true, .Entry = true});
    }
    void Push(std::int32_t v) {
        TItem* N = frame::NewRecord<TItem>();
        const frame::Watch watch{{"First", &First}, {"N", &N}};
        N->Value = v;
        frame::Step(PushNew, {v});
        N->Next = First;
        frame::Step(PushLink);
        First = N;
        frame::Step(PushFirst);
    }
    // A step mark of its own, with First watched.
    void Mark(const frame::StepPoint& point) {
        const frame::Watch watch{{"First", &First}};
        frame::Step(point);
    }
    void FreeAll() {
        const frame::Watch watch{{"First", &First}};
        while (First) {
            TItem* next = First->Next;
            frame::FreeRecord(First);
            frame::Step(FreeOne);
            First = next;
        }
    }
    ~Chain() {
        while (First) {
            TItem* next = First->Next;
            frame::FreeRecord(First);
            First = next;
        }
    }
};

std::vector<ReplayStep::Kind> Kinds(const Replay& replay) {
    std::vector<ReplayStep::Kind> kinds;
    for (const ReplayStep& step : replay.Steps) kinds.push_back(step.What);
    return kinds;
}

// The values of the structure's records as step i shows them, ghosts in brackets.
Lines Drawn(const Replay& replay, std::size_t i) {
    Lines drawn;
    for (const heapview::HeapRecord& record : replay.At(i).Records) {
        const std::string value = std::to_string(record.Value);
        drawn.push_back(record.State == heapview::RecordState::Freed ? "(" + value + ")" : value);
    }
    return drawn;
}

// Each event is logged when it happens, with nothing from later: a record is
// allocated empty, and what goes into it follows as writes.
TEST(HeapModel, LogsEveryEventWhenItHappens) {
    Chain chain;
    chain.Push(5);
    HeapModel model([&](HeapSnapshot& out) { chain.Describe(out); });
    int told = 0;
    model.SetOnEvent([&] { ++told; });

    // Code outside a handler allocates and fills in a record: the allocation
    // is logged empty, the value as a write once the code is done.
    TItem* a = frame::NewRecord<TItem>();
    a->Value = 10;
    a->Next = chain.First;
    chain.First = a;
    const std::string idA = Id(a), idFive = Id(a->Next);
    EXPECT_EQ(LogLines(model), (Lines{"1. alokace TItem " + idA}));
    model.EndOperation();
    EXPECT_EQ(LogLines(model), (Lines{"1. alokace TItem " + idA, "2. zápis TItem " + idA + ": hodnota 10",
                                      "3. zápis TItem " + idA + ": Next nil → " + idFive}));

    // Within a handler, each step logs the writes it finds: a copy into a new
    // record, and a value written over another.
    model.BeginOperation({});
    chain.Push(7);
    const std::string idB = Id(chain.First);
    model.EndOperation();
    model.BeginOperation({});
    chain.First->Value = 8;
    chain.Mark(PushFirst);
    // A record allocated and freed unread is logged with what it held; a type
    // no shape declares, without.
    auto* other = frame::NewRecord<TNoReader>();
    const std::string idOther = "#" + std::to_string(frame::RecordSerial(other));
    frame::FreeRecord(other);
    model.EndOperation();

    EXPECT_EQ(LogLines(model), (Lines{
                                   "1. alokace TItem " + idA,
                                   "2. zápis TItem " + idA + ": hodnota 10",
                                   "3. zápis TItem " + idA + ": Next nil → " + idFive,
                                   "4. alokace TItem " + idB,
                                   "5. zápis TItem " + idB + ": hodnota 7",
                                   "6. zápis TItem " + idB + ": Next nil → " + idA,
                                   "7. zápis TItem " + idB + ": hodnota 7 → 8",
                                   "8. alokace TNoReader " + idOther,
                                   "9. uvolnění TNoReader " + idOther,
                               }));
    EXPECT_EQ(told, 1);  // the one event outside a handler
    EXPECT_EQ(model.EventsSeen(), 9u);
}

TEST(HeapModel, LogKeepsTheNewestEventsAndCountsThemAll) {
    Chain chain;
    HeapModel model([&](HeapSnapshot& out) { chain.Describe(out); }, 3);
    std::vector<TItem*> items;
    for (int i = 1; i <= 4; ++i) items.push_back(frame::NewRecord<TItem>());
    for (TItem* item : items) item->Value = 7;
    frame::FreeRecord(items[0]);
    model.EndOperation();  // the other three are read: a write each
    ASSERT_EQ(model.Log().size(), 3u);
    EXPECT_EQ(model.Log().front().Number, 6u);
    EXPECT_EQ(model.Log().back().Number, 8u);
    EXPECT_EQ(model.EventsSeen(), 8u);
    EXPECT_EQ(heapview::LogDetail(model.Log().back()), "hodnota 7");
    for (std::size_t i = 1; i < items.size(); ++i) frame::FreeRecord(items[i]);
}

TEST(HeapModel, CountersFollowTheRecordHeap) {
    const heapview::HeapCounts before = heapview::CountHeap();
    TItem* a = frame::NewRecord<TItem>();
    TItem* b = frame::NewRecord<TItem>();
    frame::FreeRecord(a);
    const heapview::HeapCounts after = heapview::CountHeap();
    EXPECT_EQ(after.Allocated - before.Allocated, 2u);
    EXPECT_EQ(after.Freed - before.Freed, 1u);
    EXPECT_EQ(after.Live - before.Live, 1);
    EXPECT_EQ(heapview::CountsLine({12, 3, 9}), "Alokováno: 12   Uvolněno: 3   Živé: 9");
    frame::FreeRecord(b);
}

// Not watching, the model is told of nothing: no log, no steps, no cost.
TEST(HeapModel, KeepsNothingWhileNotWatchingAndStopsWhenDestroyed) {
    Chain chain;
    auto model = std::make_unique<HeapModel>([&](HeapSnapshot& out) { chain.Describe(out); });
    model->StopWatching();
    EXPECT_EQ(frame::detail::stepObserver, nullptr);
    chain.Push(5);
    EXPECT_EQ(model->EventsSeen(), 0u);
    EXPECT_EQ(model->LastOperation(), nullptr);

    model->StartWatching();  // reads the structure afresh
    ASSERT_EQ(model->Snapshot().Records.size(), 1u);
    EXPECT_EQ(model->Snapshot().Records[0].Value, 5);
    model.reset();
    EXPECT_EQ(frame::detail::stepObserver, nullptr);
    chain.Push(6);  // would reach the freed model
}

TEST(HeapModel, RecordsAnOperationOneStepForEachLineOfItsCode) {
    Chain chain;
    chain.Push(10);
    HeapModel model([&](HeapSnapshot& out) { chain.Describe(out); });
    model.BeginOperation("Vlož");
    chain.Push(20);
    model.EndOperation();

    const auto replay = model.LastOperation();
    ASSERT_NE(replay, nullptr);
    EXPECT_EQ(replay->Operation, "Vlož");
    using Kind = ReplayStep::Kind;
    EXPECT_EQ(Kinds(*replay), (std::vector<Kind>{Kind::Start, Kind::Mark, Kind::Mark, Kind::Mark, Kind::End}));
    // The allocation is the step of its line, and the step is about it.
    const heapview::RecordId added = frame::RecordSerial(chain.First);
    EXPECT_EQ(heapview::Narration(*replay, 1), "Nový " + Id(chain.First) + " s hodnotou 20.");
    EXPECT_EQ(replay->Steps[1].Line, 1);
    EXPECT_EQ(replay->Steps[1].Marked, added);
    EXPECT_EQ(heapview::Narration(*replay, 2), Id(chain.First) + " ukazuje na " + Id(chain.First->Next) + ".");
    EXPECT_EQ(replay->Steps[3].Code, &kPush);
    EXPECT_EQ(replay->Steps[3].Line, 3);

    // The new record shows once allocated, filled in as its line left it, and
    // its link appears at the step that set it.
    EXPECT_EQ(Drawn(*replay, 0), (Lines{"10"}));
    EXPECT_EQ(Drawn(*replay, 1), (Lines{"20", "10"}));
    EXPECT_TRUE(replay->At(1).Records[0].Marked);
    EXPECT_EQ(heapview::LinkTarget(replay->At(1).Records[0], "Next"), heapview::kNilId);
    EXPECT_EQ(heapview::LinkTarget(replay->At(2).Records[0], "Next"), frame::RecordSerial(chain.First->Next));

    // Local pointers are marked as the operation's own; the window's First
    // keeps the old record until the step that moves it.
    const auto& pointers = replay->Pointers(2);
    ASSERT_EQ(pointers.size(), 2u);
    EXPECT_EQ(pointers[0].Name, "First");
    EXPECT_FALSE(pointers[0].Local);
    EXPECT_EQ(pointers[0].Target, frame::RecordSerial(chain.First->Next));
    EXPECT_EQ(pointers[1].Name, "N");
    EXPECT_TRUE(pointers[1].Local);
    EXPECT_EQ(replay->At(3).Pointers[0].Target, added);
    EXPECT_EQ(heapview::StepCounter(*replay, 2), "Krok 3 z 5");
}

// However the steps went, the last one shows the structure as the shape
// reads it after the operation.
TEST(HeapModel, TheLastFrameIsTheStructureAsItIsAfterwards) {
    Chain chain;
    HeapModel model([&](HeapSnapshot& out) { chain.Describe(out); });
    for (int v : {3, 1, 4, 1, 5}) {
        model.BeginOperation({});
        chain.Push(v);
        model.EndOperation();
        const auto replay = model.LastOperation();
        const HeapSnapshot last = replay->At(replay->Size() - 1);
        ASSERT_EQ(last.Records.size(), model.Snapshot().Records.size());
        for (std::size_t i = 0; i < last.Records.size(); ++i) {
            EXPECT_EQ(last.Records[i].Id, model.Snapshot().Records[i].Id);
            EXPECT_EQ(last.Records[i].Value, model.Snapshot().Records[i].Value);
            EXPECT_EQ(heapview::LinkTarget(last.Records[i], "Next"),
                      heapview::LinkTarget(model.Snapshot().Records[i], "Next"));
        }
    }
}

TEST(HeapModel, AValueWrittenIntoARecordIsWhatItsStepIsAbout) {
    Chain chain;
    chain.Push(81);
    HeapModel model([&](HeapSnapshot& out) { chain.Describe(out); });
    model.BeginOperation({});
    chain.First->Value = 27;
    chain.Mark(PushFirst);
    model.EndOperation();

    const auto replay = model.LastOperation();
    ASSERT_NE(replay, nullptr);
    const std::string id = Id(chain.First);
    ASSERT_EQ(replay->Size(), 3u);
    EXPECT_EQ(heapview::Narration(*replay, 1), "First je " + id + ".");
    EXPECT_EQ(replay->Steps[1].Marked, frame::RecordSerial(chain.First));
    EXPECT_TRUE(replay->At(1).Records[0].Marked);
    EXPECT_EQ(Drawn(*replay, 0), (Lines{"81"}));
    EXPECT_EQ(Drawn(*replay, 1), (Lines{"27"}));
    EXPECT_EQ(LogLines(model).back(), std::to_string(model.EventsSeen()) + ". zápis TItem " + id + ": hodnota 81 → 27");
}

TEST(HeapModel, ADestroyKeepsItsRecordsAsNumberedGhostsAndItsWholeFreeOrder) {
    Chain chain;
    for (int v : {30, 20, 10}) chain.Push(v);  // 10, 20, 30 from First
    const std::vector<heapview::RecordId> ids{frame::RecordSerial(chain.First), frame::RecordSerial(chain.First->Next),
                                              frame::RecordSerial(chain.First->Next->Next)};
    HeapModel model([&](HeapSnapshot& out) { chain.Describe(out); });
    model.BeginOperation("Zruš");
    chain.FreeAll();
    model.EndOperation();

    const auto destroyed = model.LastDestroy();
    ASSERT_NE(destroyed, nullptr);
    EXPECT_EQ(destroyed, model.LastOperation());
    EXPECT_EQ(destroyed->FreeOrder, ids);
    EXPECT_EQ(heapview::FreeOrderText(*destroyed), "Uvolněno uzlů: 3, v pořadí #" + std::to_string(ids[0]) + " (10), #" +
                                              std::to_string(ids[1]) + " (20), #" + std::to_string(ids[2]) +
                                              " (30).");
    // Before: the whole structure, numbered in the order it will go.
    const HeapSnapshot before = destroyed->At(0);
    ASSERT_EQ(before.Records.size(), 3u);
    EXPECT_EQ(before.Records[0].Number, 1);
    EXPECT_EQ(before.Records[2].Number, 3);
    EXPECT_EQ(Drawn(*destroyed, 0), (Lines{"10", "20", "30"}));
    // Records go one at a time and stay where they were, as ghosts; the
    // pointer left holding one is said to dangle, once.
    std::size_t firstFree = 0;
    while (destroyed->Steps[firstFree].Marked != ids[0]) ++firstFree;
    const std::string first = "#" + std::to_string(ids[0]);
    EXPECT_EQ(heapview::Narration(*destroyed, firstFree),
              "Uvolňuji " + first + ". First ukazuje na uvolněný uzel " + first + ".");
    EXPECT_EQ(Drawn(*destroyed, firstFree), (Lines{"(10)", "20", "30"}));
    EXPECT_EQ(Drawn(*destroyed, destroyed->Size() - 1), (Lines{"(10)", "(20)", "(30)"}));

    // A later operation that frees nothing leaves the destroy as it was.
    model.BeginOperation({});
    chain.Push(5);
    model.EndOperation();
    EXPECT_EQ(model.LastDestroy(), destroyed);
}

// A pointer that still holds the address of a record freed by this operation
// points at its ghost; one freed long ago is dangling.
TEST(HeapModel, PointersToFreedRecordsAreNeverFollowed) {
    Chain chain;
    chain.Push(1);
    TItem* stale = chain.First;
    const heapview::RecordId staleId = frame::RecordSerial(stale);
    HeapModel model([&](HeapSnapshot& out) { chain.Describe(out); });
    // An operation's pointer that still holds the freed record's address.
    const auto markStale = [&] {
        const frame::Watch watch{{"P", &stale}};
        frame::Step(PushFirst);
    };
    const auto targetOfP = [](std::span<const heapview::HeapPointer> pointers) {
        for (const heapview::HeapPointer& pointer : pointers)
            if (pointer.Name == "P") return pointer.Target;
        return heapview::kNilId;
    };
    model.BeginOperation({});
    chain.FreeAll();
    markStale();
    model.EndOperation();
    EXPECT_EQ(targetOfP(model.LastOperation()->Pointers(model.LastOperation()->Size() - 2)), staleId);

    model.BeginOperation({});
    markStale();
    model.EndOperation();
    EXPECT_EQ(targetOfP(model.LastOperation()->Pointers(1)), heapview::kDanglingId);
    EXPECT_EQ(heapview::IdText(heapview::kDanglingId), "uvolněný");
}

// While the model watches, every operation with anything to replay is kept,
// oldest first, the destroy among them; the oldest go once there are too
// many, the destroy last of all.
TEST(HeapModel, KeepsTheOperationsSinceItBeganWatchingWithinItsBound) {
    Chain chain;
    chain.Push(5);
    HeapModel model([&](HeapSnapshot& out) { chain.Describe(out); });
    model.BeginOperation("Zruš");
    chain.FreeAll();
    model.EndOperation();
    const auto destroy = model.LastDestroy();
    for (int i = 0; i < 3; ++i) {
        model.BeginOperation("Vlož");
        chain.Push(i + 1);
        model.EndOperation();
    }
    ASSERT_EQ(model.History().size(), 4u);
    EXPECT_EQ(model.History().front().Operation, destroy);
    EXPECT_EQ(model.History().back().Operation, model.LastOperation());
    std::size_t bytes = 0;
    for (const heapview::HistoryEntry& entry : model.History()) {
        EXPECT_EQ(entry.Bytes, entry.Operation->Bytes());
        bytes += entry.Bytes;
    }
    EXPECT_EQ(model.HistoryBytes(), bytes);

    for (std::size_t i = 0; i < heapview::kHistoryOperations; ++i) {
        model.BeginOperation("Vlož");
        chain.Push(7);
        model.EndOperation();
    }
    EXPECT_EQ(model.History().size(), heapview::kHistoryOperations);
    EXPECT_EQ(model.History().front().Operation, destroy);
    EXPECT_EQ(model.History()[1].Operation->Operation, "Vlož");

    model.StopWatching();
    model.StartWatching();
    EXPECT_TRUE(model.History().empty());
}

TEST(HeapModel, AnOperationThatDoesNothingLeavesTheLastReplay) {
    Chain chain;
    HeapModel model([&](HeapSnapshot& out) { chain.Describe(out); });
    model.BeginOperation({});
    chain.Push(1);
    model.EndOperation();
    const auto pushed = model.LastOperation();
    model.BeginOperation("scroll");
    model.EndOperation();
    EXPECT_EQ(model.LastOperation(), pushed);
}

// A step reads only the records near the code: a value written one link from
// a pointer the step watches is what the step is about, one written far from
// every pointer shows when the operation ends.
TEST(HeapModel, AStepReadsTheRecordsNearTheCode) {
    Chain chain;
    for (int i = 0; i < 5; ++i) chain.Push(7);
    HeapModel model([&](HeapSnapshot& out) { chain.Describe(out); });
    TItem* near = chain.First->Next;
    TItem* far = near->Next->Next;
    model.BeginOperation({});
    near->Value = 8;
    far->Value = 9;
    chain.Mark(PushFirst);
    model.EndOperation();

    const auto replay = model.LastOperation();
    ASSERT_NE(replay, nullptr);
    EXPECT_EQ(Kinds(*replay), (std::vector<ReplayStep::Kind>{ReplayStep::Kind::Start, ReplayStep::Kind::Mark,
                                                               ReplayStep::Kind::End}));
    EXPECT_EQ(replay->Steps[1].Marked, frame::RecordSerial(near));
    const auto valueAt = [&](std::size_t i, const TItem* item) {
        for (const heapview::HeapRecord& record : replay->At(i).Records)
            if (record.Id == frame::RecordSerial(item)) return record.Value;
        return -1;
    };
    EXPECT_EQ(valueAt(1, near), 8);
    EXPECT_EQ(valueAt(1, far), 7);
    EXPECT_EQ(valueAt(2, far), 9);
}

// An operation of more steps than a replay keeps: the steps left out still
// reach the end, so a value written, a record freed and one allocated among
// them show there as they are.
TEST(HeapModel, ALongOperationEndsAsTheStructureDoesThoughItsMiddleIsLeftOut) {
    Chain chain;
    chain.Push(1);
    chain.Push(2);
    HeapModel model([&](HeapSnapshot& out) { chain.Describe(out); });
    model.BeginOperation({});
    for (std::size_t i = 0; i < heapview::kMaxReplaySteps; ++i) chain.Mark(PushFirst);
    TItem* second = chain.First->Next;
    second->Value = 5;
    chain.Mark(PushFirst);
    chain.First->Next = nullptr;
    frame::FreeRecord(second);
    chain.Push(3);
    model.EndOperation();

    const auto replay = model.LastOperation();
    ASSERT_NE(replay, nullptr);
    EXPECT_TRUE(replay->Truncated);
    EXPECT_EQ(replay->Size(), heapview::kMaxReplaySteps);
    EXPECT_EQ(Drawn(*replay, replay->Size() - 2), (Lines{"2", "1"}));
    EXPECT_EQ(Drawn(*replay, replay->Size() - 1), (Lines{"3", "2", "(5)"}));
    EXPECT_EQ(heapview::Narration(*replay, replay->Size() - 1), "Po operaci. Kroky mezi nimi se nevešly do záznamu.");
    EXPECT_TRUE(testing_support::ReplayEndsAsDescribed(model));
}

// Over a structure too large to read at every step, an operation leaves no
// replay, and a destroy only what was freed, numbered; the next operation on
// a small structure again starts from what the records hold.
TEST(HeapModel, ALargeStructureIsNotRecordedStepByStep) {
    Chain chain;
    for (std::size_t i = 0; i <= heapview::kMaxReplayRecords; ++i) chain.Push(7);
    HeapModel model([&](HeapSnapshot& out) { chain.Describe(out); });
    model.BeginOperation({});
    chain.Push(8);
    chain.First->Next->Value = 9;  // unseen: no step reads it
    model.EndOperation();
    EXPECT_EQ(model.LastOperation(), nullptr);
    EXPECT_EQ(model.Snapshot().Records.size(), heapview::kMaxReplayRecords + 2);

    model.BeginOperation({});
    chain.FreeAll();
    model.EndOperation();
    const auto destroyed = model.LastDestroy();
    ASSERT_NE(destroyed, nullptr);
    EXPECT_EQ(Kinds(*destroyed), (std::vector<ReplayStep::Kind>{ReplayStep::Kind::Start, ReplayStep::Kind::End}));
    EXPECT_EQ(destroyed->At(0).Records.front().Number, 1);
    EXPECT_EQ(destroyed->At(0).Records.back().Number, static_cast<int>(heapview::kMaxReplayRecords) + 2);
    for (const heapview::HeapRecord& record : destroyed->At(1).Records)
        ASSERT_EQ(record.State, heapview::RecordState::Freed);

    chain.Push(1);
    chain.Push(2);
    model.EndOperation();
    TItem* written = chain.First->Next;
    written->Value = 3;  // written outside any operation the model saw
    model.BeginOperation({});
    chain.Push(4);
    model.EndOperation();
    const auto replay = model.LastOperation();
    for (std::size_t i = 0; i < replay->Size(); ++i)
        EXPECT_NE(replay->Steps[i].Marked, frame::RecordSerial(written)) << heapview::Narration(*replay, i);
}

TEST(Narration, NamesRecordsByPointerAndWritesValues) {
    const std::vector<heapview::HeapPointer> pointers{{"Current", 12}, {"N", heapview::kNilId, false, true}};
    const std::int32_t values[] = {42, 57};
    EXPECT_EQ(heapview::Narrate("Porovnávám {0} s {1}: jdu doleva na {Current}.", pointers, values),
              "Porovnávám 42 s 57: jdu doleva na #12.");
    // A name no pointer supplies is no nil: it is said to be missing, and reported.
    std::vector<std::string_view> unknown;
    EXPECT_EQ(heapview::Narrate("{N} a {Missing}, {5}", pointers, {}, &unknown), "nil a ‹Missing?›, ?");
    EXPECT_EQ(unknown, (std::vector<std::string_view>{"Missing"}));
    EXPECT_EQ(heapview::Narrate("{1} a {99999999999999999999} a {Current", pointers, values), "57 a ? a {Current");
}

TEST(HeapSnapshot, WritesPointersAndIdsAsTheViewShowsThem) {
    HeapSnapshot snapshot;
    snapshot.Pointers = {{"Head", 3, false},
                         {"Current", 3, true},
                         {"Rear", heapview::kNilId, false},
                         {"N", heapview::kNilId, false, true},
                         {"P", 4, false, true}};
    EXPECT_EQ(heapview::PointerNames(snapshot, 3), "Head, Current");
    EXPECT_EQ(heapview::PointerNames(snapshot, 5), "");
    EXPECT_EQ(heapview::PointerNames(snapshot, heapview::kNilId), "");  // a nil pointer marks no record
    // The window's pointers always, nil included; the operation's only where they point.
    EXPECT_EQ(heapview::PointerSummary(snapshot), "Head = #3   Current = #3   Rear = nil   P = #4");
    EXPECT_EQ(heapview::IdText(heapview::kNilId), "nil");
    EXPECT_EQ(heapview::IdText(12), "#12");
}

TEST(HeapSnapshot, KnowsTheLinkColumnsOfItsTypesEvenWhenEmpty) {
    HeapSnapshot snapshot;
    snapshot.DeclareNodes<TItem>({.Forward = {"Next"}});
    EXPECT_EQ(heapview::LinkNames(snapshot), (std::vector<std::string_view>{"Next"}));
}

}  // namespace
