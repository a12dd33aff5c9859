// What the tree reports of its operations, as a replay shows it: every
// recorded operation ends where the tree is, the walk down says where it goes
// and why, and each way of freeing shows the memory it uses.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include <cctype>
#include <random>
#include <string>
#include <vector>

#include "frame/record_heap.h"
#include "heapview/model/model.h"
#include "heapview/model/replay_reader.h"
#include "heapview/model/record_texts.h"
#include "heapview/model/step_texts.h"
#include "tests/support/example_trees.h"
#include "tests/support/failing_allocations.h"
#include "tests/support/heap_log.h"
#include "tests/support/replay_check.h"
#include "trees/bst.h"
#include "trees/bst_shape.h"
#include "trees/free_tree.h"

namespace {

using heapview::HeapModel;
using heapview::HeapSnapshot;
using heapview::ReplayStep;
using testing_support::Recorded;
using testing_support::ReplayEndsAsDescribed;
using trees::TBSTNode;
using Lines = std::vector<std::string>;

struct Tree {
    TBSTNode* Root = nullptr;
    TBSTNode* Current = nullptr;
    HeapModel Model{[this](HeapSnapshot& out) { trees::DescribeTree(&Root, &Current, out); }};

    template <class Op>
    void Recorded(Op op) {
        testing_support::Recorded(Model, op);
    }
};

std::string Id(const TBSTNode* node) { return "#" + std::to_string(frame::IdOf(node)); }

// Random operations on a tree that starts with as many nodes as the
// parameter says, each recorded and checked.
class TreeReplay : public testing::TestWithParam<int> {};

TEST_P(TreeReplay, EveryOperationEndsWhereTheTreeIs) {
    for (const trees::FreeStrategy* strategy :
         {&trees::FreeByRecursion, &trees::FreeByStack, &trees::FreeByQueue}) {
        SCOPED_TRACE(strategy->Name);
        Tree tree;
        std::mt19937 random(3);
        tree.Model.StopWatching();
        for (int i = 0; i < GetParam(); ++i)
            trees::InsertValue(tree.Root, tree.Current, 1 + static_cast<int>(random() % 100));
        tree.Model.StartWatching();
        for (int i = 0; i < 200; ++i) {
            switch (random() % 6) {
                case 0:
                case 1:
                    tree.Recorded([&] { trees::InsertValue(tree.Root, tree.Current, 1 + static_cast<int>(random() % 30)); });
                    break;
                case 2: tree.Recorded([&] { trees::MoveLeft(tree.Current); }); break;
                case 3: tree.Recorded([&] { trees::MoveRight(tree.Current); }); break;
                case 4: tree.Recorded([&] { trees::GoRoot(tree.Root, tree.Current); }); break;
                case 5:
                    if (tree.Root && random() % 10 == 0)
                        tree.Recorded([&] {
                            strategy->FreeTree(tree.Root);
                            tree.Root = tree.Current = nullptr;
                        });
                    break;
            }
        }
        if (tree.Root) trees::work_stack::FreeTree(tree.Root);
    }
}

INSTANTIATE_TEST_SUITE_P(StartingSizes, TreeReplay, testing::Values(0, 30, 600));

// With no work cell to be had, the loops free the whole tree by rotations
// instead, a step at each. Root 50 with left child 30 (children 20 and 40)
// and right child 70 then goes in order: 20, 30, 40, 50, 70.
TEST(TreeSteps, FreeingWithoutCellsIsRecordedStepByStep) {
    for (const trees::FreeStrategy* strategy : {&trees::FreeByStack, &trees::FreeByQueue}) {
        SCOPED_TRACE(strategy->Name);
        Tree tree;
        for (int v : testing_support::kFiveNodes) trees::InsertValue(tree.Root, tree.Current, v);
        tree.Model.EndOperation();
        const std::string fifty = Id(tree.Root), thirty = Id(tree.Root->Left);
        {
            testing_support::FailingAllocations noCells(1000);
            tree.Recorded([&] {
                strategy->FreeTree(tree.Root);
                tree.Root = tree.Current = nullptr;
            });
        }
        const auto replay = tree.Model.LastDestroy();
        ASSERT_NE(replay, nullptr);
        Lines freed;
        heapview::ReplayReader reader(replay);
        for (heapview::RecordId id : replay->FreeOrder)
            freed.push_back(std::to_string(reader.RecordAt(replay->Size() - 1, id)->Value));
        EXPECT_EQ(freed, (Lines{"20", "30", "40", "50", "70"}));
        Lines said;
        for (std::size_t i = 0; i < replay->Size(); ++i)
            if (replay->Steps[i].What == ReplayStep::Kind::StepMark) said.push_back(heapview::ViewOf(replay, i).Narration);
        ASSERT_GE(said.size(), 2u);
        EXPECT_EQ(said[0], "Buňka nejde alokovat: levého potomka " + fifty + " otáčím nahoru.");
        EXPECT_EQ(said[1], "Buňka nejde alokovat: levého potomka " + thirty + " otáčím nahoru.");
    }
}

// The nodes the work memory holds at a step: the open calls from the
// outermost in, or the cells from the head of their stack or queue.
std::vector<heapview::RecordId> WorkNodes(const HeapSnapshot& shown) {
    std::vector<heapview::RecordId> nodes;
    for (const heapview::WorkItem& item : shown.WorkItems) nodes.push_back(item.Holds);
    if (shown.Work && shown.Work->Order == frame::WorkOrder::OpenCalls) std::reverse(nodes.begin(), nodes.end());
    return nodes;
}

// 42 walks down from 57: left to 30, right to nothing, and hangs under 30.
TEST(TreeReplay, TheWalkDownSaysWhichWayItGoesAndWhy) {
    Tree tree;
    for (int v : {57, 30, 80}) trees::InsertValue(tree.Root, tree.Current, v);
    tree.Model.EndOperation();
    tree.Model.BeginOperation("Přidej prvek");
    trees::InsertValue(tree.Root, tree.Current, 42);
    tree.Model.EndOperation();
    const auto replay = tree.Model.LastOperation();
    Lines steps;
    for (std::size_t i = 0; i < replay->Size(); ++i)
        if (replay->Steps[i].What == ReplayStep::Kind::StepMark) steps.push_back(heapview::ViewOf(replay, i).Narration);
    const TBSTNode* thirty = tree.Root->Left;
    const std::string n = Id(thirty->Right);
    EXPECT_EQ(steps, (Lines{
                         "Alokován nový list " + n + " s hodnotou 42.",
                         "Hledám místo pro 42 od kořene " + Id(tree.Root) + ".",
                         "Porovnávám 42 s 57: 42 < 57, jdu doleva na " + Id(thirty) + ".",
                         "Porovnávám 42 s 30: 42 ≥ 30, jdu doprava na nil.",
                         n + " se stává pravým potomkem " + Id(thirty) + ".",
                         "Kurzor se vrací na kořen " + Id(tree.Root) + ".",
                     }));
    // The walking pointer is the window's cursor; Parent and N are the operation's own.
    const auto pointers = replay->PointersAt(4);
    for (const heapview::HeapPointer& pointer : pointers)
        EXPECT_EQ(pointer.Local, pointer.Name == "N" || pointer.Name == "Parent") << pointer.Name;
    trees::work_stack::FreeTree(tree.Root);
}

// Freeing root 50 with left child 30 (children 20 and 40) and right child 70,
// step by step: what each step says, and what the work memory holds then: the
// open calls, outermost first, or the nodes of the cells linked from Top or
// Front, head first. A call stays open while its node is freed, until it
// returns; a cell is listed once it is linked; a test that finds no child
// still lights its line.
TEST(TreeSteps, EachStepOfFreeingAndTheWorkMemoryItHolds) {
    struct Case {
        const char* Name;
        const trees::FreeStrategy* Strategy;
        Lines Steps;  // "what the step says | the work memory"
    };
    const Case cases[] = {
        {"bstrec",
         &trees::FreeByRecursion,
         {"Volám FreeTree(50). | 50",
          "50 má levého potomka: nejdřív uvolním levý podstrom. | 50",
          "Volám FreeTree(30). | 50 30",
          "30 má levého potomka: nejdřív uvolním levý podstrom. | 50 30",
          "Volám FreeTree(20). | 50 30 20",
          "20 nemá levého potomka. | 50 30 20",
          "20 nemá pravého potomka. | 50 30 20",
          "Uvolňuji 20; volání se pak vrací o úroveň výš. | 50 30 20",
          "30 má pravého potomka: teď uvolním pravý podstrom. | 50 30",
          "Volám FreeTree(40). | 50 30 40",
          "40 nemá levého potomka. | 50 30 40",
          "40 nemá pravého potomka. | 50 30 40",
          "Uvolňuji 40; volání se pak vrací o úroveň výš. | 50 30 40",
          "Uvolňuji 30; volání se pak vrací o úroveň výš. | 50 30",
          "50 má pravého potomka: teď uvolním pravý podstrom. | 50",
          "Volám FreeTree(70). | 50 70",
          "70 nemá levého potomka. | 50 70",
          "70 nemá pravého potomka. | 50 70",
          "Uvolňuji 70; volání se pak vrací o úroveň výš. | 50 70",
          "Uvolňuji 50; volání se pak vrací o úroveň výš. | 50"}},
        {"bstpile",
         &trees::FreeByStack,
         {"Na zásobník dávám buňku s kořenem 50. | 50",
          "Beru a uvolňuji buňku #c z vrcholu: na řadě je uzel 50. | ",
          "Na vrchol dávám buňku #c s levým potomkem 30. | 30",
          "Na vrchol dávám buňku #c s pravým potomkem 70. | 70 30",
          "Uvolňuji uzel 50. | 70 30",
          "Beru a uvolňuji buňku #c z vrcholu: na řadě je uzel 70. | 30",
          "70 nemá levého potomka. | 30",
          "70 nemá pravého potomka. | 30",
          "Uvolňuji uzel 70. | 30",
          "Beru a uvolňuji buňku #c z vrcholu: na řadě je uzel 30. | ",
          "Na vrchol dávám buňku #c s levým potomkem 20. | 20",
          "Na vrchol dávám buňku #c s pravým potomkem 40. | 40 20",
          "Uvolňuji uzel 30. | 40 20",
          "Beru a uvolňuji buňku #c z vrcholu: na řadě je uzel 40. | 20",
          "40 nemá levého potomka. | 20",
          "40 nemá pravého potomka. | 20",
          "Uvolňuji uzel 40. | 20",
          "Beru a uvolňuji buňku #c z vrcholu: na řadě je uzel 20. | ",
          "20 nemá levého potomka. | ",
          "20 nemá pravého potomka. | ",
          "Uvolňuji uzel 20. | "}},
        {"bstline",
         &trees::FreeByQueue,
         {"Do fronty dávám buňku s kořenem 50. | 50",
          "Beru a uvolňuji buňku #c z čela fronty: na řadě je uzel 50. | ",
          "Na konec fronty řadím buňku #c s levým potomkem 30. | 30",
          "Na konec fronty řadím buňku #c s pravým potomkem 70. | 30 70",
          "Uvolňuji uzel 50. | 30 70",
          "Beru a uvolňuji buňku #c z čela fronty: na řadě je uzel 30. | 70",
          "Na konec fronty řadím buňku #c s levým potomkem 20. | 70 20",
          "Na konec fronty řadím buňku #c s pravým potomkem 40. | 70 20 40",
          "Uvolňuji uzel 30. | 70 20 40",
          "Beru a uvolňuji buňku #c z čela fronty: na řadě je uzel 70. | 20 40",
          "70 nemá levého potomka. | 20 40",
          "70 nemá pravého potomka. | 20 40",
          "Uvolňuji uzel 70. | 20 40",
          "Beru a uvolňuji buňku #c z čela fronty: na řadě je uzel 20. | 40",
          "20 nemá levého potomka. | 40",
          "20 nemá pravého potomka. | 40",
          "Uvolňuji uzel 20. | 40",
          "Beru a uvolňuji buňku #c z čela fronty: na řadě je uzel 40. | ",
          "40 nemá levého potomka. | ",
          "40 nemá pravého potomka. | ",
          "Uvolňuji uzel 40. | "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Tree tree;
        for (int v : testing_support::kFiveNodes) trees::InsertValue(tree.Root, tree.Current, v);
        tree.Model.EndOperation();
        tree.Recorded([&] {
            c.Strategy->FreeTree(tree.Root);
            tree.Root = tree.Current = nullptr;
        });
        const auto replay = tree.Model.LastDestroy();
        ASSERT_NE(replay, nullptr);
        // Nodes are named by their values.
        heapview::ReplayReader reader(replay);
        const auto value = [&](std::size_t i, heapview::RecordId id) {
            const std::optional<heapview::HeapRecord> record = reader.RecordAt(i, id);
            return record && record->HasValue ? std::to_string(record->Value) : std::string();
        };
        Lines steps;
        for (std::size_t i = 0; i < replay->Size(); ++i) {
            if (replay->Steps[i].What != ReplayStep::Kind::StepMark) continue;
            const HeapSnapshot shown = reader.Step(i).Shown;
            std::string said = reader.Step(i).Narration;
            // Ids are not stable from run to run: a node is named by its value, a cell as "#c".
            for (const heapview::HeapPointer& pointer : reader.PointersShown(i)) {
                const std::string id = heapview::IdText(pointer.Target);
                const std::string name = value(i, pointer.Target).empty() ? std::string("#c") : value(i, pointer.Target);
                for (std::size_t at = said.find(id); at != std::string::npos; at = said.find(id, at + name.size()))
                    if (at + id.size() == said.size() || !std::isdigit(static_cast<unsigned char>(said[at + id.size()])))
                        said.replace(at, id.size(), name);
            }
            said = said.substr(0, said.find(". ") == std::string::npos ? said.size() : said.find(". ") + 1);
            std::string work;
            for (heapview::RecordId node : WorkNodes(shown)) work += (work.empty() ? "" : " ") + value(i, node);
            steps.push_back(said + " | " + work);
        }
        EXPECT_EQ(steps, c.Steps);
    }
}

// Root 50 with left child 30 (children 20 and 40) and right child 70. The
// recursion's open calls follow the path down; the cells of the loops hold
// the nodes still to free, and those nodes are marked as waiting.
TEST(TreeReplay, WhatEachWayOfFreeingKeepsInMemoryAtEachStep) {
    struct Case {
        const char* Name;
        const trees::FreeStrategy* Strategy;
        frame::WorkOrder Work;
        Lines WaitingWhenTheRootGoes;  // values of the nodes waiting when the root is freed
    };
    const Case cases[] = {
        {"bstrec", &trees::FreeByRecursion, frame::WorkOrder::OpenCalls, {}},
        {"bstpile", &trees::FreeByStack, frame::WorkOrder::TopFirst, {"30", "70"}},
        {"bstline", &trees::FreeByQueue, frame::WorkOrder::FrontFirst, {"30", "70"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Tree tree;
        for (int v : testing_support::kFiveNodes) trees::InsertValue(tree.Root, tree.Current, v);
        tree.Model.EndOperation();
        const heapview::RecordId root = frame::IdOf(tree.Root);
        const int height = trees::Height(tree.Root);
        testing_support::HeapLog log;
        tree.Model.BeginOperation({});
        c.Strategy->FreeTree(tree.Root);
        tree.Root = tree.Current = nullptr;
        tree.Model.EndOperation();
        const auto replay = tree.Model.LastDestroy();
        ASSERT_NE(replay, nullptr);
        ASSERT_NE(replay->Work, nullptr);
        EXPECT_EQ(replay->Work->Order, c.Work);
        const bool calls = c.Work == frame::WorkOrder::OpenCalls;

        heapview::ReplayReader reader(replay);
        std::size_t rootFreed = 0;
        while (replay->MarkedAt(rootFreed) != root || reader.RecordAt(rootFreed, root)->State != heapview::RecordState::Freed)
            ++rootFreed;
        Lines waiting;
        for (const heapview::HeapRecord& record : heapview::ViewOf(replay, rootFreed).Shown.Records)
            if (record.Waiting) waiting.push_back(std::to_string(record.Value));
        EXPECT_EQ(waiting, c.WaitingWhenTheRootGoes);

        // The open calls are a path down from the root: distinct nodes, each
        // a child of the one before.
        if (calls)
            for (std::size_t i = 0; i < replay->Size(); ++i) {
                const HeapSnapshot shown = reader.Step(i).Shown;
                const std::vector<heapview::RecordId> open = WorkNodes(shown);
                for (std::size_t k = 0; k < open.size(); ++k) {
                    const heapview::RecordId node = open[k];
                    if (k == 0) {
                        ASSERT_EQ(node, root) << "frame " << i;
                        continue;
                    }
                    bool child = false;
                    for (const heapview::HeapRecord& record : shown.Records)
                        if (record.Id == open[k - 1])
                            child = heapview::LinkTarget(record, "Left") == node ||
                                    heapview::LinkTarget(record, "Right") == node;
                    ASSERT_TRUE(child) << "frame " << i << ", call " << k;
                }
            }

        // Every step shows as many work cells (or open calls) as it counts; the
        // peak is what the heap saw at once, or the tree's height for the calls.
        for (std::size_t i = 0; i < replay->Size(); ++i) {
            const HeapSnapshot shown = reader.Step(i).Shown;
            ASSERT_EQ(static_cast<int>(shown.WorkItems.size()), replay->WorkInUse(i)) << "frame " << i;
            for (const heapview::WorkItem& item : shown.WorkItems) EXPECT_EQ(item.IsRecord, !calls) << "frame " << i;
        }
        const std::size_t last = replay->Size() - 1;
        EXPECT_EQ(replay->WorkPeak(last), calls
                                                ? height
                                                : static_cast<int>(log.PeakLive(trees::TWorkCell::TypeName)));
        EXPECT_EQ(replay->WorkInUse(last), 0);
        for (const heapview::HeapRecord& record : reader.Step(last).Shown.Records)
            EXPECT_EQ(record.State, heapview::RecordState::Freed);
    }
}

}  // namespace
