// The heap view's model on small record structures of its own: the event log
// and the values it can read, the counters, and what it notes when a handler
// frees a tree.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "frame/record_heap.h"
#include "heapview/model.h"
#include "tests/support/example_trees.h"

namespace {

using heapview::HeapModel;
using heapview::HeapSnapshot;
using frame::RecordHeap;
using Lines = std::vector<std::string>;

struct TItem {
    static constexpr std::string_view TypeName = "TItem";
    std::int32_t Value;
    TItem* Next;
};

struct TNoReader {
    static constexpr std::string_view TypeName = "TNoReader";
    std::int32_t Value;
};

Lines LogLines(const HeapModel& model) {
    Lines lines;
    for (const heapview::HeapLogEntry& entry : model.Log()) lines.push_back(heapview::LogLine(entry));
    return lines;
}

std::string Id(const void* record) { return "#" + std::to_string(frame::RecordSerial(static_cast<const TItem*>(record))); }

// A chain of TItem records drawn as a row.
struct Chain {
    TItem* First = nullptr;
    void Describe(HeapSnapshot& out) const {
        out.ReadValues<TItem>();
        for (const TItem* item = First; item; item = item->Next) out.Add(item).Link("Next", item->Next);
        out.Point("First", First);
    }
};

TEST(HeapModel, LogsEveryAllocationAndFreeWithTheValueOnceItIsKnown) {
    Chain chain;
    HeapModel model([&](HeapSnapshot& out) { chain.Describe(out); });
    int told = 0;
    model.SetOnEvent([&] { ++told; });

    // A handler allocates and only then fills in the value: the allocation line
    // gets it when the handler is done.
    TItem* a = frame::NewRecord<TItem>();
    a->Value = 10;
    chain.First = a;
    const std::string idA = Id(a);
    EXPECT_EQ(LogLines(model), (Lines{"1. alokace TItem " + idA}));
    model.Refresh();
    EXPECT_EQ(LogLines(model), (Lines{"1. alokace TItem " + idA + ", hodnota 10"}));

    // Allocated and freed within one handler: both lines read it at the free.
    TItem* b = frame::NewRecord<TItem>();
    const std::string idB = Id(b);
    b->Value = 20;
    frame::FreeRecord(b);
    // A type no describer reads is logged without a value.
    auto* other = frame::NewRecord<TNoReader>();
    const std::string idOther = "#" + std::to_string(frame::RecordSerial(other));
    frame::FreeRecord(other);
    chain.First = nullptr;
    frame::FreeRecord(a);
    model.Refresh();

    EXPECT_EQ(LogLines(model), (Lines{
                                   "1. alokace TItem " + idA + ", hodnota 10",
                                   "2. alokace TItem " + idB + ", hodnota 20",
                                   "3. uvolnění TItem " + idB + ", hodnota 20",
                                   "4. alokace TNoReader " + idOther,
                                   "5. uvolnění TNoReader " + idOther,
                                   "6. uvolnění TItem " + idA + ", hodnota 10",
                               }));
    EXPECT_EQ(told, 6);
    EXPECT_EQ(model.EventsSeen(), 6u);
}

TEST(HeapModel, LogKeepsTheNewestEventsAndCountsThemAll) {
    Chain chain;
    HeapModel model([&](HeapSnapshot& out) { chain.Describe(out); }, 3);
    std::vector<TItem*> items;
    for (int i = 1; i <= 4; ++i) items.push_back(frame::NewRecord<TItem>());
    for (TItem* item : items) item->Value = 7;
    frame::FreeRecord(items[0]);  // its allocation line has already gone
    model.Refresh();
    ASSERT_EQ(model.Log().size(), 3u);
    EXPECT_EQ(model.Log().front().Number, 3u);
    EXPECT_EQ(model.Log().back().Number, 5u);
    EXPECT_EQ(model.EventsSeen(), 5u);
    EXPECT_EQ(model.Log().back().Detail, "hodnota 7");
    for (std::size_t i = 1; i < items.size(); ++i) frame::FreeRecord(items[i]);
}

TEST(HeapModel, CountersFollowTheRecordHeap) {
    const heapview::HeapCounts before = HeapModel::Counts();
    TItem* a = frame::NewRecord<TItem>();
    TItem* b = frame::NewRecord<TItem>();
    frame::FreeRecord(a);
    const heapview::HeapCounts after = HeapModel::Counts();
    EXPECT_EQ(after.Allocated - before.Allocated, 2u);
    EXPECT_EQ(after.Freed - before.Freed, 1u);
    EXPECT_EQ(after.Live - before.Live, 1);
    EXPECT_EQ(heapview::CountsLine({12, 3, 9}), "Alokováno: 12   Uvolněno: 3   Živé: 9");
    frame::FreeRecord(b);
}

TEST(HeapModel, StopsWatchingWhenDestroyed) {
    auto model = std::make_unique<HeapModel>(nullptr);
    model.reset();
    frame::FreeRecord(frame::NewRecord<TItem>());  // would reach the freed model
}

// A small binary tree of its own, and two ways of freeing it: by recursion,
// and by a loop over a stack of helper cells.
struct TNode {
    static constexpr std::string_view TypeName = "TNode";
    TNode* Left;
    std::int32_t Value;
    TNode* Right;
};

struct TCell {
    static constexpr std::string_view TypeName = "TCell";
    TNode* Node;
    TCell* Next;
};

struct Tree {
    TNode* Root = nullptr;

