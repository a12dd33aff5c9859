// The questions a replay asks a student who predicts it, made from real
// operations of every structure on small fixtures: each question's kind, its
// text, and its answer (by the pointers that name it on the picture before,
// else by its value).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "containers/linked_queue.h"
#include "containers/linked_queue_shape.h"
#include "containers/linked_stack.h"
#include "containers/linked_stack_shape.h"
#include "frame/record_heap.h"
#include "heapview/model/model.h"
#include "heapview/model/question_texts.h"
#include "heapview/model/questions.h"
#include "heapview/model/replay_reader.h"
#include "lists/cursor_list.h"
#include "lists/cursor_list_shape.h"
#include "lists/sorted_list.h"
#include "lists/sorted_list_shape.h"
#include "tests/support/example_trees.h"
#include "trees/bst.h"
#include "trees/bst_shape.h"
#include "trees/free_tree.h"

namespace {

using heapview::HeapModel;
using heapview::HeapSnapshot;
using heapview::Question;
using heapview::QuestionKind;
using heapview::RecordId;
using heapview::Replay;
using Lines = std::vector<std::string>;

const char* KindName(QuestionKind kind) {
    switch (kind) {
        case QuestionKind::Free: return "Free";
        case QuestionKind::Write: return "Write";
        case QuestionKind::Link: return "Link";
        case QuestionKind::Move: return "Move";
        case QuestionKind::Decision: return "Decision";
        case QuestionKind::WorkHead: return "WorkHead";
        case QuestionKind::WorkCount: return "WorkCount";
    }
    return "";
}

// An answer on the picture before the question: a record by the pointers at
// it, else by its value in brackets, "nil" for nil; an option or a number as
// the view names it.
std::string Named(heapview::ReplayReader& reader, std::size_t step, const Question& question, RecordId id) {
    if (heapview::FormOf(question.Kind) != heapview::AnswerForm::Place)
        return heapview::ChoiceName(reader, question, id);
    if (id == heapview::kNilId) return "nil";
    std::string names;
    const heapview::StepPointers pointers = reader.Read().PointersAt(step);
    for (std::size_t k = 0; k < pointers.size(); ++k)
        if (pointers[k].Target == id) names += (names.empty() ? "" : ",") + std::string(pointers[k].Name);
    if (!names.empty()) return names;
    const std::optional<heapview::HeapRecord> record = reader.RecordAt(step, id);
    return "(" + (record ? std::to_string(record->Value) : std::string("?")) + ")";
}

// The text with every "#id" written as the record's value in brackets.
std::string ValuesForIds(heapview::ReplayReader& reader, std::size_t step, std::string text) {
    for (std::size_t at = text.find('#'); at != std::string::npos; at = text.find('#', at + 1)) {
        std::size_t end = at + 1;
        while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
        if (end == at + 1) continue;
        const RecordId id = std::stoull(text.substr(at + 1, end - at - 1));
        const std::optional<heapview::HeapRecord> record = reader.RecordAt(step, id);
        text.replace(at, end - at, "(" + (record ? std::to_string(record->Value) : std::string("?")) + ")");
    }
    return text;
}

Lines Asked(const std::shared_ptr<const Replay>& replay) {
    Lines lines;
    heapview::ReplayReader reader(replay);
    for (const Question& q : heapview::MakeQuestions(*replay)) {
        const std::size_t before = q.Step - 1;
        lines.push_back(std::string(KindName(q.Kind)) + ": " +
                        ValuesForIds(reader, before, heapview::QuestionText(reader, q)) + " → " +
                        Named(reader, before, q, q.Answer));
    }
    return lines;
}

struct Case {
    const char* Name;
    // Builds the structure unrecorded, then runs the operation recorded by model.
    std::function<Lines()> Run;
    Lines Questions;
};

// Records op on a structure described by describe, and returns its questions.
template <class Describe, class Op>
Lines Recorded(Describe describe, Op op) {
    HeapModel model(describe);
    model.BeginOperation({});
    op();
    model.EndOperation();
    const auto replay = model.LastOperation();
    return replay ? Asked(replay) : Lines{"no replay"};
}

Lines DuolistInsertInTheMiddle() {
    lists::TDListNode* Current = nullptr;
    lists::InsertBeforeCursor(Current, 10);
    lists::InsertBeforeCursor(Current, 20);
    lists::MoveNext(Current);  // 20 10, on 10
    const Lines asked = Recorded([&](HeapSnapshot& out) { lists::DescribeCursorList(&Current, out); },
                                 [&] { lists::InsertBeforeCursor(Current, 15); });
    lists::FreeList(Current);
    return asked;
}

Lines DuolistDeleteTheOnlyNode() {
    lists::TDListNode* Current = nullptr;
    lists::InsertBeforeCursor(Current, 10);
    const Lines asked = Recorded([&](HeapSnapshot& out) { lists::DescribeCursorList(&Current, out); },
                                 [&] { lists::DeleteAtCursor(Current); });
    lists::FreeList(Current);
    return asked;
}

Lines DuolistDeleteInTheMiddle() {
    lists::TDListNode* Current = nullptr;
    for (int v : {30, 20, 10}) lists::InsertBeforeCursor(Current, v);
    lists::MoveNext(Current);  // 10 20 30, on 20
    const Lines asked = Recorded([&](HeapSnapshot& out) { lists::DescribeCursorList(&Current, out); },
                                 [&] { lists::DeleteAtCursor(Current); });
    lists::FreeList(Current);
    return asked;
}

Lines SortlistInsertByExchange() {
    lists::TSListNode* Head = nullptr;
    lists::TSListNode* Current = nullptr;
    for (int v : {10, 81}) lists::InsertSorted(Head, Current, v);
    const Lines asked = Recorded([&](HeapSnapshot& out) { lists::DescribeSortedList(&Head, &Current, out); },
                                 [&] { lists::InsertSorted(Head, Current, 27); });
    lists::FreeList(Head);
    return asked;
}

Lines SortlistDeleteInTheMiddle() {
    lists::TSListNode* Head = nullptr;
    lists::TSListNode* Current = nullptr;
    for (int v : {10, 20, 30}) lists::InsertSorted(Head, Current, v);
    lists::GoHead(Head, Current);
    lists::MoveNext(Current);  // on 20
    const Lines asked = Recorded([&](HeapSnapshot& out) { lists::DescribeSortedList(&Head, &Current, out); },
                                 [&] { lists::DeleteAtCursor(Head, Current); });
    lists::FreeList(Head);
    return asked;
}

Lines TreeInsert() {
    trees::TBSTNode* Root = nullptr;
    trees::TBSTNode* Current = nullptr;
    for (int v : testing_support::kRootWithTwoChildren) trees::InsertValue(Root, Current, v);
    const Lines asked = Recorded([&](HeapSnapshot& out) { trees::DescribeTree(&Root, &Current, out); },
                                 [&] { trees::InsertValue(Root, Current, 40); });
    trees::work_stack::FreeTree(Root);
    return asked;
}

Lines TreeInsertIntoEmpty() {
    trees::TBSTNode* Root = nullptr;
    trees::TBSTNode* Current = nullptr;
    const Lines asked = Recorded([&](HeapSnapshot& out) { trees::DescribeTree(&Root, &Current, out); },
                                 [&] { trees::InsertValue(Root, Current, 40); });
    trees::work_stack::FreeTree(Root);
    return asked;
}

// 50 at the root, 30 and 70 under it, then 20, 40, 60 and 80: three levels.
const std::vector<int> kSevenNodes{50, 30, 70, 20, 40, 60, 80};

Lines TreeDestroy(const trees::FreeStrategy& strategy,
                  const std::vector<int>& values = testing_support::kRootWithTwoChildren) {
    trees::TBSTNode* Root = nullptr;
    trees::TBSTNode* Current = nullptr;
    for (int v : values) trees::InsertValue(Root, Current, v);
    return Recorded([&](HeapSnapshot& out) { trees::DescribeTree(&Root, &Current, out); }, [&] {
        strategy.FreeTree(Root);
        Root = Current = nullptr;
    });
}

Lines StackPushAndPop(bool pop, const std::vector<int>& values = {5, 9}) {
    containers::TStackNode* Top = nullptr;
    for (int v : values) containers::Push(Top, v);
    const Lines asked = Recorded([&](HeapSnapshot& out) { containers::DescribeStack(&Top, out); }, [&] {
        if (pop)
            containers::Pop(Top);
        else
            containers::Push(Top, 7);
    });
    while (containers::Pop(Top) != 0) {
    }
    return asked;
}

Lines QueuePutAndTake(bool take, const std::vector<int>& values = {5, 9}) {
    containers::TQueueEnds Queue{};
    for (int v : values) containers::Enqueue(Queue, v);
    const Lines asked = Recorded([&](HeapSnapshot& out) { containers::DescribeQueue(Queue, out); }, [&] {
        if (take)
            containers::Dequeue(Queue.Front);
        else
            containers::Enqueue(Queue, 7);
    });
    while (containers::Dequeue(Queue.Front) != 0) {
    }
    return asked;
}

class QuestionsOf : public testing::TestWithParam<Case> {};

TEST_P(QuestionsOf, EachStepAsksWhatItDecides) { EXPECT_EQ(GetParam().Run(), GetParam().Questions); }

INSTANTIATE_TEST_SUITE_P(
    Operations, QuestionsOf,
    testing::Values(
        Case{"DuolistInsertInTheMiddle", DuolistInsertInTheMiddle,
             {"Link: Kam bude ukazovat (20).Next? → N", "Link: Kam bude ukazovat N.Prev? → (20)",
              "Link: Kam bude ukazovat N.Next? → Current", "Link: Kam bude ukazovat Current.Prev? → N",
              "Move: Kam se posune Current? → N"}},
        Case{"DuolistDeleteInTheMiddle", DuolistDeleteInTheMiddle,
             {"Free: Který uzel se uvolní jako další? → Current", "Link: Kam bude ukazovat P.Next? → N",
              "Link: Kam bude ukazovat N.Prev? → P", "Move: Kam se posune Current? → N"}},
        Case{"SortlistInsertByExchange", SortlistInsertByExchange,
             {"Move: Kam se posune Current? → Head", "Move: Kam se posune Current? → (81)",
              "Write: Do kterého záznamu se zapíše 81? → N", "Link: Kam bude ukazovat Current.Next? → N",
              "Write: Do kterého záznamu se zapíše 27? → Current"}},
        Case{"SortlistDeleteInTheMiddle", SortlistDeleteInTheMiddle,
             {"Free: Který uzel se uvolní jako další? → (30)", "Write: Do kterého záznamu se zapíše 30? → Current",
              "Link: Kam bude ukazovat Current.Next? → nil"}},
        // At 50 and at 30 the insert decides where to go on, and at nil that 40 goes here.
        Case{"TreeInsert", TreeInsert,
             {"Decision: Kam dál? → doleva", "Decision: Kam dál? → doprava", "Decision: Kam dál? → sem",
              "Move: Kam se posune Current? → Root"}},
        // The last node, the only one left, is not asked: its step asks what else it does.
        Case{"TreeDestroyByRecursion", [] { return TreeDestroy(trees::FreeByRecursion); },
             {"Free: Který uzel se uvolní jako další? → (30)", "Move: Kam se posune node? → Root,Current",
              "Free: Který uzel se uvolní jako další? → (70)", "Move: Kam se posune node? → Root,Current"}},
        Case{"TreeDestroyByStack", [] { return TreeDestroy(trees::FreeByStack); },
             {"Free: Který uzel se uvolní jako další? → Root,Current,node",
              "Free: Který uzel se uvolní jako další? → (70)", "Move: Kam se posune Top? → nil"}},
        Case{"TreeDestroyByQueue", [] { return TreeDestroy(trees::FreeByQueue); },
             {"Free: Který uzel se uvolní jako další? → Root,Current,node",
              "Free: Který uzel se uvolní jako další? → (30)", "Move: Kam se posune Front? → nil"}},
        Case{"TreeInsertIntoEmpty", TreeInsertIntoEmpty,
             {"Decision: Kam dál? → sem", "Move: Kam se posune Current? → Root,N"}},
        // Recursion asks no work memory: three calls deep at most, and at
        // its deepest it asks the free.
        Case{"TreeDestroyOfSevenByRecursion", [] { return TreeDestroy(trees::FreeByRecursion, kSevenNodes); },
             {"Move: Kam se posune node? → (30)", "Free: Který uzel se uvolní jako další? → (20)",
              "Move: Kam se posune node? → (30)", "Free: Který uzel se uvolní jako další? → (40)",
              "Free: Který uzel se uvolní teď? → (30)", "Move: Kam se posune node? → Root,Current",
              "Move: Kam se posune node? → (70)", "Free: Který uzel se uvolní jako další? → (60)",
              "Move: Kam se posune node? → (70)", "Free: Který uzel se uvolní jako další? → (80)",
              "Free: Který uzel se uvolní teď? → (70)", "Move: Kam se posune node? → Root,Current"}},
        // The stack is at its most, three cells, once 80 goes on top of 60.
        Case{"TreeDestroyOfSevenByStack", [] { return TreeDestroy(trees::FreeByStack, kSevenNodes); },
             {"Free: Který uzel se uvolní jako další? → Root,Current,node",
              "Free: Který uzel se uvolní jako další? → (70)", "WorkCount: Kolik buněk je teď na zásobníku? → 3",
              "Free: Který uzel se uvolní jako další? → (80)", "Free: Který uzel se uvolní jako další? → (60)",
              "Free: Který uzel se uvolní jako další? → (30)", "Free: Který uzel se uvolní jako další? → (40)",
              "Move: Kam se posune Top? → nil"}},
        // With 40 put in after 20, 70 is still in front; at most four cells.
        Case{"TreeDestroyOfSevenByQueue", [] { return TreeDestroy(trees::FreeByQueue, kSevenNodes); },
             {"Free: Který uzel se uvolní jako další? → Root,Current,node",
              "Free: Který uzel se uvolní jako další? → (30)", "WorkHead: Který uzel je teď na začátku fronty? → (70)",
              "Free: Který uzel se uvolní jako další? → (70)", "WorkCount: Kolik buněk je teď ve frontě? → 4",
              "Free: Který uzel se uvolní jako další? → (20)", "Free: Který uzel se uvolní jako další? → (40)",
              "Free: Který uzel se uvolní jako další? → (60)", "Move: Kam se posune Front? → nil"}},
        // Freeing the only node is no question; where the pointer goes then is.
        Case{"TreeDestroyOfOneByStack", [] { return TreeDestroy(trees::FreeByStack, {50}); },
             {"Move: Kam se posune Top? → nil"}},
        Case{"DuolistDeleteTheOnlyNode", DuolistDeleteTheOnlyNode, {"Move: Kam se posune Current? → nil"}},
        Case{"StackPopOfTheOnlyNode", [] { return StackPushAndPop(true, {5}); }, {"Move: Kam se posune Top? → nil"}},
        Case{"QueueTakeOfTheOnlyNode", [] { return QueuePutAndTake(true, {5}); },
             {"Move: Kam se posune Front? → nil"}},
        Case{"StackPush", [] { return StackPushAndPop(false); },
             {"Link: Kam bude ukazovat N.Next? → Top", "Move: Kam se posune Top? → N"}},
        Case{"StackPop", [] { return StackPushAndPop(true); },
             {"Free: Který uzel se uvolní jako další? → Top", "Move: Kam se posune Top? → (5)"}},
        Case{"QueuePut", [] { return QueuePutAndTake(false); },
             {"Link: Kam bude ukazovat Rear.Next? → N", "Move: Kam se posune Rear? → N"}},
        Case{"QueueTake", [] { return QueuePutAndTake(true); },
             {"Free: Který uzel se uvolní jako další? → Front", "Move: Kam se posune Front? → Rear"}}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.Name); });

