// Each operation on a small chain of records recorded step by step for its
// replay: a step for each line of its code, the records as each step left
// them, a destroy's ghosts and free order, dangling pointers, and the bounds
// of what is recorded.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/heapview/chain.h"
#include "tests/support/replay_check.h"

namespace {

using namespace chain_test;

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
    EXPECT_EQ(Kinds(*replay), (std::vector<Kind>{Kind::Start, Kind::StepMark, Kind::StepMark, Kind::StepMark, Kind::End}));
    // The allocation is the step of its line, and the step is about it.
    const heapview::RecordId added = frame::IdOf(chain.First);
    EXPECT_EQ(heapview::ViewOf(replay, 1).Narration, "Nový " + Id(chain.First) + " s hodnotou 20.");
    EXPECT_EQ(replay->LineAt(1), 1);
    EXPECT_EQ(replay->MarkedAt(1), added);
    EXPECT_EQ(heapview::ViewOf(replay, 2).Narration, Id(chain.First) + " ukazuje na " + Id(chain.First->Next) + ".");
    EXPECT_EQ(replay->CodeAt(3), &kPush);
    EXPECT_EQ(replay->LineAt(3), 3);

    // The new record shows once allocated, filled in as its line left it, and
    // its link appears at the step that set it.
    EXPECT_EQ(Drawn(replay, 0), (Lines{"10"}));
    EXPECT_EQ(Drawn(replay, 1), (Lines{"20", "10"}));
    EXPECT_TRUE(heapview::ViewOf(replay, 1).Shown.Records[0].Marked);
    EXPECT_EQ(heapview::LinkTarget(heapview::ViewOf(replay, 1).Shown.Records[0], "Next"), heapview::kNilId);
    EXPECT_EQ(heapview::LinkTarget(heapview::ViewOf(replay, 2).Shown.Records[0], "Next"), frame::IdOf(chain.First->Next));

    // Local pointers are marked as the operation's own; the window's First
    // keeps the old record until the step that moves it.
    const std::vector<heapview::HeapPointer> pointers = heapview::ViewOf(replay, 2).Shown.Pointers;
    ASSERT_EQ(pointers.size(), 2u);
    EXPECT_EQ(pointers[0].Name, "First");
    EXPECT_FALSE(pointers[0].Local);
    EXPECT_EQ(pointers[0].Target, frame::IdOf(chain.First->Next));
    EXPECT_EQ(pointers[1].Name, "N");
    EXPECT_TRUE(pointers[1].Local);
    EXPECT_EQ(heapview::ViewOf(replay, 3).Shown.Pointers[0].Target, added);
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
        const HeapSnapshot last = heapview::ViewOf(replay, replay->Size() - 1).Shown;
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
    EXPECT_EQ(heapview::ViewOf(replay, 1).Narration, "First je " + id + ".");
    EXPECT_EQ(replay->MarkedAt(1), frame::IdOf(chain.First));
    EXPECT_TRUE(heapview::ViewOf(replay, 1).Shown.Records[0].Marked);
    EXPECT_EQ(Drawn(replay, 0), (Lines{"81"}));
    EXPECT_EQ(Drawn(replay, 1), (Lines{"27"}));
    EXPECT_EQ(LogLines(model).back(), std::to_string(model.EventsSeen()) + ". zápis TItem " + id + ": hodnota 81 → 27");
}

TEST(HeapModel, ADestroyKeepsItsRecordsAsNumberedGhostsAndItsWholeFreeOrder) {
    Chain chain;
    for (int v : {30, 20, 10}) chain.Push(v);  // 10, 20, 30 from First
    const std::vector<heapview::RecordId> ids{frame::IdOf(chain.First), frame::IdOf(chain.First->Next),
                                              frame::IdOf(chain.First->Next->Next)};
    HeapModel model([&](HeapSnapshot& out) { chain.Describe(out); });
    model.BeginOperation("Zruš");
    chain.FreeAll();
    model.EndOperation();

    const auto destroyed = model.LastDestroy();
    ASSERT_NE(destroyed, nullptr);
    EXPECT_EQ(destroyed, model.LastOperation());
    EXPECT_EQ(destroyed->FreeOrder, ids);
    EXPECT_EQ(FreeOrderText(destroyed), "Uvolněno uzlů: 3, v pořadí #" + std::to_string(ids[0]) + " (10), #" +
                                              std::to_string(ids[1]) + " (20), #" + std::to_string(ids[2]) +
                                              " (30).");
    // Before: the whole structure, numbered in the order it will go.
    const HeapSnapshot before = heapview::ViewOf(destroyed, 0).Shown;
    ASSERT_EQ(before.Records.size(), 3u);
    EXPECT_EQ(before.Records[0].Number, 1);
    EXPECT_EQ(before.Records[2].Number, 3);
    EXPECT_EQ(Drawn(destroyed, 0), (Lines{"10", "20", "30"}));
    // Records go one at a time and stay where they were, as ghosts; the
    // pointer left holding one is said to dangle, once.
    std::size_t firstFree = 0;
    while (destroyed->MarkedAt(firstFree) != ids[0]) ++firstFree;
    const std::string first = "#" + std::to_string(ids[0]);
    EXPECT_EQ(heapview::ViewOf(destroyed, firstFree).Narration,
              "Uvolňuji " + first + ". First ukazuje na uvolněný uzel " + first + ".");
    EXPECT_EQ(Drawn(destroyed, firstFree), (Lines{"(10)", "20", "30"}));
    EXPECT_EQ(Drawn(destroyed, destroyed->Size() - 1), (Lines{"(10)", "(20)", "(30)"}));

    // A later operation that frees nothing leaves the destroy as it was.
    model.BeginOperation({});
    chain.Push(5);
    model.EndOperation();
    EXPECT_EQ(model.LastDestroy(), destroyed);
}

