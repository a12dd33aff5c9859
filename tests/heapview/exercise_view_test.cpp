// A whole exercise on real windows, offscreen, driven by the real controls:
// "Zkusit znovu" in the step bar and at the end, the missed questions listed
// as links to their steps, "Kam dál?" answered by its options under the
// question, a count typed into its field, and every question offering the
// answers it counts, never just one.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <string>
#include <vector>

#include "heapview/model/questions.h"
#include "heapview/model/replay_reader.h"
#include "heapview/window/answer_button.h"
#include "heapview/window/answer_row.h"
#include "heapview/window/exercise_end.h"
#include "heapview/window/picture_widget.h"
#include "heapview/window/replay_view.h"
#include "heapview/window/view_window.h"
#include "tests/support/example_trees.h"
#include "tests/support/guessing_driver.h"
#include "tests/support/scripted_values.h"
#include "tests/support/with_view.h"
#include "tests/support/window_driver.h"
#include "trees/free_tree.h"
#include "trees/tree_window.h"

namespace {

using heapview::AnswerButton;
using heapview::Exercise;
using heapview::Question;
using heapview::QuestionKind;
using heapview::ReplayView;
using testing_support::Activate;
using testing_support::Click;
using testing_support::ClickTimes;
using testing_support::ForwardToQuestion;
using testing_support::Press;
using testing_support::ScriptedValues;
using testing_support::WithView;

using Tree = WithView<treeview::TForm1>;

// The name is the suffix after the destroy picture's own, such as Score or Verdict, so this reads
// labels of the destroy view; the tests on an insert look up their heapPicture labels themselves.
// The label must exist, as the pointer is used unchecked.
QString Text(const ReplayView* replayView, const QString& name) {
    return replayView->findChild<QLabel*>("heapDestroyPicture" + name)->text();
}

// The view's parts by their names, which follow its picture's.
heapview::AnswerRow* Row(const ReplayView* replayView) {
    // Built from the picture's name, the lookup serves the operation view and the destroy view
    // alike. The search is for a plain QWidget and the cast checks nothing, so the widget of that
    // name has to be an AnswerRow.
    return static_cast<heapview::AnswerRow*>(
        replayView->findChild<QWidget*>(replayView->Picture()->objectName() + "Answers"));
}
heapview::ExerciseEnd* End(const ReplayView* replayView) {
    return static_cast<heapview::ExerciseEnd*>(replayView->findChild<QWidget*>(replayView->Picture()->objectName() + "End"));
}

// Answers the open question by its real control: a place in the picture, an
// option under the question, or the number typed into its field.
void AnswerBy(ReplayView* replayView, heapview::Choice choice) {
    // A question must be open when this is called. The form of its kind decides what the choice
    // means: the number to type, an index into the row's options, or the id of a place in the
    // picture.
    const Question& question = *replayView->Asked();
    heapview::AnswerRow* row = Row(replayView);
    switch (heapview::FormOf(question.Kind)) {
        case heapview::AnswerForm::Number:
            QTest::keyClicks(row->NumberField(), QString::number(choice));
            QTest::keyClick(row->NumberField(), Qt::Key_Return);
            return;
        case heapview::AnswerForm::Option:
            // In this void helper a failed ASSERT or FAIL returns from the helper alone; the
            // calling test runs on with the question unanswered.
            ASSERT_LT(choice, row->Options().size());
            QTest::mouseClick(row->Options()[choice], Qt::LeftButton);
            return;
        // A place is found by its id, not by its position in the list. Returning right after the
        // click ends the walk over the places before the answer can change them, and keeps a found
        // place from reaching the FAIL below.
        case heapview::AnswerForm::Place:
            for (AnswerButton* place : replayView->Picture()->ChoicePlaces())
                if (place->Id() == choice) {
                    QTest::mouseClick(place, Qt::LeftButton);
                    return;
                }
            FAIL() << "no place for " << choice;
    }
}

// A wrong answer the view offers.
heapview::Choice WrongChoice(const ReplayView* replayView) {
    // Each form has its own way to miss: a right count of 4 gives 5, a right option 0 gives 1 and
    // any other option gives 0, and in the picture the first place whose id differs is taken. The
    // option case relies on at least two options being offered.
    const Question& question = *replayView->Asked();
    if (heapview::FormOf(question.Kind) == heapview::AnswerForm::Number) return question.Answer + 1;
    if (heapview::FormOf(question.Kind) == heapview::AnswerForm::Option) return question.Answer == 0 ? 1 : 0;
    for (const AnswerButton* place : replayView->Picture()->ChoicePlaces())
        if (place->Id() != question.Answer) return place->Id();
    // FAIL returns without a value and so cannot stand in a function that returns one; the failure
    // is recorded and the right answer returned just to finish.
    ADD_FAILURE() << "no wrong place";
    return question.Answer;
}

// bstline's tree of seven, 50 over 30 and 70, over 20, 40, 60 and 80, freed
// with guessing on; its questions include the queue's head and count.
struct SevenFreedByQueue : Tree {
    // The base opens the window first, then the members are set up, then this body runs, so the
    // scripted values are already in place for the seven inserts. Guessing is switched on after
    // the inserts and before the freeing, so that it is the freeing that asks.
    SevenFreedByQueue() : Tree(trees::FreeByQueue) {
        ClickTimes(form->Button1, 7);
        view->findChild<QToolButton*>("replayGuess")->click();
        Click(form->Button2);  // "Zruš strom"
        replayView = view->DestroyView();
        retry = replayView->findChild<QToolButton*>("replayRetry");
    }
    // The order matters: 50 becomes the root, 30 and 70 its children, and the last four the
    // leaves. One value is used up by each click on Button1.
    ScriptedValues values{50, 30, 70, 20, 40, 60, 80};
    ReplayView* replayView = nullptr;
    QToolButton* retry = nullptr;
};

// Three questions are answered right, wrong and right, which makes the score 2 of 3, and their
// steps are noted to compare with the second round.
TEST(ExerciseView, RetryInTheBarAsksTheSameQuestionsFromTheStartWithTheScoreReset) {
    SevenFreedByQueue w;
    EXPECT_FALSE(w.retry->isVisible()) << "nothing to try again yet";
    std::vector<std::size_t> steps;
    for (int k = 0; k < 3 && ForwardToQuestion(w.replayView); ++k) {
        EXPECT_FALSE(w.retry->isVisible()) << "while a question is open, Ukaž takes its room";
        steps.push_back(w.replayView->Asked()->Step);
        AnswerBy(w.replayView, k == 1 ? WrongChoice(w.replayView) : w.replayView->Asked()->Answer);
        // A right answer closes the question and shows its step, so Asked is null by then; going
        // forward again would skip a step. A question still there after a wrong answer has to be
        // left by hand.
        if (w.replayView->Asked()) w.replayView->Forward();
    }
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(Text(w.replayView, "Score"), QStringLiteral("Napoprvé správně: 2 z 3"));
    ASSERT_TRUE(w.retry->isVisible());

    QTest::mouseClick(w.retry, Qt::LeftButton);
    EXPECT_EQ(w.replayView->Step(), 0u);
    EXPECT_EQ(w.replayView->Asked(), nullptr);
    EXPECT_TRUE(w.replayView->Guessing());
    EXPECT_EQ(Text(w.replayView, "Score"), QStringLiteral("Napoprvé správně: 0 z 0"));
    EXPECT_TRUE(Text(w.replayView, "Verdict").isEmpty());
    // The second round is compared by step, for the three questions noted. Showing the answer is
    // enough to get past each one, since the score was checked before.
    for (const std::size_t step : steps) {
        ASSERT_TRUE(ForwardToQuestion(w.replayView));
        EXPECT_EQ(w.replayView->Asked()->Step, step);
        w.replayView->ShowAnswer();
        w.replayView->Forward();
    }
}

TEST(ExerciseView, TheEndListsTheMissedQuestionsEachALinkToItsStepAndTriesAgain) {
    SevenFreedByQueue w;
    // The first answered wrongly, the third shown, the others right.
    std::vector<const Question*> missed;
    for (int k = 0; ForwardToQuestion(w.replayView); ++k) {
        const Question* question = w.replayView->Asked();
        // The pointers are used after the loop, for their steps, so they rely on the exercise
        // keeping its questions where they are while it is answered.
        if (k == 0 || k == 2) missed.push_back(question);
        if (k == 2)
            QTest::mouseClick(w.replayView->findChild<QToolButton*>("replayShowAnswer"), Qt::LeftButton);
        else
            AnswerBy(w.replayView, k == 0 ? WrongChoice(w.replayView) : question->Answer);
        // Checked after each answer and before moving on: the end has to stay hidden while a
        // question is left and appear with the last answer, not one step later.
        EXPECT_EQ(End(w.replayView)->isVisible(), w.replayView->CurrentExercise()->Done());
        if (w.replayView->Asked()) w.replayView->Forward();
    }
    ASSERT_EQ(missed.size(), 2u);
    heapview::ExerciseEnd* end = End(w.replayView);
    ASSERT_TRUE(end->isVisible());
    EXPECT_EQ(end->findChild<QLabel*>("heapDestroyPictureEndHeading")->text(), QStringLiteral("Napoprvé nevyšlo:"));
    ASSERT_EQ(end->Links().size(), 2u);
    for (std::size_t k = 0; k < missed.size(); ++k) {
        QToolButton* link = end->Links()[k];
        // Steps count from 0 in the code and from 1 in the texts: a question at step 4 is linked
        // as "krok 5".
        const QString step = QString::number(missed[k]->Step + 1);
        EXPECT_EQ(link->text(), QStringLiteral("krok ") + step);
        EXPECT_TRUE(link->accessibleName().startsWith(QStringLiteral("Krok ") + step + ": "));
        QTest::mouseClick(link, Qt::LeftButton);
        EXPECT_EQ(w.replayView->Step(), missed[k]->Step);
        const QString verdict = Text(w.replayView, "Verdict");
        EXPECT_TRUE(verdict.startsWith(QStringLiteral("Krok ") + step + ": ")) << verdict.toStdString();
        // Here k counts the missed questions, not all of them: 0 is the one answered wrongly, 1
        // the third question, whose answer was shown without a try.
        EXPECT_TRUE(verdict.contains(k == 0 ? QStringLiteral("Napoprvé ") : QStringLiteral("Ukázáno")));
        EXPECT_TRUE(verdict.contains(QStringLiteral("správně je"))) << verdict.toStdString();
        EXPECT_TRUE(end->isVisible()) << "the list stays for the next link";
    }

    QTest::mouseClick(end->RetryButton(), Qt::LeftButton);
    EXPECT_EQ(w.replayView->Step(), 0u);
    EXPECT_FALSE(end->isVisible());
    EXPECT_EQ(w.replayView->CurrentExercise()->Answered(), 0);
    ASSERT_TRUE(ForwardToQuestion(w.replayView));
    // Addresses are compared, not contents: trying again goes through the same question objects
    // instead of making new ones.
    EXPECT_EQ(w.replayView->Asked(), &w.replayView->CurrentExercise()->Questions().front());
}

// Every question of thirty-one nodes missed: the row shows the links it has
// room for, in order, and counts the rest, and the view keeps its width.
TEST(ExerciseView, ALongListOfMissedShowsWhatItsRowHoldsAndCountsTheRest) {
    Tree w{trees::FreeByQueue};
    ScriptedValues values{std::vector<int>(testing_support::kThirtyOneNodes)};
    ClickTimes(w.form->Button1, 31);
    w.view->findChild<QToolButton*>("replayGuess")->click();
    Click(w.form->Button2);
    ReplayView* replayView = w.view->DestroyView();
    const int width = w.view->width();
    // A shown answer counts as missed, so the list of the missed equals the list of all questions,
    // and the links below can be checked against the questions by the same index.
    while (ForwardToQuestion(replayView)) {
        replayView->ShowAnswer();
        replayView->Forward();
    }
    // Lets the pending layout work finish, as the width and the geometries below are read from the
    // laid out widgets.
    QApplication::processEvents();
    EXPECT_EQ(w.view->width(), width);
    heapview::ExerciseEnd* end = End(replayView);
    ASSERT_TRUE(end->isVisible());
    const std::vector<Question>& questions = replayView->CurrentExercise()->Questions();
    std::size_t inSight = 0;
    for (const QToolButton* link : end->Links()) {
        // Counting stops at the first hidden link, and the loop after this one checks that no
        // later link is visible, so the links in sight are an unbroken run from the start.
        if (!link->isVisible()) break;
        EXPECT_EQ(link->text(), QStringLiteral("krok %1").arg(questions[inSight].Step + 1));
        EXPECT_TRUE(end->rect().contains(link->geometry()));
        ++inSight;
    }
    for (std::size_t k = inSight; k < end->Links().size(); ++k) EXPECT_FALSE(end->Links()[k]->isVisible());
    EXPECT_GE(inSight, 3u);
    // Without a remainder there would be nothing for the label to count. With 30 questions and 5
    // links in sight it would read "a dalších 25".
    ASSERT_LT(inSight, questions.size());
    const auto* more = end->findChild<QLabel*>("heapDestroyPictureEndMore");
    EXPECT_EQ(more->text(), QStringLiteral("a dalších %1").arg(questions.size() - inSight));
    EXPECT_TRUE(end->rect().contains(more->geometry()));
    EXPECT_TRUE(end->rect().contains(end->RetryButton()->geometry()));
}

// Adding 40 to 50 over 30: at 50 the insert goes left, at 30 right, and at nil 40 goes here.
TEST(ExerciseView, AnInsertAsksKamDalAnsweredByItsOptionsByTheKeyboardAlone) {
    Tree w{trees::FreeByRecursion};
    ScriptedValues values{50, 30, 40};
    ClickTimes(w.form->Button1, 2);
    ReplayView* replayView = w.view->OperationView();
    Activate(w.view);
    replayView->Picture()->setFocus();
    // The key switches guessing on once 50 and 30 are in, so that the insert of 40 is the one that
    // asks. The picture has to hold the focus for the replay's keys to reach it.
    Press(Qt::Key_H);
    Click(w.form->Button1);
    const std::vector<QString> ways{QStringLiteral("doleva"), QStringLiteral("doprava"), QStringLiteral("sem")};
    std::vector<std::size_t> answers;
    // The guard bounds the loop should the Right key ever stop moving the replay; otherwise it
    // ends at the last step.
    for (int guard = 0; guard < 20 && replayView->Step() + 1 < replayView->Shown()->Size(); ++guard) {
        Press(Qt::Key_Right);
        const Question* question = replayView->Asked();
        if (!question || question->Kind != QuestionKind::Decision) {
            if (question) replayView->ShowAnswer();
            continue;
        }
        EXPECT_EQ(replayView->findChild<QLabel*>("heapPictureNarration")->text(), QStringLiteral("Kam dál?"));
        EXPECT_TRUE(replayView->Picture()->ChoicePlaces().empty()) << "answered under the question, not in the picture";
        heapview::AnswerRow* row = Row(replayView);
        ASSERT_TRUE(row->isVisible());
        std::vector<QString> names;
        for (const AnswerButton* option : row->Options()) names.push_back(option->accessibleName());
        EXPECT_EQ(names, ways);
        // The keyboard is on the first option; the arrows walk to the right one.
        answers.push_back(question->Answer);
        // While the question is open, Right moves among the options instead of the steps, so the
        // answer's index is the number of presses: none for doleva, one for doprava, two for sem.
        for (std::size_t k = 0; k < question->Answer; ++k) Press(Qt::Key_Right);
        Press(Qt::Key_Return);
        EXPECT_EQ(replayView->Asked(), nullptr) << "answered rightly, the step is shown";
    }
    EXPECT_EQ(answers, (std::vector<std::size_t>{0, 1, 2}));
    // The three decisions were answered rightly; the one other question on the way was shown,
    // which counts as answered but not as right.
    EXPECT_EQ(replayView->CurrentExercise()->RightFirstTime(), replayView->CurrentExercise()->Answered() - 1);
}

// A wrong way: both marked, and the verdict names the rule.
TEST(ExerciseView, AWrongWayIsMarkedAndTheVerdictSaysWhy) {
    Tree w{trees::FreeByRecursion};
    ScriptedValues values{50, 40};
    Click(w.form->Button1);
    ReplayView* replayView = w.view->OperationView();
    w.view->findChild<QToolButton*>("replayGuess")->click();
    Click(w.form->Button1);
    ASSERT_TRUE(ForwardToQuestion(replayView));
    ASSERT_EQ(replayView->Asked()->Kind, QuestionKind::Decision);
    // The list is copied before the click, so the marks are read from the very buttons that were
    // offered.
    const std::vector<AnswerButton*> options = Row(replayView)->Options();
    QTest::mouseClick(options[1], Qt::LeftButton);  // doprava, where 40 < 50 goes left
    EXPECT_EQ(options[1]->Marked(), AnswerButton::Mark::Wrong);
    EXPECT_EQ(options[0]->Marked(), AnswerButton::Mark::Correct);
    // The third option was neither chosen nor right, so it goes away and the two marked ones stay.
    EXPECT_FALSE(options[2]->isVisible());
    const QString verdict = replayView->findChild<QLabel*>("heapPictureVerdict")->text();
    EXPECT_TRUE(verdict.startsWith(QStringLiteral("Ne, správně je doleva. 40 < 50: menší hodnoty jsou vlevo")))
        << verdict.toStdString();
}

TEST(ExerciseView, ACountIsTypedAndWhatIsNoNumberIsRefusedWithoutLosingIt) {
    SevenFreedByQueue w;
    Activate(w.view);
    w.replayView->Picture()->setFocus();
    // The order of the conditions matters: Asked may be read only once a question has been found.
    // The loop also ends when the replay runs out, which the ASSERT after it tells apart.
    while (ForwardToQuestion(w.replayView) && w.replayView->Asked()->Kind != QuestionKind::WorkCount) {
        w.replayView->ShowAnswer();
        w.replayView->Forward();
    }
    ASSERT_NE(w.replayView->Asked(), nullptr);
    EXPECT_EQ(w.replayView->findChild<QLabel*>("heapDestroyPictureNarration")->text(),
              QStringLiteral("Kolik buněk je teď ve frontě?"));
    QLineEdit* field = Row(w.replayView)->NumberField();
    ASSERT_TRUE(field->isVisible());
    EXPECT_TRUE(field->text().isEmpty()) << "no number offered";
    // The replay's keys (P, U, H) are letters in the field, not commands.
    field->setFocus();
    QTest::keyClicks(field, QStringLiteral("pet u"));
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_TRUE(w.replayView->Guessing());
    ASSERT_NE(w.replayView->Asked(), nullptr);
    // Text that is no number is not taken as a try: the question stays open, and the first answer
    // is still to be given.
    EXPECT_EQ(w.replayView->CurrentExercise()->VerdictOf(*w.replayView->Asked()), Exercise::Verdict::Open);
    EXPECT_EQ(field->text(), QStringLiteral("pet u"));
    EXPECT_TRUE(Text(w.replayView, "Verdict").startsWith(QStringLiteral("„pet u“ není počet")));

    // The refused text stays in the field, so without clearing it the 4 would be added to the end
    // of it.
    field->clear();
    QTest::keyClicks(field, QStringLiteral("4"));
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(w.replayView->Asked(), nullptr);
    EXPECT_TRUE(Text(w.replayView, "Verdict").startsWith(QStringLiteral("Správně. S každým vložením buňka přibude")));
}

// What the view offers is what the question counts as its answers, two at least.
TEST(ExerciseView, EveryQuestionOffersAtLeastTwoAnswersAsItCountsThem) {
    SevenFreedByQueue w;
    int asked = 0;
    while (ForwardToQuestion(w.replayView)) {
        const Question& question = *w.replayView->Asked();
        ++asked;
        // A question is answered either in the picture or by options, so the sum also catches
        // places or options that the other form left behind.
        const std::size_t offered = w.replayView->Picture()->ChoicePlaces().size() + Row(w.replayView)->Options().size();
        // The question asks about the step to come, so its answers are counted on the picture one
        // step before. A question therefore has to stand at step 1 or later.
        const std::size_t counted =
            heapview::AnswersOffered(heapview::ViewOf(w.replayView->SharedReplay(), question.Step - 1), question);
        if (heapview::FormOf(question.Kind) == heapview::AnswerForm::Number) {
            EXPECT_TRUE(Row(w.replayView)->NumberField()->isVisible());
        } else {
            EXPECT_EQ(offered, counted) << "question " << asked;
        }
        EXPECT_GE(counted, 2u);
        w.replayView->ShowAnswer();
        w.replayView->Forward();
    }
    // Keeps the test from passing on a replay that asked little or nothing, where the loop would
    // have checked next to nothing.
    EXPECT_GT(asked, 5);
}

}  // namespace