// The student's answers: the first one counts, a wrong one is kept, the
// answer can be asked for, and the score and summary count first tries.
TEST(Exercise, CountsRightAnswersAtTheFirstTry) {
    trees::TBSTNode* Root = nullptr;
    trees::TBSTNode* Current = nullptr;
    for (int v : testing_support::kRootWithTwoChildren) trees::InsertValue(Root, Current, v);
    HeapModel model([&](HeapSnapshot& out) { trees::DescribeTree(&Root, &Current, out); });
    model.BeginOperation({});
    trees::FreeByStack.FreeTree(Root);
    Root = Current = nullptr;
    model.EndOperation();
    const auto replay = model.LastDestroy();
    heapview::Exercise exercise(heapview::MakeQuestions(*replay));
    ASSERT_EQ(exercise.Questions().size(), 3u);
    const Question& first = exercise.Questions()[0];
    const Question& second = exercise.Questions()[1];
    const Question& third = exercise.Questions()[2];
    EXPECT_EQ(exercise.At(first.Step), &first);
    EXPECT_EQ(exercise.At(first.Step + 1), nullptr);

    EXPECT_EQ(exercise.Answer(first, first.Answer), heapview::Exercise::Verdict::Correct);
    EXPECT_EQ(exercise.Answer(second, third.Answer), heapview::Exercise::Verdict::Wrong);
    EXPECT_EQ(exercise.Answer(second, second.Answer), heapview::Exercise::Verdict::Wrong);  // the first try counts
    EXPECT_EQ(heapview::ScoreText(exercise), "Napoprvé správně: 1 z 2");
    EXPECT_FALSE(exercise.Done());
    exercise.Show(third);
    EXPECT_EQ(exercise.VerdictOf(third), heapview::Exercise::Verdict::Shown);
    EXPECT_TRUE(exercise.Done());
    EXPECT_EQ(heapview::SummaryText(exercise), "Hotovo: napoprvé správně 1 z 3 otázek.");

    // A wrong answer says which was right, and why.
    heapview::ReplayReader reader(replay);
    const std::string seventy = heapview::ChoiceName(reader, second, second.Answer);
    EXPECT_EQ(seventy.substr(seventy.find(", ")), ", 70");
    const std::string verdict = heapview::VerdictText(reader, second, heapview::Exercise::Verdict::Wrong);
    EXPECT_EQ(verdict.substr(0, verdict.find(". ") + 2), "Ne, správně je " + seventy + ". ");
    EXPECT_NE(verdict.find("Zásobník vydá naposledy vloženou buňku"), std::string::npos) << verdict;
    // The choices: the nodes still there before the step, nil not among them.
    EXPECT_EQ(heapview::Choices(reader.Step(second.Step - 1), second).size(), 2u);
    EXPECT_FALSE(heapview::NilChoosable(second));
}

}  // namespace