// A replay finds each record it names by its id, and no other, whether the
// ids lie close together or far apart (records allocated and freed between).
TEST(HeapModel, AReplayFindsItsRecordsByTheirIds) {
    for (const int apart : {0, 1000}) {
        SCOPED_TRACE(apart);
        Chain chain;
        std::vector<heapview::RecordId> pushed;
        for (int v = 1; v <= 4; ++v) {
            chain.Push(v);
            pushed.push_back(frame::IdOf(chain.First));
            for (int k = 0; k < apart; ++k) frame::FreeRecord(frame::NewRecord<TItem>());
        }
        HeapModel model([&](HeapSnapshot& out) { chain.Describe(out); });
        model.BeginOperation("Zruš");
        chain.FreeAll();
        model.EndOperation();
        const Replay& replay = *model.LastDestroy();
        for (const heapview::RecordId id : pushed) {
            const heapview::RecordIndex index = replay.IndexOf(id);
            ASSERT_NE(index, heapview::kNilIndex);
            EXPECT_EQ(replay.Ids[index], id);
        }
        EXPECT_EQ(replay.IndexOf(pushed.back() + 1), heapview::kNilIndex);
        EXPECT_EQ(replay.IndexOf(pushed.front() - 1), heapview::kNilIndex);
        std::vector<heapview::RecordId> inOrder;
        for (const heapview::RecordIndex index : replay.InIdOrder()) inOrder.push_back(replay.Ids[index]);
        EXPECT_EQ(inOrder, pushed);
    }
}

// A pointer that still holds the address of a record freed by this operation
// points at its ghost; one freed long ago is dangling.
TEST(HeapModel, PointersToFreedRecordsAreNeverFollowed) {
    Chain chain;
    chain.Push(1);
    TItem* stale = chain.First;
    const heapview::RecordId staleId = frame::IdOf(stale);
    HeapModel model([&](HeapSnapshot& out) { chain.Describe(out); });
    // An operation's pointer that still holds the freed record's address.
    const auto markStale = [&] {
        const frame::Watch watch{{"P", &stale}};
        frame::MarkStep(PushFirst);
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
    EXPECT_EQ(targetOfP(heapview::ViewOf(model.LastOperation(), model.LastOperation()->Size() - 2).Shown.Pointers), staleId);

    model.BeginOperation({});
    markStale();
    model.EndOperation();
    EXPECT_EQ(targetOfP(heapview::ViewOf(model.LastOperation(), 1).Shown.Pointers), heapview::kDanglingId);
    EXPECT_EQ(heapview::IdText(heapview::kDanglingId), "uvolněný");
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
    EXPECT_EQ(Kinds(*replay), (std::vector<ReplayStep::Kind>{ReplayStep::Kind::Start, ReplayStep::Kind::StepMark,
                                                               ReplayStep::Kind::End}));
    EXPECT_EQ(replay->MarkedAt(1), frame::IdOf(near));
    const auto valueAt = [&](std::size_t i, const TItem* item) {
        for (const heapview::HeapRecord& record : heapview::ViewOf(replay, i).Shown.Records)
            if (record.Id == frame::IdOf(item)) return record.Value;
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
    EXPECT_EQ(Drawn(replay, replay->Size() - 2), (Lines{"2", "1"}));
    EXPECT_EQ(Drawn(replay, replay->Size() - 1), (Lines{"3", "2", "(5)"}));
    EXPECT_EQ(heapview::ViewOf(replay, replay->Size() - 1).Narration, "Po operaci. Kroky mezi nimi se nevešly do záznamu.");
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
    EXPECT_EQ(heapview::ViewOf(destroyed, 0).Shown.Records.front().Number, 1);
    EXPECT_EQ(heapview::ViewOf(destroyed, 0).Shown.Records.back().Number, static_cast<int>(heapview::kMaxReplayRecords) + 2);
    for (const heapview::HeapRecord& record : heapview::ViewOf(destroyed, 1).Shown.Records)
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
        EXPECT_NE(replay->MarkedAt(i), frame::IdOf(written)) << heapview::ViewOf(replay, i).Narration;
}

}  // namespace
