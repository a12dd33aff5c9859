// What the two lists report of their operations, as a replay shows it: every
// recorded operation ends where the list is, and the steps that matter to a
// student say what happens, the exchange of values above all.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "frame/record_heap.h"
#include "heapview/model/model.h"
#include "heapview/model/replay_reader.h"
#include "heapview/model/record_texts.h"
#include "heapview/model/step_texts.h"
#include "lists/cursor_list.h"
#include "lists/cursor_list_shape.h"
#include "lists/sorted_list.h"
#include "lists/sorted_list_shape.h"
#include "tests/support/replay_check.h"

namespace {

using heapview::HeapModel;
using heapview::HeapSnapshot;
using heapview::ReplayStep;
using testing_support::Recorded;
using Lines = std::vector<std::string>;

Lines Narrations(const std::shared_ptr<const heapview::Replay>& replay) {
    Lines lines;
    heapview::ReplayReader reader(replay);
    for (std::size_t i = 0; i < replay->Size(); ++i) lines.push_back(reader.Step(i).Narration);
    return lines;
}

std::string Id(const void* record) { return "#" + std::to_string(frame::IdOf(static_cast<const lists::TSListNode*>(record))); }

// Random operations on a list that starts with as many records as the
// parameter says, each recorded and checked.
class CursorListReplay : public testing::TestWithParam<int> {};
class SortedListReplay : public testing::TestWithParam<int> {};

TEST_P(CursorListReplay, EveryOperationEndsWhereTheListIs) {
    lists::TDListNode* Current = nullptr;
    std::mt19937 random(7);
    for (int i = 0; i < GetParam(); ++i) lists::InsertBeforeCursor(Current, 1 + static_cast<int>(random() % 100));
    for (int i = 0; i < GetParam() / 2; ++i) lists::MoveNext(Current);
    HeapModel model([&](HeapSnapshot& out) { lists::DescribeCursorList(&Current, out); });
    for (int i = 0; i < 300; ++i) {
        SCOPED_TRACE(i);
        switch (random() % 6) {
            case 0:
            case 1: Recorded(model, [&] { lists::InsertBeforeCursor(Current, 1 + static_cast<int>(random() % 100)); }); break;
            case 2: Recorded(model, [&] { lists::MoveNext(Current); }); break;
            case 3: Recorded(model, [&] { lists::MovePrev(Current); }); break;
            case 4: Recorded(model, [&] { lists::DeleteAtCursor(Current); }); break;
            case 5:
                if (random() % 8 == 0)
                    Recorded(model, [&] {
                        lists::FreeList(Current);
                        Current = nullptr;
                    });
                break;
        }
    }
    lists::FreeList(Current);
}

TEST(CursorListSteps, InsertingIntoTheMiddleRewiresOneLinkAtATime) {
    lists::TDListNode* Current = nullptr;
    lists::InsertBeforeCursor(Current, 10);
    lists::InsertBeforeCursor(Current, 20);  // 20 10, cursor on 20
    lists::MoveNext(Current);                // on 10
    HeapModel model([&](HeapSnapshot& out) { lists::DescribeCursorList(&Current, out); });
    model.BeginOperation("Přidej prvek");
    lists::InsertBeforeCursor(Current, 15);
    model.EndOperation();
    const auto replay = model.LastOperation();
    const std::string n = Id(Current), cursor = Id(Current->Next);
    EXPECT_EQ(Narrations(replay), (Lines{
                                       "Před operací.",
                                       "Alokován nový uzel " + n + " s hodnotou 15.",
                                       "Předchůdce kurzoru teď ukazuje přes Next na nový uzel " + n + ".",
                                       "Nový uzel ukazuje přes Prev na předchůdce kurzoru.",
                                       "Nový uzel ukazuje přes Next na kurzor " + cursor + ".",
                                       "Kurzor " + cursor + " ukazuje přes Prev na nový uzel " + n + ".",
                                       "Kurzor se přesouvá na nový uzel " + n + ".",
                                       "Po operaci.",
                                   }));
    // Each rewiring step changes exactly the link it names.
    EXPECT_EQ(replay->ChangesAt(2).size(), 1u);
    EXPECT_EQ(replay->ChangesAt(2)[0].Value, 20);
    EXPECT_EQ(replay->ChangesAt(5).size(), 1u);
    EXPECT_EQ(replay->ChangesAt(5)[0].Value, 10);
    lists::FreeList(Current);
}

TEST_P(SortedListReplay, EveryOperationEndsWhereTheListIs) {
    lists::TSListNode* Head = nullptr;
    lists::TSListNode* Current = nullptr;
    std::mt19937 random(11);
    for (int i = 0; i < GetParam(); ++i) lists::InsertSorted(Head, Current, 1 + static_cast<int>(random() % 20));
    HeapModel model([&](HeapSnapshot& out) { lists::DescribeSortedList(&Head, &Current, out); });
    for (int i = 0; i < 300; ++i) {
        SCOPED_TRACE(i);
        switch (random() % 6) {
            case 0:
            case 1: Recorded(model, [&] { lists::InsertSorted(Head, Current, 1 + static_cast<int>(random() % 20)); }); break;
            case 2: Recorded(model, [&] { lists::MoveNext(Current); }); break;
            case 3: Recorded(model, [&] { lists::GoHead(Head, Current); }); break;
            case 4: Recorded(model, [&] { lists::DeleteAtCursor(Head, Current); }); break;
            case 5:
                if (random() % 8 == 0)
                    Recorded(model, [&] {
                        lists::FreeList(Head);
                        Head = Current = nullptr;
                    });
                break;
        }
    }
    lists::FreeList(Head);
}

INSTANTIATE_TEST_SUITE_P(StartingSizes, CursorListReplay, testing::Values(0, 30, 600));
INSTANTIATE_TEST_SUITE_P(StartingSizes, SortedListReplay, testing::Values(0, 30, 600));

// 27 goes in front of 81: a new record after 81's takes 81, and 81's record
// takes 27. The write into the old record is what its line's step is about,
// and the log tells each write in order, the copy into the new record too.
TEST(SortedListSteps, TheExchangeOfValuesIsShownAsAWrite) {
    lists::TSListNode* Head = nullptr;
    lists::TSListNode* Current = nullptr;
    lists::InsertSorted(Head, Current, 10);
    lists::InsertSorted(Head, Current, 81);
    const lists::TSListNode* old = Head->Next;
    HeapModel model([&](HeapSnapshot& out) { lists::DescribeSortedList(&Head, &Current, out); });
    model.BeginOperation({});
    lists::InsertSorted(Head, Current, 27);
    model.EndOperation();

    const auto replay = model.LastOperation();
    std::size_t at = 0;
    while (at < replay->Size() && replay->MarkedAt(at) != frame::IdOf(old)) ++at;
    ASSERT_LT(at, replay->Size()) << "no step is about the old record";
    EXPECT_EQ(replay->LineAt(at), 13);  // Current.Value := v
    EXPECT_EQ(heapview::ViewOf(replay, at).Narration,
              "Do " + Id(old) + " se zapisuje 27: nová hodnota stojí před 81, ač nový uzel je až za ním.");
    const HeapSnapshot shown = heapview::ViewOf(replay, at).Shown;
    ASSERT_EQ(shown.Records.size(), 3u);
    EXPECT_TRUE(shown.Records[1].Marked);
    EXPECT_EQ(shown.Records[1].Value, 27);
    EXPECT_EQ(shown.Records[2].Value, 81);  // the new record, behind it
    EXPECT_EQ(heapview::ViewOf(replay, at - 1).Shown.Records[1].Value, 81);

    const std::string added = Id(old->Next);
    Lines logged;
    for (const heapview::HeapLogEntry& entry : model.Log()) logged.push_back(heapview::LogLine(entry));
    const std::size_t seen = logged.size();
    ASSERT_GE(seen, 4u);
    const auto number = [&](std::size_t back) { return std::to_string(model.EventsSeen() - back) + ". "; };
    EXPECT_EQ((Lines{logged.end() - 4, logged.end()}),
              (Lines{number(3) + "alokace TSListNode " + added,
                     number(2) + "zápis TSListNode " + added + ": hodnota 81",
                     number(1) + "zápis TSListNode " + Id(old) + ": Next nil → " + added,
                     number(0) + "zápis TSListNode " + Id(old) + ": hodnota 81 → 27"}));
    lists::FreeList(Head);
}

}  // namespace
