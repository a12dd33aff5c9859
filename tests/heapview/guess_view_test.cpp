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

#include "heapview/answer_button_widget.h"
#include "heapview/picture_widget.h"
#include "heapview/questions.h"
#include "heapview/replay_panel_widget.h"
#include "heapview/view_window.h"
#include "tests/heapview/with_view.h"
#include "tests/support/scripted_values.h"
#include "tests/support/window_driver.h"
#include "trees/free_tree.h"
#include "trees/tree_window.h"

namespace {

using heapview::AnswerButton;
using heapview::Exercise;
using heapview::HeapViewWindow;
using heapview::ReplayPanel;
using testing_support::Activate;
using testing_support::Click;
using testing_support::ClickTimes;
using testing_support::Press;
using testing_support::ScriptedValues;
using testing_support::WithView;

using Tree = WithView<treeview::TForm1>;

AnswerButton* Place(const ReplayPanel* panel, heapview::RecordId id) {
    for (AnswerButton* place : panel->Picture()->ChoicePlaces())
        if (place->Id() == id) return place;
    return nullptr;
}

QString Narration(const ReplayPanel* panel, const char* name) {
    return panel->findChild<QLabel*>(QString(name) + "Narration")->text();
}

QString Verdict(const ReplayPanel* panel, const char* name) {
    return panel->findChild<QLabel*>(QString(name) + "Verdict")->text();
}

// Forward until a question opens; false at the end.
bool ForwardToQuestion(ReplayPanel* panel) {
    while (!panel->Asked()) {
        const std::size_t step = panel->Step();
        panel->Forward();
        if (!panel->Asked() && panel->Step() == step) return false;
    }
    return true;
}

// bstpile's tree of five: 50 at the root, 30 and 70 under it, 20 and 40 under 30.
struct DestroyByStack : Tree {
    DestroyByStack() : Tree(trees::FreeByStack) {
        ClickTimes(form->Button1, 5);
        view->findChild<QToolButton*>("replayGuess")->click();  // in the operation's panel
        Click(form->Button2);  // "Zruš strom"
        panel = view->DestroyPanel();
    }
    ScriptedValues values{50, 30, 70, 20, 40};
    ReplayPanel* panel = nullptr;
};

TEST(Guessing, ADestroyAsksWhichNodeGoesNextAndKeepsBackWhatWouldAnswer) {
    DestroyByStack w;
    ASSERT_NE(w.panel->Shown(), nullptr);
    EXPECT_TRUE(w.panel->Guessing());  // one mode for the whole view
    EXPECT_EQ(w.panel->Step(), 0u);
    auto* lower = w.view->findChild<QStackedWidget*>("heapLower");
    auto* order = w.view->findChild<QLabel*>("heapDestroy");
    EXPECT_FALSE(order->text().contains(QStringLiteral("v pořadí")));
    for (const heapview::HeapBox& box : w.panel->Picture()->Picture().Boxes) EXPECT_GT(box.Number, 0);

    ASSERT_TRUE(ForwardToQuestion(w.panel));
    const heapview::Question question = *w.panel->Asked();
    EXPECT_EQ(question.Kind, heapview::QuestionKind::Free);
    EXPECT_EQ(w.panel->Step() + 1, question.Step);
    EXPECT_EQ(Narration(w.panel, "heapDestroyPicture"), QStringLiteral("Který uzel se uvolní jako další?"));
    EXPECT_EQ(lower->currentIndex(), 1);  // the table and the log held back
    EXPECT_TRUE(w.view->findChild<QLabel*>("heapPointers")->text().contains(QStringLiteral("skryté")));
    // Five nodes, no nil: a node is freed, not nothing.
    std::vector<QString> names;
    for (const AnswerButton* place : w.panel->Picture()->ChoicePlaces()) names.push_back(place->accessibleName());
    EXPECT_EQ(names.size(), 5u);
    EXPECT_NE(std::find(names.begin(), names.end(), QStringLiteral("#1, 50")), names.end());
    // Forward waits for an answer.
    w.panel->Forward();
    EXPECT_EQ(w.panel->Asked(), w.panel->CurrentExercise()->At(question.Step));
    EXPECT_EQ(w.panel->Step() + 1, question.Step);

    // A click on the right node: said so, and the step is shown.
    AnswerButton* right = Place(w.panel, question.Answer);
    ASSERT_NE(right, nullptr);
    QTest::mouseClick(right, Qt::LeftButton);
    EXPECT_EQ(w.panel->Asked(), nullptr);
    EXPECT_EQ(w.panel->Step(), question.Step);
    EXPECT_TRUE(Verdict(w.panel, "heapDestroyPicture").startsWith(QStringLiteral("Správně.")));
    EXPECT_EQ(lower->currentIndex(), 0);
    EXPECT_TRUE(w.panel->Picture()->ChoicePlaces().empty());
    EXPECT_EQ(w.panel->CurrentExercise()->RightFirstTime(), 1);
}

TEST(Guessing, AWrongClickMarksBothAndSaysWhyTheStackGivesItsTop) {
    DestroyByStack w;
    ASSERT_TRUE(ForwardToQuestion(w.panel));
    // Past the root, the stack holds 30 and 70; the right answer is on top.
    w.panel->Answer(w.panel->Asked()->Answer);
    ASSERT_TRUE(ForwardToQuestion(w.panel));
    const heapview::Question question = *w.panel->Asked();
    AnswerButton* wrong = nullptr;
    for (AnswerButton* place : w.panel->Picture()->ChoicePlaces())
        if (place->Id() != question.Answer) wrong = place;
    ASSERT_NE(wrong, nullptr);
    const heapview::RecordId wrongId = wrong->Id();
    QTest::mouseClick(wrong, Qt::LeftButton);

    EXPECT_EQ(w.panel->Step() + 1, question.Step);  // the question's picture stays
    EXPECT_EQ(Place(w.panel, wrongId)->Marked(), AnswerButton::Mark::Wrong);
    EXPECT_EQ(Place(w.panel, question.Answer)->Marked(), AnswerButton::Mark::Right);
    const QString verdict = Verdict(w.panel, "heapDestroyPicture");
    EXPECT_TRUE(verdict.startsWith(QStringLiteral("Ne, správně je #"))) << verdict.toStdString();
    EXPECT_TRUE(verdict.contains(QStringLiteral("Zásobník"))) << verdict.toStdString();
    // A second click counts for nothing; Forward shows the step.
    Place(w.panel, question.Answer)->click();
    EXPECT_EQ(w.panel->CurrentExercise()->VerdictOf(*w.panel->CurrentExercise()->At(question.Step)),
              Exercise::Verdict::Wrong);
    w.panel->Forward();
    EXPECT_EQ(w.panel->Step(), question.Step);
    EXPECT_TRUE(w.panel->findChild<QLabel*>("heapDestroyPictureScore")->text().startsWith(QStringLiteral("Napoprvé")));
}

TEST(Guessing, TheKeyboardAloneAnswersEveryQuestionToTheSummary) {
    DestroyByStack w;
    Activate(w.view);
    w.panel->Picture()->setFocus();
    Press(Qt::Key_Home);
    int asked = 0;
    for (int guard = 0; guard < 200 && w.panel->Step() + 1 < w.panel->Shown()->Size(); ++guard) {
        Press(Qt::Key_Right);
        const heapview::Question* question = w.panel->Asked();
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
        EXPECT_EQ(w.panel->Asked(), nullptr);
    }
    const Exercise* exercise = w.panel->CurrentExercise();
    EXPECT_EQ(asked, static_cast<int>(exercise->Questions().size()));
    EXPECT_EQ(exercise->RightFirstTime(), asked);
    EXPECT_TRUE(Verdict(w.panel, "heapDestroyPicture").contains(QStringLiteral("Hotovo")));
}

// U works where a question leaves the keyboard: on the first place.
TEST(Guessing, ShowGivesTheAnswerAwayAndCountsItNotRight) {
    DestroyByStack w;
    Activate(w.view);
    w.panel->Picture()->setFocus();
    for (int k = 0; k < 10 && !w.panel->Asked(); ++k) Press(Qt::Key_Right);
    ASSERT_NE(w.panel->Asked(), nullptr);
    const heapview::RecordId answer = w.panel->Asked()->Answer;
    ASSERT_NE(dynamic_cast<AnswerButton*>(QApplication::focusWidget()), nullptr);
    Press(Qt::Key_U);
    EXPECT_EQ(Place(w.panel, answer)->Marked(), AnswerButton::Mark::Right);
    EXPECT_TRUE(Verdict(w.panel, "heapDestroyPicture").startsWith(QStringLiteral("Správně je")));
    EXPECT_EQ(w.panel->CurrentExercise()->RightFirstTime(), 0);
    EXPECT_EQ(w.panel->CurrentExercise()->Answered(), 1);
}

// Adding 40 under 30: Current goes from 30 to its right child, which is nil,
// answered on the empty place.
TEST(Guessing, TheEmptyPlaceAnswersNil) {
    Tree w{trees::FreeByRecursion};
    ScriptedValues values{50, 30, 40};
    ClickTimes(w.form->Button1, 2);
    ReplayPanel* panel = w.view->OperationPanel();
    Activate(w.view);
    panel->Picture()->setFocus();
    Press(Qt::Key_H);
    ASSERT_TRUE(panel->Guessing());
    Click(w.form->Button1);
    EXPECT_EQ(panel->Step(), 0u);
    const heapview::Question* question = nullptr;
    while (ForwardToQuestion(panel)) {
        if (panel->Asked()->Answer == heapview::kNilId) {
            question = panel->Asked();
            break;
        }
        panel->ShowAnswer();
        panel->Forward();
    }
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->Kind, heapview::QuestionKind::Move);
    AnswerButton* nil = Place(panel, heapview::kNilId);
    ASSERT_NE(nil, nullptr);
    EXPECT_EQ(nil->accessibleName(), QStringLiteral("nil"));
    const std::size_t step = question->Step;
    QTest::mouseClick(nil, Qt::LeftButton);
    EXPECT_EQ(panel->Step(), step);
    EXPECT_EQ(panel->CurrentExercise()->VerdictOf(*panel->CurrentExercise()->At(step)), Exercise::Verdict::Right);
}

// Turned off, the replay is a film again, with nothing held back.
TEST(Guessing, OffStepsStraightOn) {
    DestroyByStack w;
    ASSERT_TRUE(ForwardToQuestion(w.panel));
    w.view->findChild<QToolButton*>("replayGuess")->click();
    EXPECT_FALSE(w.panel->Guessing());
    EXPECT_EQ(w.panel->Asked(), nullptr);
    EXPECT_EQ(w.view->findChild<QStackedWidget*>("heapLower")->currentIndex(), 0);
    EXPECT_TRUE(w.view->findChild<QLabel*>("heapDestroy")->text().contains(QStringLiteral("v pořadí")));
    const std::size_t step = w.panel->Step();
    w.panel->Forward();
    EXPECT_EQ(w.panel->Step(), step + 1);
}

}  // namespace
