// Every question of whole sequences of real operations, checked against the
// steps the replay recorded rather than against how the questions are made:
// each offers at least two answers, its answer among them; a decision of the
// tree's insert goes the way the value and the step's pointers say; what the
// work memory's head holds and how many items it has are what the step after
// the question draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "containers/linked_queue.h"
#include "containers/linked_queue_shape.h"
#include "containers/linked_stack.h"
#include "containers/linked_stack_shape.h"
#include "heapview/model/model.h"
#include "heapview/model/questions.h"
#include "heapview/model/replay_reader.h"
#include "lists/cursor_list.h"
#include "lists/cursor_list_shape.h"
#include "lists/sorted_list.h"
#include "lists/sorted_list_shape.h"
#include "tests/support/example_trees.h"
#include "trees/bst.h"
#include "trees/bst_shape.h"
#include "trees/free_comparison.h"
#include "trees/free_tree.h"

namespace {

using heapview::Choice;
using heapview::HeapModel;
using heapview::HeapSnapshot;
using heapview::Question;
using heapview::QuestionKind;
using heapview::RecordId;
using heapview::Replay;
using heapview::StepView;
using Replays = std::vector<std::shared_ptr<const Replay>>;

RecordId PointerTarget(const StepView& view, std::string_view name) {
    for (const heapview::HeapPointer& pointer : view.Shown.Pointers)
        if (pointer.Name == name && !pointer.Local) return pointer.Target;
    return heapview::kDanglingId;
}

const heapview::HeapRecord* RecordOf(const StepView& view, RecordId id) {
    for (const heapview::HeapRecord& record : view.Shown.Records)
        if (record.Id == id) return &record;
    return nullptr;
}

std::int32_t ValueOf(const StepView& view, std::string_view name) {
    for (const heapview::NamedValue& value : view.Shown.Values)
        if (value.Name == name) return value.Value;
    ADD_FAILURE() << "no value " << name;
    return 0;
}

// The questions of the replay, each checked; the kinds met go into `kinds`.
void CheckQuestions(const std::shared_ptr<const Replay>& replay, std::set<QuestionKind>& kinds) {
    heapview::ReplayReader reader(replay);
    for (const Question& question : heapview::MakeQuestions(*replay)) {
        SCOPED_TRACE(testing::Message() << replay->Operation << ", question before step " << question.Step);
        kinds.insert(question.Kind);
        // Over the picture of the step before: at least two answers, the right one among them.
        const StepView before = reader.Step(question.Step - 1);
        EXPECT_GE(heapview::AnswersOffered(before, question), 2u);
        switch (heapview::FormOf(question.Kind)) {
            case heapview::AnswerForm::Place: {
                const std::vector<RecordId> choices = heapview::Choices(before, question);
                EXPECT_TRUE(question.Answer == heapview::kNilId
                                ? heapview::NilChoosable(question)
                                : std::find(choices.begin(), choices.end(), question.Answer) != choices.end());
                break;
            }
            case heapview::AnswerForm::Option:
                ASSERT_NE(question.Decides, nullptr);
                EXPECT_LT(question.Answer, question.Decides->Options.size());
                break;
            case heapview::AnswerForm::Number: break;
        }
        const StepView& after = reader.Step(question.Step);
        if (question.Kind == QuestionKind::Decision) {
            // Where Current stands, the value decides; at nil, the new node goes here.
            const std::string_view way = question.Decides->Options[question.Answer];
            const RecordId at = PointerTarget(before, "Current");
            if (at == heapview::kNilId) {
                EXPECT_EQ(way, "sem");
                continue;
            }
            const heapview::HeapRecord* node = RecordOf(before, at);
            ASSERT_NE(node, nullptr);
            const std::int32_t v = ValueOf(after, "v");
            EXPECT_EQ(way, v < node->Value ? "doleva" : "doprava") << v << " at " << node->Value;
            EXPECT_EQ(PointerTarget(after, "Current"), heapview::LinkTarget(*node, v < node->Value ? "Left" : "Right"));
        }
        if (question.Kind == QuestionKind::WorkHead) {
            ASSERT_FALSE(after.Shown.WorkItems.empty());
            const heapview::WorkItem& head = after.Shown.WorkItems.front();
            EXPECT_EQ(question.Answer, head.Holds);
            // A stack's head is the cell just put in; a queue's, one put in before.
            EXPECT_EQ(head.Record.Marked, replay->Work->Order == frame::WorkOrder::TopFirst);
        }
        if (question.Kind == QuestionKind::WorkCount) {
            EXPECT_EQ(question.Answer, after.Shown.WorkItems.size());
            EXPECT_GE(question.Answer, 3u);
            EXPECT_NE(question.Answer, before.Shown.WorkItems.size()) << "the picture before would give it away";
        }
    }
}

// Each operation recorded by a model of its own, as the open view records it.
template <class Describe>
void Record(Replays& replays, Describe describe, const std::function<void()>& op) {
    HeapModel model(describe);
    model.BeginOperation({});
    op();
    model.EndOperation();
    if (const auto replay = model.LastOperation()) replays.push_back(replay);
}

Replays TreeReplays() {
    Replays replays;
    trees::TBSTNode* Root = nullptr;
    trees::TBSTNode* Current = nullptr;
    const auto describe = [&](HeapSnapshot& out) { trees::DescribeTree(&Root, &Current, out); };
    for (const int v : testing_support::kThirtyOneNodes)
        Record(replays, describe, [&] { trees::InsertValue(Root, Current, v); });
    for (const int v : {50, 50, 1, 100}) Record(replays, describe, [&] { trees::InsertValue(Root, Current, v); });
    for (const trees::FreeStrategy* strategy : trees::kFreeStrategies) {
        trees::TBSTNode* copy = testing_support::GrowTree(testing_support::kThirtyOneNodes);
        trees::TBSTNode* cursor = copy;
        replays.push_back(trees::RecordDestroy(*strategy, copy, cursor));
    }
    trees::work_stack::FreeTree(Root);
    return replays;
}

Replays ContainerAndListReplays() {
    Replays replays;
    containers::TStackNode* Top = nullptr;
    const auto stack = [&](HeapSnapshot& out) { containers::DescribeStack(&Top, out); };
    for (const int v : {5, 9, 7}) Record(replays, stack, [&] { containers::Push(Top, v); });
    for (int k = 0; k < 3; ++k) Record(replays, stack, [&] { containers::Pop(Top); });
    containers::TQueueEnds Queue{};
    const auto queue = [&](HeapSnapshot& out) { containers::DescribeQueue(Queue, out); };
    for (const int v : {5, 9, 7}) Record(replays, queue, [&] { containers::Enqueue(Queue, v); });
    for (int k = 0; k < 3; ++k) Record(replays, queue, [&] { containers::Dequeue(Queue.Front); });
    lists::TSListNode* Head = nullptr;
    lists::TSListNode* Current = nullptr;
    const auto sorted = [&](HeapSnapshot& out) { lists::DescribeSortedList(&Head, &Current, out); };
    for (const int v : {30, 10, 20, 20, 40}) Record(replays, sorted, [&] { lists::InsertSorted(Head, Current, v); });
    for (int k = 0; k < 5; ++k) Record(replays, sorted, [&] { lists::DeleteAtCursor(Head, Current); });
    lists::TDListNode* Cursor = nullptr;
    const auto cursor = [&](HeapSnapshot& out) { lists::DescribeCursorList(&Cursor, out); };
    for (const int v : {30, 10, 20}) Record(replays, cursor, [&] { lists::InsertBeforeCursor(Cursor, v); });
    for (int k = 0; k < 3; ++k) Record(replays, cursor, [&] { lists::DeleteAtCursor(Cursor); });
    return replays;
}

TEST(QuestionAnswers, TreeInsertsAndDestroysAskWhatTheirStepsShow) {
    std::set<QuestionKind> kinds;
    for (const auto& replay : TreeReplays()) {
        std::set<QuestionKind> asked;
        CheckQuestions(replay, asked);
        kinds.insert(asked.begin(), asked.end());
        if (!replay->Work) continue;
        // Each way asks how far its memory grows; a stack and a queue also what their head holds.
        SCOPED_TRACE(replay->Work->Caption);
        EXPECT_TRUE(asked.count(QuestionKind::WorkCount));
        EXPECT_EQ(asked.count(QuestionKind::WorkHead) == 1, replay->Work->Order != frame::WorkOrder::OpenCalls);
    }
    for (const QuestionKind kind : {QuestionKind::Free, QuestionKind::Move, QuestionKind::Decision})
        EXPECT_TRUE(kinds.count(kind)) << "no question of kind " << static_cast<int>(kind);
}

TEST(QuestionAnswers, ListsAndContainersDownToEmptyAskNoOneAnswerQuestion) {
    std::set<QuestionKind> kinds;
    for (const auto& replay : ContainerAndListReplays()) CheckQuestions(replay, kinds);
    for (const QuestionKind kind : {QuestionKind::Free, QuestionKind::Write, QuestionKind::Link, QuestionKind::Move})
        EXPECT_TRUE(kinds.count(kind)) << "no question of kind " << static_cast<int>(kind);
}

}  // namespace
