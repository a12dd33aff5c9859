// A student's exercise on a real replay (bstpile freeing seven nodes): trying
// again asks the same questions in the same order with nothing answered; the
// questions missed at the first try, wrong or shown, are listed in order;
// and each question keeps its first answer and the right one.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "heapview/model/exercise.h"
#include "heapview/model/question_texts.h"
#include "heapview/model/stepper.h"
#include "tests/support/example_trees.h"
#include "trees/free_comparison.h"
#include "trees/free_tree.h"

namespace {

using heapview::Exercise;
using heapview::Question;
using heapview::Stepper;

std::shared_ptr<const heapview::Replay> SevenNodesFreedByStack() {
    trees::TBSTNode* Root = testing_support::GrowTree(std::vector<int>{50, 30, 70, 20, 40, 60, 80});
    trees::TBSTNode* Current = Root;
    return trees::RecordDestroy(trees::FreeByStack, Root, Current);
}

// A wrong choice for the question: another place, option or number.
heapview::Choice WrongFor(const Question& question) { return question.Answer + 1; }

// Forward until a question opens; false at the end.
bool ForwardToQuestion(Stepper& stepper) {
    while (!stepper.Asked())
        if (!stepper.Forward()) return false;
    return true;
}

struct Asked {
    std::size_t Step;
    heapview::QuestionKind Kind;
    heapview::Choice Answer;
    friend bool operator==(const Asked&, const Asked&) = default;
};

// Answers every question as `answer` says, wrongly, shown or rightly; returns what was asked.
std::vector<Asked> AnswerAll(Stepper& stepper, const std::function<int(std::size_t k)>& answer) {
    std::vector<Asked> asked;
    while (ForwardToQuestion(stepper)) {
        const Question& question = *stepper.Asked();
        asked.push_back({question.Step, question.Kind, question.Answer});
        switch (answer(asked.size() - 1)) {
            case 0: stepper.Answer(WrongFor(question)); break;
            case 1: stepper.ShowAnswer(); break;
            default: stepper.Answer(question.Answer); break;
        }
        stepper.Forward();
    }
    return asked;
}

TEST(Exercise, TryingAgainAsksTheSameQuestionsFromTheStartWithTheScoreReset) {
    Stepper stepper;
    stepper.SetGuessing(true);
    stepper.Show(SevenNodesFreedByStack(), 0);
    // The first wrong, the second shown, the rest right.
    const std::vector<Asked> first = AnswerAll(stepper, [](std::size_t k) { return k < 2 ? static_cast<int>(k) : 2; });
    ASSERT_GE(first.size(), 4u);
    const Exercise& exercise = *stepper.CurrentExercise();
    EXPECT_TRUE(exercise.Done());
    EXPECT_EQ(exercise.RightFirstTime(), static_cast<int>(first.size()) - 2);
    EXPECT_TRUE(stepper.AtEnd());

    stepper.Retry();
    EXPECT_EQ(stepper.Step(), 0u);
    EXPECT_EQ(stepper.Asked(), nullptr);
    EXPECT_EQ(exercise.Answered(), 0);
    EXPECT_EQ(exercise.RightFirstTime(), 0);
    EXPECT_TRUE(exercise.Missed().empty());
    EXPECT_EQ(heapview::ScoreText(exercise), "Napoprvé správně: 0 z 0");
    for (const Question& question : exercise.Questions()) {
        EXPECT_EQ(exercise.VerdictOf(question), Exercise::Verdict::Open);
        EXPECT_FALSE(exercise.FirstAnswer(question));
    }
    // Answered rightly this time, every one counts: the first try of the
    // second round is what counts now.
    EXPECT_EQ(AnswerAll(stepper, [](std::size_t) { return 2; }), first);
    EXPECT_EQ(exercise.RightFirstTime(), static_cast<int>(first.size()));
}

TEST(Exercise, KeepsEachFirstAnswerAndListsTheMissedInOrder) {
    Stepper stepper;
    stepper.SetGuessing(true);
    stepper.Show(SevenNodesFreedByStack(), 0);
    // Right, wrong, right, shown, then a wrong one put right at the second try.
    const auto pattern = [](std::size_t k) { return k == 1 || k == 4 ? 0 : k == 3 ? 1 : 2; };
    std::vector<heapview::Choice> given;
    while (ForwardToQuestion(stepper)) {
        const Question& question = *stepper.Asked();
        const std::size_t k = given.size();
        const int how = pattern(k);
        given.push_back(how == 0 ? WrongFor(question) : question.Answer);
        if (how == 1)
            stepper.ShowAnswer();
        else
            stepper.Answer(given.back());
        if (k == 4) {
            EXPECT_EQ(stepper.Answer(question.Answer), Exercise::Verdict::Open);  // closed already
        }
        stepper.Forward();
    }
    const Exercise& exercise = *stepper.CurrentExercise();
    ASSERT_GE(exercise.Questions().size(), 5u);
    std::vector<const Question*> expected;
    for (std::size_t k = 0; k < exercise.Questions().size(); ++k) {
        const Question& question = exercise.Questions()[k];
        SCOPED_TRACE(k);
        EXPECT_EQ(exercise.RightAtFirst(question), pattern(k) == 2);
        if (pattern(k) == 1) {
            EXPECT_FALSE(exercise.FirstAnswer(question));  // shown before any answer
        } else {
            EXPECT_EQ(exercise.FirstAnswer(question), given[k]);
        }
        if (pattern(k) != 2) expected.push_back(&question);
    }
    EXPECT_EQ(exercise.Missed(), expected);
    EXPECT_EQ(heapview::MissedHeading(exercise), "Napoprvé nevyšlo:");
}

}  // namespace
