// Guessing ("Hádej") on real windows, offscreen: the replay stops before each
// question, offers the records that can answer it as named places in the
// picture, and checks a click, a click on the empty place or the keyboard
// alone; meanwhile nothing else in the view gives the answer away.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <string>
#include <vector>

#include "heapview/model/questions.h"
#include "heapview/window/answer_button.h"
#include "heapview/window/picture_widget.h"
#include "heapview/window/replay_view.h"
#include "heapview/window/view_window.h"
#include "tests/support/with_view.h"
#include "tests/support/scripted_values.h"
#include "tests/support/window_driver.h"
#include "trees/free_tree.h"
#include "trees/tree_window.h"

namespace {

using heapview::AnswerButton;
using heapview::Exercise;
using heapview::HeapViewWindow;
using heapview::ReplayView;
using testing_support::Activate;
using testing_support::Click;
using testing_support::ClickTimes;
using testing_support::Press;
using testing_support::ScriptedValues;
using testing_support::WithView;

using Tree = WithView<treeview::TForm1>;

AnswerButton* Place(const ReplayView* replayView, heapview::RecordId id) {
    for (AnswerButton* place : replayView->Picture()->ChoicePlaces())
        if (place->Id() == id) return place;
    return nullptr;
}

QString Narration(const ReplayView* replayView, const char* name) {
    return replayView->findChild<QLabel*>(QString(name) + "Narration")->text();
}

QString Verdict(const ReplayView* replayView, const char* name) {
    return replayView->findChild<QLabel*>(QString(name) + "Verdict")->text();
}

// Forward until a question opens; false at the end.
bool ForwardToQuestion(ReplayView* replayView) {
    while (!replayView->Asked()) {
        const std::size_t step = replayView->Step();
        replayView->Forward();
        if (!replayView->Asked() && replayView->Step() == step) return false;
    }
    return true;
}

// bstpile's tree of five: 50 at the root, 30 and 70 under it, 20 and 40 under 30.
struct DestroyByStack : Tree {
    DestroyByStack() : Tree(trees::FreeByStack) {
        ClickTimes(form->Button1, 5);
        view->findChild<QToolButton*>("replayGuess")->click();  // in the operation's replay view
        Click(form->Button2);  // "Zruš strom"
        replayView = view->DestroyView();
    }
    ScriptedValues values{50, 30, 70, 20, 40};
    ReplayView* replayView = nullptr;
};

TEST(Guessing, ADestroyAsksWhichNodeGoesNextAndKeepsBackWhatWouldAnswer) {
    DestroyByStack w;
    ASSERT_NE(w.replayView->Shown(), nullptr);
    EXPECT_TRUE(w.replayView->Guessing());  // one mode for the whole view
    EXPECT_EQ(w.replayView->Step(), 0u);
    auto* lower = w.view->findChild<QStackedWidget*>("heapLower");
    auto* order = w.view->findChild<QLabel*>("heapDestroy");
    EXPECT_FALSE(order->text().contains(QStringLiteral("v pořadí")));
    for (const heapview::HeapBox& box : w.replayView->Picture()->Picture().Boxes) EXPECT_GT(box.Number, 0);

    ASSERT_TRUE(ForwardToQuestion(w.replayView));
    const heapview::Question question = *w.replayView->Asked();
    EXPECT_EQ(question.Kind, heapview::QuestionKind::Free);
    EXPECT_EQ(w.replayView->Step() + 1, question.Step);
    EXPECT_EQ(Narration(w.replayView, "heapDestroyPicture"), QStringLiteral("Který uzel se uvolní jako další?"));
    EXPECT_EQ(lower->currentIndex(), 1);  // the table and the log held back
    EXPECT_TRUE(w.view->findChild<QLabel*>("heapPointers")->text().contains(QStringLiteral("skryté")));
    // Five nodes, no nil: a node is freed, not nothing.
    std::vector<QString> names;
    for (const AnswerButton* place : w.replayView->Picture()->ChoicePlaces()) names.push_back(place->accessibleName());
    EXPECT_EQ(names.size(), 5u);
    EXPECT_NE(std::find(names.begin(), names.end(), QStringLiteral("#1, 50")), names.end());
    // Forward waits for an answer.
    w.replayView->Forward();
    EXPECT_EQ(w.replayView->Asked(), w.replayView->CurrentExercise()->At(question.Step));
    EXPECT_EQ(w.replayView->Step() + 1, question.Step);

    // A click on the right node: said so, and the step is shown.
    AnswerButton* right = Place(w.replayView, question.Answer);
    ASSERT_NE(right, nullptr);
    QTest::mouseClick(right, Qt::LeftButton);
    EXPECT_EQ(w.replayView->Asked(), nullptr);
    EXPECT_EQ(w.replayView->Step(), question.Step);
    EXPECT_TRUE(Verdict(w.replayView, "heapDestroyPicture").startsWith(QStringLiteral("Správně.")));
    EXPECT_EQ(lower->currentIndex(), 0);
    EXPECT_TRUE(w.replayView->Picture()->ChoicePlaces().empty());
    EXPECT_EQ(w.replayView->CurrentExercise()->RightFirstTime(), 1);
}

TEST(Guessing, AWrongClickMarksBothAndSaysWhyTheStackGivesItsTop) {
    DestroyByStack w;
    ASSERT_TRUE(ForwardToQuestion(w.replayView));
    // Past the root, the stack holds 30 and 70; the right answer is on top.
    w.replayView->Answer(w.replayView->Asked()->Answer);
    ASSERT_TRUE(ForwardToQuestion(w.replayView));
    const heapview::Question question = *w.replayView->Asked();
    AnswerButton* wrong = nullptr;
    for (AnswerButton* place : w.replayView->Picture()->ChoicePlaces())
        if (place->Id() != question.Answer) wrong = place;
    ASSERT_NE(wrong, nullptr);
    const heapview::RecordId wrongId = wrong->Id();
    QTest::mouseClick(wrong, Qt::LeftButton);

    EXPECT_EQ(w.replayView->Step() + 1, question.Step);  // the question's picture stays
    EXPECT_EQ(Place(w.replayView, wrongId)->Marked(), AnswerButton::Mark::Wrong);
    EXPECT_EQ(Place(w.replayView, question.Answer)->Marked(), AnswerButton::Mark::Correct);
    const QString verdict = Verdict(w.replayView, "heapDestroyPicture");
    EXPECT_TRUE(verdict.startsWith(QStringLiteral("Ne, správně je #"))) << verdict.toStdString();
    EXPECT_TRUE(verdict.contains(QStringLiteral("Zásobník"))) << verdict.toStdString();
    // A second click counts for nothing; Forward shows the step.
    Place(w.replayView, question.Answer)->click();
    EXPECT_EQ(w.replayView->CurrentExercise()->VerdictOf(*w.replayView->CurrentExercise()->At(question.Step)),
              Exercise::Verdict::Wrong);
    w.replayView->Forward();
    EXPECT_EQ(w.replayView->Step(), question.Step);
    EXPECT_TRUE(w.replayView->findChild<QLabel*>("heapDestroyPictureScore")->text().startsWith(QStringLiteral("Napoprvé")));
}

// Whether the place lies whole within the part of the picture in sight.
bool InSight(const ReplayView* replayView, const AnswerButton* place) {
    const QWidget* port = replayView->Picture()->viewport();
    const QRect shown(place->mapTo(port, QPoint()), place->size());
    return port->rect().contains(shown);
}

// Zoomed in far past what the view holds, every question keeps the head of
// the stack in sight, and every wrong answer the right one, though the
// verdict's lines take room from the picture.
TEST(Guessing, ZoomedInTheStackTopAndThenTheRightAnswerStayInSight) {
    Tree w(trees::FreeByStack);
    ScriptedValues values{50, 30, 70, 20, 40, 60, 80, 10, 25, 35, 45, 55, 65, 75, 90};
    ClickTimes(w.form->Button1, 15);
    w.view->findChild<QToolButton*>("replayGuess")->click();
    Click(w.form->Button2);
    ReplayView* replayView = w.view->DestroyView();
    for (int k = 0; k < 4; ++k) replayView->Picture()->ZoomIn();
    const QSize port = replayView->Picture()->viewport()->size();
    const heapview::HeapPicture& picture = replayView->Picture()->Picture();
    ASSERT_GT(picture.Width * replayView->Picture()->Scale(), port.width()) << "the picture must scroll";
    int asked = 0;
    while (ForwardToQuestion(replayView)) {
        const heapview::Question question = *replayView->Asked();
        ++asked;
        const heapview::HeapPicture& now = replayView->Picture()->Picture();
        for (const heapview::HeapBox& box : now.Boxes)
            if (box.Kind == heapview::BoxKind::Work && !box.Freed && box.Index == 0) {
                const QPointF corner = replayView->Picture()->ViewportPoint(QPointF(box.Rect.X, box.Rect.Y));
                EXPECT_TRUE(replayView->Picture()->viewport()->rect().contains(corner.toPoint()))
                    << "the stack's top is out of sight at step " << replayView->Step();
            }
        AnswerButton* wrong = nullptr;
        for (AnswerButton* place : replayView->Picture()->ChoicePlaces())
            if (place->Id() != question.Answer && place->Id() != heapview::kNilId) wrong = place;
        if (!wrong) {
            replayView->Answer(question.Answer);
            continue;
        }
        QTest::mouseClick(wrong, Qt::LeftButton);
        AnswerButton* right = Place(replayView, question.Answer);
        ASSERT_NE(right, nullptr);
        EXPECT_TRUE(InSight(replayView, right)) << "the right answer is out of sight at question " << asked;
        replayView->Forward();
    }
    EXPECT_GT(asked, 10);
}

TEST(Guessing, TheKeyboardAloneAnswersEveryQuestionToTheSummary) {
    DestroyByStack w;
    Activate(w.view);
    w.replayView->Picture()->setFocus();
    Press(Qt::Key_Home);
    int asked = 0;
    for (int guard = 0; guard < 200 && w.replayView->Step() + 1 < w.replayView->Shown()->Size(); ++guard) {
        Press(Qt::Key_Right);
        const heapview::Question* question = w.replayView->Asked();
        if (!question) continue;
        ++asked;
        // The keyboard is on the first place; arrows walk to the right one.
        AnswerButton* focused = dynamic_cast<AnswerButton*>(QApplication::focusWidget());
        ASSERT_NE(focused, nullptr);
        for (int k = 0; k < 10 && focused->Id() != question->Answer; ++k) {
            Press(Qt::Key_Right);
            focused = dynamic_cast<AnswerButton*>(QApplication::focusWidget());
            ASSERT_NE(focused, nullptr);
        }
        Press(Qt::Key_Return);
        EXPECT_EQ(w.replayView->Asked(), nullptr);
    }
    const Exercise* exercise = w.replayView->CurrentExercise();
    EXPECT_EQ(asked, static_cast<int>(exercise->Questions().size()));
    EXPECT_EQ(exercise->RightFirstTime(), asked);
    EXPECT_TRUE(Verdict(w.replayView, "heapDestroyPicture").contains(QStringLiteral("Hotovo")));
}

// U works where a question leaves the keyboard: on the first place.
TEST(Guessing, ShowGivesTheAnswerAwayAndCountsItNotRight) {
    DestroyByStack w;
    Activate(w.view);
    w.replayView->Picture()->setFocus();
    for (int k = 0; k < 10 && !w.replayView->Asked(); ++k) Press(Qt::Key_Right);
    ASSERT_NE(w.replayView->Asked(), nullptr);
    const heapview::RecordId answer = w.replayView->Asked()->Answer;
    ASSERT_NE(dynamic_cast<AnswerButton*>(QApplication::focusWidget()), nullptr);
    Press(Qt::Key_U);
    EXPECT_EQ(Place(w.replayView, answer)->Marked(), AnswerButton::Mark::Correct);
    EXPECT_TRUE(Verdict(w.replayView, "heapDestroyPicture").startsWith(QStringLiteral("Správně je")));
    EXPECT_EQ(w.replayView->CurrentExercise()->RightFirstTime(), 0);
    EXPECT_EQ(w.replayView->CurrentExercise()->Answered(), 1);
}

// Freeing 50, 30 and 40 by a stack: the last cell taken, Top goes on to
// nil, answered on the empty place. (Adding a value, the tree decides "Kam
// dál?" instead of asking where Current moves.)
TEST(Guessing, TheEmptyPlaceAnswersNil) {
    Tree w{trees::FreeByStack};
    ScriptedValues values{50, 30, 40};
    ClickTimes(w.form->Button1, 3);
    Activate(w.view);
    w.view->OperationView()->Picture()->setFocus();
    Press(Qt::Key_H);
    ASSERT_TRUE(w.view->OperationView()->Guessing());
    Click(w.form->Button2);
    ReplayView* replayView = w.view->DestroyView();
    EXPECT_EQ(replayView->Step(), 0u);
    const heapview::Question* question = nullptr;
    while (ForwardToQuestion(replayView)) {
        if (replayView->Asked()->Answer == heapview::kNilId) {
            question = replayView->Asked();
            break;
        }
        replayView->ShowAnswer();
        replayView->Forward();
    }
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->Kind, heapview::QuestionKind::Move);
    AnswerButton* nil = Place(replayView, heapview::kNilId);
    ASSERT_NE(nil, nullptr);
    EXPECT_EQ(nil->accessibleName(), QStringLiteral("nil"));
    const std::size_t step = question->Step;
    QTest::mouseClick(nil, Qt::LeftButton);
    EXPECT_EQ(replayView->Step(), step);
    EXPECT_EQ(replayView->CurrentExercise()->VerdictOf(*replayView->CurrentExercise()->At(step)), Exercise::Verdict::Correct);
}

// Turned off, the replay is a film again, with nothing held back.
TEST(Guessing, OffStepsStraightOn) {
    DestroyByStack w;
    ASSERT_TRUE(ForwardToQuestion(w.replayView));
    w.view->findChild<QToolButton*>("replayGuess")->click();
    EXPECT_FALSE(w.replayView->Guessing());
    EXPECT_EQ(w.replayView->Asked(), nullptr);
    EXPECT_EQ(w.view->findChild<QStackedWidget*>("heapLower")->currentIndex(), 0);
    EXPECT_TRUE(w.view->findChild<QLabel*>("heapDestroy")->text().contains(QStringLiteral("v pořadí")));
    const std::size_t step = w.replayView->Step();
    w.replayView->Forward();
    EXPECT_EQ(w.replayView->Step(), step + 1);
}

}  // namespace
