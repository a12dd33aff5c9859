// The heap view's replay on real windows: the bar and its keys step through
// the last operation, a destroy turns the view to what was freed, pictures fit
// and zoom, the records table keeps its place, and a hidden view records
// nothing. What a screen reader reads is checked through Qt's accessibility.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <string>
#include <vector>

#include "frame/step_trace.h"
#include "heapview/model/step_texts.h"
#include "heapview/window/code_listing.h"
#include "heapview/window/picture_widget.h"
#include "heapview/window/replay_view.h"
#include "heapview/window/screen_placement.h"
#include "heapview/window/view_window.h"
#include "lists/duolist_window.h"
#include "lists/sortlist_window.h"
#include "tests/support/with_view.h"
#include "tests/support/heap_view_reader.h"
#include "tests/support/scripted_values.h"
#include "tests/support/window_driver.h"
#include "trees/free_tree.h"
#include "trees/tree_window.h"
#include "viewer/heap_view.h"

namespace {

using heapview::HeapViewWindow;
using heapview::ReplayView;
using testing_support::Click;
using testing_support::ClickTimes;
using testing_support::PressF2;
using testing_support::ScriptedValues;
using testing_support::WithView;

QString Spoken(QWidget* widget, QAccessible::Text text = QAccessible::Name) {
    return QAccessible::queryAccessibleInterface(widget)->text(text);
}

template <class T>
T* Part(const ReplayView* replayView, const char* name) {
    return replayView->findChild<T*>(name);
}

TEST(ReplayView, TheBarAndItsKeysStepThroughTheLastOperation) {
    WithView<sortlist::TForm1> w;
    ScriptedValues values{10, 81, 27};
    ClickTimes(w.form->Button1, 3);
    ReplayView* replayView = w.view->OperationView();
    const std::shared_ptr<const heapview::Replay> replay = replayView->SharedReplay();
    ASSERT_NE(replay, nullptr);
    EXPECT_EQ(replay->Operation, "Přidej prvek");
    const std::size_t last = replay->Size() - 1;
    EXPECT_EQ(replayView->Step(), last);  // after a handler the view shows its result

    auto* first = Part<QToolButton>(replayView, "replayFirst");
    auto* back = Part<QToolButton>(replayView, "replayBack");
    auto* play = Part<QToolButton>(replayView, "replayPlay");
    auto* forward = Part<QToolButton>(replayView, "replayForward");
    EXPECT_FALSE(forward->isEnabled());
    QTest::mouseClick(first, Qt::LeftButton);
    EXPECT_EQ(replayView->Step(), 0u);
    EXPECT_FALSE(back->isEnabled());
    QTest::mouseClick(forward, Qt::LeftButton);
    EXPECT_EQ(replayView->Step(), 1u);

    // The keys, while the replay view has the keyboard.
    QApplication::setActiveWindow(w.view);
    forward->setFocus();
    QApplication::processEvents();
    QTest::keyClick(forward, Qt::Key_Right);
    EXPECT_EQ(replayView->Step(), 2u);
    QTest::keyClick(forward, Qt::Key_Left);
    EXPECT_EQ(replayView->Step(), 1u);
    QTest::keyClick(forward, Qt::Key_End);
    EXPECT_EQ(replayView->Step(), last);
    QTest::keyClick(forward, Qt::Key_Home);
    EXPECT_EQ(replayView->Step(), 0u);

    // What a screen reader reads: the bar's buttons by name, the narration,
    // the step counter and the code's current line; and beside the code the
    // operation's own value.
    EXPECT_EQ(Spoken(play), "Přehrát");
    EXPECT_EQ(Spoken(forward), "Krok vpřed");
    auto* speed = Part<QComboBox>(replayView, "replaySpeed");
    EXPECT_EQ(speed->accessibleName(), "Rychlost přehrávání");
    std::size_t step = 0;
    while (replay->Steps[step].What != heapview::ReplayStep::Kind::StepMark) ++step;
    for (std::size_t i = 0; i < step; ++i) QTest::keyClick(forward, Qt::Key_Right);
    EXPECT_EQ(Spoken(Part<QLabel>(replayView, "heapPictureNarration")).toStdString(), heapview::ViewOf(replay, step).Narration);
    EXPECT_EQ(Spoken(Part<QLabel>(replayView, "heapPictureCounter")).toStdString(), heapview::StepCounter(*replay, step));
    heapview::CodeListingWidget* code = replayView->Code();
    EXPECT_EQ(code->Lit(), replay->LineAt(step));
    EXPECT_TRUE(Spoken(code, QAccessible::Description).startsWith(QStringLiteral("Řádek %1: ").arg(replay->LineAt(step))));
    EXPECT_EQ(Part<QLabel>(replayView, "heapPictureValues")->text(), "v = 27");

    // Play runs to the end and stops there; P toggles it.
    speed->setCurrentIndex(3);
    QTest::keyClick(forward, Qt::Key_P);
    EXPECT_TRUE(replayView->Playing());
    EXPECT_EQ(Spoken(play), "Pozastavit");
    QTRY_COMPARE_WITH_TIMEOUT(replayView->Step(), last, 20000);
    QTRY_VERIFY(!replayView->Playing());
    EXPECT_EQ(Spoken(play), "Přehrát");
}

TEST(ReplayView, ADestroyTurnsTheViewToWhatWasFreedWithTheCellsOnTheWay) {
    WithView<treeview::TForm1> w{trees::FreeByQueue};
    ScriptedValues values{50, 30, 70, 20, 40};
    ClickTimes(w.form->Button1, 5);
    auto* tabs = w.view->findChild<QTabWidget*>("heapTabs");
    EXPECT_EQ(tabs->currentIndex(), 0);
    Click(w.form->Button2);
    EXPECT_EQ(tabs->currentIndex(), 1);

    ReplayView* replayView = w.view->DestroyView();
    ASSERT_NE(replayView->Shown(), nullptr);
    EXPECT_EQ(replayView->Step(), 0u);
    std::vector<int> numbers;
    for (const heapview::HeapBox& box : replayView->Picture()->Picture().Boxes) numbers.push_back(box.Number);
    EXPECT_EQ(numbers, (std::vector<int>{4, 2, 5, 1, 3}));  // 20, 30, 40, 50, 70 as drawn

    // Step on until a cell is in use: it is drawn, named and counted.
    auto* forward = Part<QToolButton>(replayView, "replayForward");
    while (replayView->Shown()->WorkInUse(replayView->Step()) == 0) QTest::mouseClick(forward, Qt::LeftButton);
    bool cellDrawn = false;
    for (const heapview::HeapBox& box : replayView->Picture()->Picture().Boxes)
        cellDrawn |= box.Kind == heapview::BoxKind::Work;
    EXPECT_TRUE(cellDrawn);
    EXPECT_TRUE(Part<QLabel>(replayView, "heapDestroyPictureWorkList")->text().startsWith(QStringLiteral("Fronta buněk od čela: #")));
    EXPECT_TRUE(Part<QLabel>(replayView, "heapDestroyPictureWork")->text().startsWith(QStringLiteral("Buněk TWorkCell: 1")));
}

// Thirty records fit the view's picture at its designed size without
// scrolling, large enough to read; the user can zoom and fit again.
TEST(ReplayView, PicturesFitTheirAreaAndZoomOnRequest) {
    WithView<treeview::TForm1> w{trees::FreeByStack};
    // The view keeps within its screen; the test's screen is smaller than
    // the designed size, so it is let past it here.
    w.view->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    w.view->resize(heapview::kHeapViewWidth, heapview::kHeapViewHeight);
    ScriptedValues values{53, 12, 88, 4, 31, 70, 97, 19, 45, 62, 2, 8, 25, 38, 49, 57,
                          66, 75, 81, 91, 99, 16, 22, 34, 41, 47, 59, 64, 77, 85};
    ClickTimes(w.form->Button1, 30);
    QApplication::processEvents();
    heapview::HeapPictureWidget* picture = w.view->OperationView()->Picture();
    ASSERT_EQ(picture->Picture().Boxes.size(), 30u);
    EXPECT_TRUE(picture->Fitting());
    EXPECT_LE(picture->widget()->width(), picture->viewport()->width());
    EXPECT_LE(picture->widget()->height(), picture->viewport()->height());
    EXPECT_GE(picture->Scale(), 0.6);

    const double fitted = picture->Scale();
    QApplication::setActiveWindow(w.view);
    picture->setFocus();
    QApplication::processEvents();
    QTest::keyClick(picture, Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_FALSE(picture->Fitting());
    EXPECT_GT(picture->Scale(), fitted);
    QWheelEvent wheel(QPointF(10, 10), picture->mapToGlobal(QPointF(10, 10)), {}, {0, -120}, Qt::NoButton,
                      Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(picture->viewport(), &wheel);
    EXPECT_NEAR(picture->Scale(), fitted, 1e-9);  // one step in, one step out
    QTest::keyClick(picture, Qt::Key_0, Qt::ControlModifier);
    EXPECT_TRUE(picture->Fitting());
    EXPECT_DOUBLE_EQ(picture->Scale(), fitted);
}

TEST(ReplayView, TheRecordsTableKeepsItsColumnsAndItsPlace) {
    WithView<duolist::TForm1> w;
    const testing_support::ViewReader reader{w.view};
    EXPECT_EQ(reader.Headings(), (std::vector<std::string>{"Typ", "Číslo", "Hodnota", "Prev", "Next", "Ukazatele"}));
    ScriptedValues values{};
    for (int i = 0; i < 60; ++i) values.Append({1 + i});
    ClickTimes(w.form->Button1, 60);
    w.view->findChild<QToolButton*>("heapShowRecords")->setChecked(true);  // where a small screen folded it
    auto* table = w.view->findChild<QTableView*>("heapTable");
    w.view->findChild<QTabWidget*>("heapLowerTabs")->setCurrentWidget(table);
    QApplication::processEvents();
    ASSERT_GT(table->verticalScrollBar()->maximum(), 10);
    table->verticalScrollBar()->setValue(10);
    Click(w.form->BitBtn1);  // a step: the table is read afresh
    EXPECT_EQ(table->verticalScrollBar()->value(), 10);
    Click(w.form->Button2);  // destroyed: no rows, the same columns
    EXPECT_EQ(reader.Rows(), 0);
    EXPECT_EQ(reader.Headings(), (std::vector<std::string>{"Typ", "Číslo", "Hodnota", "Prev", "Next", "Ukazatele"}));
}

// Hidden, the view listens to nothing; shown again it reads the structure afresh.
TEST(ReplayView, AHiddenViewRecordsNothing) {
    WithView<duolist::TForm1> w;
    ScriptedValues values{10, 20, 30};
    Click(w.form->Button1);
    EXPECT_NE(frame::detail::stepObserver, nullptr);
    PressF2(*w.form);
    EXPECT_FALSE(w.view->isVisible());
    EXPECT_EQ(frame::detail::stepObserver, nullptr);
    const std::uint64_t seen = w.view->Model().EventsSeen();
    ClickTimes(w.form->Button1, 2);
    EXPECT_EQ(w.view->Model().EventsSeen(), seen);

    PressF2(*w.form);
    const testing_support::ViewReader reader{w.view};
    EXPECT_EQ(reader.Rows(), 3);
    EXPECT_EQ(w.view->OperationView()->Shown(), nullptr);  // nothing recorded while hidden
    EXPECT_EQ(w.view->OperationView()->Picture()->Picture().Boxes.size(), 3u);
}

}  // namespace
