// What the picture of each step marks, laid out from real recordings of every
// program's operations: the fields the step set outlined ("změněn v kroku"),
// a record it allocated or freed outlined whole, the fields of a new record
// not set yet as "?", the records freed as ghosts; and over the code the
// operation's values, "?" until the line that sets them. A picture that
// marks what its step did not do, or misses what it did, misleads.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "frame/record_heap.h"
#include "heapview/model/record_texts.h"
#include "heapview/model/replay_reader.h"
#include "heapview/picture/layout.h"
#include "tests/support/picture_check.h"
#include "tests/support/recorded_operations.h"

namespace {

using heapview::FieldShows;
using heapview::HeapBox;
using heapview::HeapField;
using heapview::HeapRecord;
using testing_support::LaidOutStep;
using testing_support::ReplayPtr;
using Names = std::vector<std::string>;

// What a step's picture shows of one kind: "#4" for a whole record, "#4.Next"
// for one of its fields, in the order the boxes are drawn.
struct Shown {
    Names Changed;  // outlined as changed by the step
    Names Unset;    // "?": not set yet
    Names Ghosts;   // freed by the operation, drawn grey and dashed
};

// A box carries only an index, and its Kind and Freed say into which list: a freed tree or list
// record stays in Records, while a freed work cell moves from WorkItems to WorkGhosts. Only Record
// and Work boxes may come here, as any other kind would be looked up among the work cells. The
// reference points into the step's snapshot, so the step must outlive it.
const HeapRecord& RecordOf(const LaidOutStep& step, const HeapBox& box) {
    if (box.Kind == heapview::BoxKind::Record) return step.Snapshot.Records[box.Index];
    return box.Freed ? step.Snapshot.WorkGhosts[box.Index] : step.Snapshot.WorkItems[box.Index].Record;
}

// Spells a field just as the tables below do, "#4.Next" or "#4.Value". The value has no entry in
// Links, so field.Link is read only for a link.
std::string FieldName(const HeapRecord& record, const HeapField& field) {
    return heapview::IdText(record.Id) + "." + (field.IsValue ? std::string("Value") : std::string(record.Links[field.Link].Name));
}

// Collects in the order of the boxes and, within a box, of its fields; the test compares whole
// lists, so that order counts. One record can stand in more than one list: when duolist frees #2
// in its step 6, "#2" is both changed and a ghost, and in step 7 only a ghost.
Shown WhatIsShown(const LaidOutStep& step) {
    Shown shown;
    for (const HeapBox& box : step.Picture.Boxes) {
        if (box.Kind != heapview::BoxKind::Record && box.Kind != heapview::BoxKind::Work) continue;
        const HeapRecord& record = RecordOf(step, box);
        if (box.Freed) shown.Ghosts.push_back(heapview::IdText(record.Id));
        // A marked box counts as a whole record only if none of its fields is marked changed. So a
        // step that sets a link yields "#2.Next" alone, and "#2" by itself means the record was
        // allocated or freed.
        const bool byField = std::any_of(box.Fields.begin(), box.Fields.end(), [](const HeapField& f) { return f.Changed; });
        if (box.Marked && !byField) shown.Changed.push_back(heapview::IdText(record.Id));
        for (const HeapField& field : box.Fields) {
            if (field.Changed) shown.Changed.push_back(FieldName(record, field));
            if (field.Shows == FieldShows::Unknown) {
                shown.Unset.push_back(FieldName(record, field));
                EXPECT_EQ(field.Text, "?");
            }
        }
    }
    return shown;
}

struct Step {
    // Counts from 1, so the test takes 1 off for the index. Steps a case leaves out are not
    // checked.
    std::size_t Number;  // as the bar counts it: "Krok 3 z 8"
    Shown Expected;
    // Left empty, it is not compared, except at step 1, where it asserts that no value is shown
    // yet. A row that gives a narration but does not check the values has to write "" here to
    // reach the next member.
    std::string Values = {};  // over the code: "v = ?"
    std::string Narration = {};  // where it matters
};

struct Case {
    const char* Name;
    // Runs the operation when called, not when the table is built. The heap is declared before the
    // structure in each recorder: locals go in reverse order, so the structure is torn down while
    // its heap still stands.
    std::function<ReplayPtr()> Record;  // on a private heap, so that ids count from #1
    std::vector<Step> Steps;
};

// duolist's records are numbered as they were inserted: the values go in
// backwards, each before the cursor, so 10 20 30 is #3 #2 #1.
const Case kCases[] = {
    {"duolist adds 15 before 30, its predecessor 20",
     [] {
         const frame::PrivateHeap heap;
         // The second argument is the cursor's position from 0: 2 is the value 30, record #1. The
         // new 15 is #4, so the four links are set as 20's Next (#2), its own Prev and Next, then
         // 30's Prev (#1).
         testing_support::Duolist list({10, 20, 30}, 2);
         return list.Record([](lists::TDListNode*& c) { lists::InsertBeforeCursor(c, 15); });
     },
     {{2, {{"#4"}, {"#4.Prev", "#4.Next"}, {}}, "v = 15"},
      {3, {{"#2.Next"}, {"#4.Prev", "#4.Next"}, {}}},
      {4, {{"#4.Prev"}, {"#4.Next"}, {}}, "", "Nový uzel ukazuje přes Prev na předchůdce kurzoru."},
      {5, {{"#4.Next"}, {}, {}}},
      {6, {{"#1.Prev"}, {}, {}}},
      {7, {{}, {}, {}}}}},
    {"duolist adds before its first record: no predecessor",
     [] {
         const frame::PrivateHeap heap;
         // The cursor is on 10, record #2. With no predecessor to relink, step 3 changes nothing.
         // In step 4 Prev is set to nil and leaves the unset list: nil is a value, "?" is not.
         testing_support::Duolist list({10, 20}, 0);
         return list.Record([](lists::TDListNode*& c) { lists::InsertBeforeCursor(c, 5); });
     },
     {{2, {{"#3"}, {"#3.Prev", "#3.Next"}, {}}},
      {3, {{}, {"#3.Prev", "#3.Next"}, {}}},
      {4, {{"#3.Prev"}, {"#3.Next"}, {}}, "", "Kurzor #2 nemá předchůdce: nový uzel #3 bude první, jeho Prev je nil."},
      {5, {{"#3.Next"}, {}, {}}}}},
    {"duolist adds into an empty list",
     [] {
         const frame::PrivateHeap heap;
         testing_support::Duolist list({}, 0);
         return list.Record([](lists::TDListNode*& c) { lists::InsertBeforeCursor(c, 5); });
     },
     {{2, {{"#1"}, {"#1.Prev", "#1.Next"}, {}}}, {3, {{"#1.Prev", "#1.Next"}, {}, {}}}}},
    {"duolist deletes 20 between 10 and 30",
     [] {
         const frame::PrivateHeap heap;
         // The cursor is on 20, record #2. Its neighbours 10 (#3) and 30 (#1) are linked past it
         // in steps 3 and 4, before it is freed in step 6.
         testing_support::Duolist list({10, 20, 30}, 1);
         return list.Record([](lists::TDListNode*& c) { lists::DeleteAtCursor(c); });
     },
     {{2, {{}, {}, {}}},
      {3, {{"#3.Next"}, {}, {}}},
      {4, {{"#1.Prev"}, {}, {}}},
      {5, {{}, {}, {}}},
      {6, {{"#2"}, {}, {"#2"}}},
      {7, {{}, {}, {"#2"}}}}},
    {"sortlist deletes 30 by copying its successor 40 in",
     [] {
         const frame::PrivateHeap heap;
         // Inserted in rising order, 30 is #2 and 40 is #3. The ghost is therefore #3, the
         // successor whose value was copied, while #2 lives on holding 40.
         testing_support::Sortlist list({20, 30, 40, 50}, 1);
         return list.Record([](lists::TSListNode*& h, lists::TSListNode*& c) { lists::DeleteAtCursor(h, c); });
     },
     {{2, {{}, {}, {}}}, {3, {{"#2.Value"}, {}, {}}}, {4, {{"#2.Next"}, {}, {}}}, {5, {{"#3"}, {}, {"#3"}}}}},
    // 65 goes before 80: a new record after 80's takes 80, and 80's takes 65.
    {"sortlist adds 65 into 20 35 50 80",
     [] {
         const frame::PrivateHeap heap;
         // 80 is record #3. The new #5 receives its Next and the 80 in steps 8 and 9, before #3's
         // own fields are overwritten in 10 and 11; with #3's value set first, the 80 would be
         // lost.
         testing_support::Sortlist list({50, 20, 80, 35}, 0);
         return list.Record([](lists::TSListNode*& h, lists::TSListNode*& c) { lists::InsertSorted(h, c, 65); });
     },
     {{2, {{"#5"}, {"#5.Value", "#5.Next"}, {}}},
      {3, {{}, {"#5.Value", "#5.Next"}, {}}},
      {8, {{"#5.Next"}, {"#5.Value"}, {}}},
      {9, {{"#5.Value"}, {}, {}}},
      {10, {{"#3.Next"}, {}, {}}},
      {11, {{"#3.Value"}, {}, {}}}}},
    {"sortlist deletes its only value",
     [] {
         const frame::PrivateHeap heap;
         // With no successor to copy from, the record itself is freed, already in step 2.
         testing_support::Sortlist list({7}, 0);
         return list.Record([](lists::TSListNode*& h, lists::TSListNode*& c) { lists::DeleteAtCursor(h, c); });
     },
     {{2, {{"#1"}, {}, {"#1"}}},
      {3, {{}, {}, {"#1"}}, "", "Smazaný uzel byl jediný: seznam je prázdný, kurzor je nil."}}},
    {"sortlist adds into an empty list",
     [] {
         const frame::PrivateHeap heap;
         testing_support::Sortlist list({}, 0);
         return list.Record([](lists::TSListNode*& h, lists::TSListNode*& c) { lists::InsertSorted(h, c, 7); });
     },
     {{2, {{"#1"}, {"#1.Value", "#1.Next"}, {}}}, {3, {{"#1.Value", "#1.Next"}, {}, {}}}}},
    {"lifoview pushes onto an empty stack",
     [] {
         const frame::PrivateHeap heap;
         // Only Next is expected as "?" in step 2: the pushed record has its value from the step
         // that allocates it.
         testing_support::Stack stack({});
         return stack.Record([](containers::TStackNode*& top) { containers::Push(top, 7); });
     },
     {{2, {{"#1"}, {"#1.Next"}, {}}, "v = 7"},
      {3, {{"#1.Next"}, {}, {}}, "", "Zásobník je prázdný: nový uzel #1 bude jediný, jeho Next je nil."},
      {4, {{}, {}, {}}}}},
    {"lifoview pops 9 off 5 9",
     [] {
         const frame::PrivateHeap heap;
         // 9 was pushed last, so it is #2 and on top. v stays "?" until step 4, the same step that
         // frees the record.
         testing_support::Stack stack({5, 9});
         return stack.Record([](containers::TStackNode*& top) { containers::Pop(top); });
     },
     {{1, {{}, {}, {}}, ""},
      {2, {{}, {}, {}}, "v = ?"},
      {3, {{}, {}, {}}, "v = ?"},
      {4, {{"#2"}, {}, {"#2"}}, "v = 9"}}},
    {"lifoview pops its last value",
     [] {
         const frame::PrivateHeap heap;
         testing_support::Stack stack({5});
         return stack.Record([](containers::TStackNode*& top) { containers::Pop(top); });
     },
     {{3, {{}, {}, {}}, "v = ?", "Pod vrcholem nic není: Top je nil, zásobník bude prázdný."},
      {4, {{"#1"}, {}, {"#1"}}, "v = 5"}}},
    {"fronta takes 5 from 5 9",
     [] {
         const frame::PrivateHeap heap;
         // The same two values as for the stack, but the front is the first one in: #1 goes and v
         // becomes 5.
         testing_support::Queue queue({5, 9});
         return queue.Record([](containers::TQueueEnds& ends) { containers::Dequeue(ends.Front); });
     },
     {{2, {{}, {}, {}}, "v = ?"}, {3, {{}, {}, {}}, "v = ?"}, {4, {{"#1"}, {}, {"#1"}}, "v = 5"}}},
    {"fronta takes its last value",
     [] {
         const frame::PrivateHeap heap;
         // Dequeue is given Front alone, so it cannot move Rear, which the narration points out.
         testing_support::Queue queue({5});
         return queue.Record([](containers::TQueueEnds& ends) { containers::Dequeue(ends.Front); });
     },
     {{3, {{}, {}, {}}, "v = ?", "Za čelem nic není: Front je nil, fronta bude prázdná. Rear zůstává, kde byl."}}},
    {"fronta puts 7 after 5",
     [] {
         const frame::PrivateHeap heap;
         // The new record has no unset field, so the only link left to set is the old last
         // record's Next.
         testing_support::Queue queue({5});
         return queue.Record([](containers::TQueueEnds& ends) { containers::Enqueue(ends, 7); });
     },
     {{2, {{"#2"}, {}, {}}, "v = 7"}, {3, {{"#1.Next"}, {}, {}}}}},
    {"bstrec adds 30 under 50",
     [] {
         const frame::PrivateHeap heap;
         // 30 is less than 50, so the new #2 is hung on #1.Left, in step 5.
         testing_support::Tree tree({50});
         return tree.Insert(30);
     },
     {{2, {{"#2"}, {}, {}}}, {5, {{"#1.Left"}, {}, {}}}}},
    {"bstrec adds into an empty tree",
     [] {
         const frame::PrivateHeap heap;
         testing_support::Tree tree({});
         return tree.Insert(30);
     },
     {{3, {{}, {}, {}}, "v = 30", "Strom je prázdný: Current je nil, místo pro 30 je v kořeni."}}},
    // The work cells come after the tree's nodes, #4 on: each taken cell a
    // ghost while C holds it.
    {"bstpile destroys 50 30 70",
     [] {
         const frame::PrivateHeap heap;
         // Both children's cells, #5 and #6, are in place before the root #1 is freed in step 6.
         // Step 7 takes #6, the last one pushed, and #4 is no longer drawn as a ghost.
         testing_support::Tree tree({50, 30, 70});
         return tree.Destroy(trees::FreeByStack);
     },
     {{2, {{"#4"}, {}, {}}},
      {3, {{"#4"}, {}, {"#4"}}},
      {4, {{"#5"}, {}, {"#4"}}},
      {5, {{"#6"}, {}, {"#4"}}},
      {6, {{"#1"}, {}, {"#1", "#4"}}},
      {7, {{"#6"}, {}, {"#1", "#6"}}}}},
    {"bstline destroys 50 30 70",
     [] {
         const frame::PrivateHeap heap;
         // The same tree through a queue differs in two steps: adding #6 in step 5 also sets
         // #5.Next, and step 7 takes #5, the first one in.
         testing_support::Tree tree({50, 30, 70});
         return tree.Destroy(trees::FreeByQueue);
     },
     {{2, {{"#4"}, {}, {}}},
      {3, {{"#4"}, {}, {"#4"}}},
      {4, {{"#5"}, {}, {"#4"}}},
      {5, {{"#5.Next", "#6"}, {}, {"#4"}}},
      {6, {{"#1"}, {}, {"#1", "#4"}}},
      {7, {{"#5"}, {}, {"#1", "#5"}}}}},
};

class StepPictures : public testing::TestWithParam<Case> {};

// Records the operation afresh, then reads each listed step twice: from its laid-out picture for
// the marks, and through the reader for the values and the narration.
TEST_P(StepPictures, MarkWhatTheStepSetWhatIsUnsetAndWhatIsFreed) {
    const Case& c = GetParam();
    const ReplayPtr replay = c.Record();
    ASSERT_NE(replay, nullptr);
    const std::vector<LaidOutStep> steps = testing_support::LayOutSteps(replay);
    heapview::ReplayReader reader(replay);
    for (const Step& expected : c.Steps) {
        // Ends the case here, before steps is indexed past its end, if the operation recorded
        // fewer steps than the table expects.
        ASSERT_LE(expected.Number, steps.size());
        const std::size_t i = expected.Number - 1;
        const heapview::StepView& view = reader.Step(i);
        // Set before WhatIsShown is called, so that a failed "?" check inside it also names the
        // step.
        SCOPED_TRACE("Krok " + std::to_string(expected.Number) + ": " + view.Narration);
        const Shown shown = WhatIsShown(steps[i]);
        EXPECT_EQ(shown.Changed, expected.Expected.Changed);
        EXPECT_EQ(shown.Unset, expected.Expected.Unset);
        EXPECT_EQ(shown.Ghosts, expected.Expected.Ghosts);
        if (!expected.Values.empty() || expected.Number == 1) {
            EXPECT_EQ(view.Values, expected.Values);
        }
        if (!expected.Narration.empty()) {
            EXPECT_EQ(view.Narration, expected.Narration);
        }
    }
}

// GoogleTest takes only ASCII letters, digits and underscores in a parameter's name, and each name
// once. So spaces and punctuation are dropped and the row's index is appended: "bstline destroys
// 50 30 70", the row with index 17, becomes "bstlinedestroys50307017". Moving a row changes its
// name, and with it any test filter that spells it out.
std::string CaseName(const testing::TestParamInfo<Case>& info) {
    std::string name;
    for (const char* c = info.param.Name; *c; ++c)
        if ((*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z') || (*c >= '0' && *c <= '9')) name += *c;
    return name + std::to_string(info.index);
}

INSTANTIATE_TEST_SUITE_P(EveryProgram, StepPictures, testing::ValuesIn(kCases), CaseName);

}  // namespace