    void Insert(std::int32_t v) {
        TNode* node = frame::NewRecord<TNode>();
        node->Value = v;
        TNode** place = &Root;
        while (*place) place = v < (*place)->Value ? &(*place)->Left : &(*place)->Right;
        *place = node;
    }
    static void InOrder(const TNode* node, int level, HeapSnapshot& out) {
        if (!node) return;
        InOrder(node->Left, level + 1, out);
        out.Add(node, level).Link("Left", node->Left).Link("Right", node->Right);
        InOrder(node->Right, level + 1, out);
    }
    void Describe(HeapSnapshot& out) const {
        out.Shape = heapview::HeapShape::Tree;
        out.ReadValues<TNode>();
        InOrder(Root, 0, out);
        out.Point("Root", Root, true);
    }
};

void FreePostOrder(TNode* node) {
    if (!node) return;
    FreePostOrder(node->Left);
    FreePostOrder(node->Right);
    frame::FreeRecord(node);
}

void FreeByCells(TNode* root) {
    TCell* top = nullptr;
    auto push = [&](TNode* node) {
        TCell* cell = frame::NewRecord<TCell>();
        cell->Node = node;
        cell->Next = top;
        top = cell;
    };
    if (root) push(root);
    while (top) {
        TCell* cell = top;
        TNode* node = cell->Node;
        top = cell->Next;
        frame::FreeRecord(cell);
        if (node->Left) push(node->Left);
        if (node->Right) push(node->Right);
        frame::FreeRecord(node);
    }
}

TEST(HeapModel, NotesTheOrderInWhichAHandlerFreedTheTree) {
    struct Case {
        const char* Name;
        void (*Free)(TNode*);
        std::vector<std::int32_t> FreedValues;
        std::vector<int> OrderInOrder;  // numbers on 20, 30, 40, 50, 70
        int PeakHelpers;
        std::string Line;
    };
    const Case cases[] = {
        {"recursion", &FreePostOrder, {20, 40, 30, 70, 50}, {1, 3, 2, 5, 4}, 0,
         "Uvolněno uzlů: 5, v pořadí 20, 40, 30, 70, 50. Nejhlubší rekurze: 3."},
        {"cells", &FreeByCells, {50, 70, 30, 40, 20}, {5, 3, 4, 1, 2}, 2,
         "Uvolněno uzlů: 5, v pořadí 50, 70, 30, 40, 20. Nejvíc pomocných záznamů TCell naráz: 2."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Tree tree;
        HeapModel model([&](HeapSnapshot& out) { tree.Describe(out); });
        for (int v : testing_support::kFiveNodes) tree.Insert(v);
        model.Refresh();
        EXPECT_FALSE(model.LastDisposal().has_value());  // inserting frees nothing

        c.Free(tree.Root);
        tree.Root = nullptr;
        model.Refresh();
        ASSERT_TRUE(model.LastDisposal().has_value());
        const heapview::TreeDisposal& disposal = *model.LastDisposal();
        std::vector<std::int32_t> values;
        for (heapview::RecordId id : disposal.FreedOrder)
            for (const heapview::HeapRecord& record : disposal.Tree.Records)
                if (record.Id == id) values.push_back(record.Value);
        EXPECT_EQ(values, c.FreedValues);
        EXPECT_EQ(disposal.Order, c.OrderInOrder);
        EXPECT_EQ(disposal.PeakHelpers, c.PeakHelpers);
        EXPECT_EQ(disposal.Height, 3);
        EXPECT_TRUE(disposal.Tree.Pointers.empty());
        EXPECT_EQ(heapview::DisposalLine(disposal), c.Line);
        EXPECT_TRUE(model.Snapshot().Records.empty());

        // A later tree that is only grown leaves the note as it was.
        tree.Insert(60);
        model.Refresh();
        EXPECT_EQ(model.LastDisposal()->FreedOrder.size(), 5u);
        FreePostOrder(tree.Root);
    }
}

TEST(HeapModel, FreeingFromARowIsNoTreeDisposal) {
    Chain chain;
    HeapModel model([&](HeapSnapshot& out) { chain.Describe(out); });
    chain.First = frame::NewRecord<TItem>();
    model.Refresh();
    frame::FreeRecord(chain.First);
    chain.First = nullptr;
    model.Refresh();
    EXPECT_FALSE(model.LastDisposal().has_value());
}

TEST(HeapModel, ALongFreeOrderIsCutInItsLine) {
    heapview::TreeDisposal disposal;
    for (std::int32_t v = 1; v <= 25; ++v) {
        heapview::HeapRecord& record = disposal.Tree.Records.emplace_back();
        record.Id = 100 + v;
        record.Value = v;
        disposal.FreedOrder.push_back(record.Id);
    }
    disposal.Height = 25;
    const std::string line = heapview::DisposalLine(disposal);
    EXPECT_NE(line.find("v pořadí 1, 2, 3,"), std::string::npos) << line;
    EXPECT_NE(line.find(", 20, …. Nejhlubší rekurze: 25."), std::string::npos) << line;
    EXPECT_EQ(line.find(" 21"), std::string::npos) << line;
}

TEST(HeapSnapshot, WritesPointersAndIdsAsTheViewShowsThem) {
    HeapSnapshot snapshot;
    snapshot.Pointers = {{"Head", 3, false}, {"Current", 3, true}, {"Rear", heapview::kNilId, false}};
    EXPECT_EQ(heapview::PointerNames(snapshot, 3), "Head, Current");
    EXPECT_EQ(heapview::PointerNames(snapshot, 4), "");
    EXPECT_EQ(heapview::PointerNames(snapshot, heapview::kNilId), "");  // a nil pointer marks no record
    EXPECT_EQ(heapview::PointerSummary(snapshot), "Head = #3   Current = #3   Rear = nil");
    EXPECT_EQ(heapview::IdText(heapview::kNilId), "nil");
    EXPECT_EQ(heapview::IdText(12), "#12");
}

}  // namespace
