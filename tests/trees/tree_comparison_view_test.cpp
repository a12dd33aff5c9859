// The heap view's pages "Porovnání" and "Graf" on the tree window: the tree
// freed three ways in three panes moved by one step control, a step or a
// freed node at a time; rebuilt when the tree changed; the plot's curves
// against peaks measured here on trees grown here, and the tree's own point.
// The main window's tree and its memo stay as they were.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QThread>
#include <QToolButton>
#include <QWheelEvent>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "frame/record_heap.h"
#include "heapview/window/answer_button.h"
#include "heapview/window/picture_widget.h"
#include "heapview/window/replay_view.h"
#include "tests/support/heap_view_reader.h"
#include "tests/support/scripted_values.h"
#include "tests/support/window_driver.h"
#include "tests/support/with_view.h"
#include "trees/compared_drawing.h"
#include "trees/comparison_page.h"
#include "trees/free_comparison.h"
#include "trees/free_peaks.h"
#include "trees/free_tree.h"
#include "trees/peak_plot_page.h"
#include "trees/tree_window.h"
#include "viewer/heap_view.h"

namespace {

void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center()); }

using testing_support::Click;
using testing_support::ClickTimes;
using testing_support::MemoText;
using testing_support::ScriptedValues;

const std::vector<int> kSevenNodes{50, 30, 70, 20, 40, 60, 80};

// The tree window with its heap view open, a tab of which is chosen by
// clicking its title, as a user does.
struct TreeWithView : testing_support::WithView<treeview::TForm1> {
    explicit TreeWithView(const trees::FreeStrategy& strategy) : WithView(strategy) {
        tabs = view->findChild<QTabWidget*>("heapTabs");
    }
    void Add(const std::vector<int>& values) {
        ScriptedValues scripted{values};
        ClickTimes(form->Button1, static_cast<int>(values.size()));
    }
    void ChooseTab(const QString& title) {
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->tabText(i) == title) {
                QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, Qt::NoModifier, tabs->tabBar()->tabRect(i).center());
                return;
            }
        ADD_FAILURE() << "no tab " << title.toStdString();
    }
    trees::ComparisonPage* Page() const { return view->FindPage<trees::ComparisonPage>(); }
    std::string Label(const QString& name) const { return view->findChild<QLabel*>(name)->text().toStdString(); }
    std::string PaneLabel(int pane, const char* part) const {
        return Label(QStringLiteral("comparisonPane%1%2").arg(pane).arg(part));
    }
    void Press(const char* button) const { Click(view->findChild<QToolButton*>(button)); }
    // As a keyboard does, in the view given the keyboard.
    void Key(Qt::Key key) const {
        QApplication::setActiveWindow(view);
        QApplication::processEvents();
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        QTest::keyClick(QApplication::focusWidget(), key);
    }
    // The number the tab "Struktura" gives the node of that value: "#3".
    std::string Number(int value) const {
        const testing_support::ViewReader reader{view};
        for (int row = 0; row < reader.Rows(); ++row)
            if (reader.Cell(row, 2) == std::to_string(value)) return reader.Cell(row, 1);
        ADD_FAILURE() << "no node " << value;
        return {};
    }
    std::vector<std::size_t> Steps() const {
        std::vector<std::size_t> steps;
        for (std::size_t p = 0; p < Page()->PaneCount(); ++p) steps.push_back(Page()->PaneStep(p));
        return steps;
    }

    QTabWidget* tabs = nullptr;
};

TEST(TreeComparisonView, ThreePanesMovedByOneStepControlStepByStepAndNodeByNode) {
    TreeWithView tree{trees::FreeByRecursion};
    tree.Add(kSevenNodes);
    const QString memo = MemoText(tree.form->Memo1);
    const long live = frame::RecordHeap::LiveTotal();
    tree.ChooseTab(QStringLiteral("Porovnání"));

    ASSERT_EQ(tree.Page()->PaneCount(), 3u);
    for (int p = 0; p < 3; ++p)
        EXPECT_TRUE(tree.view->findChild<QWidget*>(QStringLiteral("comparisonPane%1").arg(p))->isVisible());
    EXPECT_EQ(tree.Label("comparisonPeaks"), "Nejvíc naráz: rekurze 3 volání, zásobník 3 buňky, fronta 4 buňky");
    EXPECT_EQ(tree.PaneLabel(0, "Title"), "Rekurze — nejvíc naráz 3");
    EXPECT_EQ(tree.PaneLabel(2, "Title"), "Fronta — nejvíc naráz 4");
    EXPECT_EQ(tree.Steps(), (std::vector<std::size_t>{0, 0, 0}));

    // By step: the bar's button and the view's keys move every pane at once;
    // the end is each replay's own last step.
    tree.Press("comparisonForward");
    EXPECT_EQ(tree.Steps(), (std::vector<std::size_t>{1, 1, 1}));
    tree.Key(Qt::Key_Right);
    EXPECT_EQ(tree.Steps(), (std::vector<std::size_t>{2, 2, 2}));
    EXPECT_EQ(tree.Label("comparisonCounter").rfind("Krok 3 z ", 0), 0u);
    tree.Key(Qt::Key_End);
    for (std::size_t p = 0; p < 3; ++p)
        EXPECT_EQ(tree.Page()->PaneStep(p), tree.Page()->Compared().Strategies[p].Destroy->Size() - 1) << p;
    EXPECT_EQ(tree.view->OperationView()->Step(), tree.view->OperationView()->Shown()->Size() - 1)
        << "the keys moved the replay of the tab not in sight";
    tree.Key(Qt::Key_Home);
    EXPECT_EQ(tree.Steps(), (std::vector<std::size_t>{0, 0, 0}));

    // Node by node: each pane goes to the step that frees its next node.
    auto* stepping = tree.view->findChild<QComboBox*>("comparisonStepping");
    stepping->setCurrentIndex(1);
    EXPECT_EQ(tree.Label("comparisonCounter"), "Uvolněno uzlů: 0 z 7");
    // Each pane names a node by the number the tree itself gives it, and by
    // its value, which its drawing shows.
    struct Freed {
        int Nodes;
        int Values[3];  // the node each way frees as its Nodes-th
    };
    const Freed table[] = {{1, {20, 50, 50}}, {3, {30, 80, 70}}, {7, {50, 20, 80}}};
    for (const Freed& row : table) {
        while (tree.Page()->Position() < static_cast<std::size_t>(row.Nodes)) tree.Press("comparisonForward");
        EXPECT_EQ(tree.Label("comparisonCounter"), "Uvolněno uzlů: " + std::to_string(row.Nodes) + " z 7");
        for (int p = 0; p < 3; ++p) {
            const trees::ComparedStrategy& compared = tree.Page()->Compared().Strategies[static_cast<std::size_t>(p)];
            EXPECT_EQ(trees::FreedBy(compared, tree.Page()->PaneStep(static_cast<std::size_t>(p))),
                      static_cast<std::size_t>(row.Nodes));
            const std::string narration = tree.PaneLabel(p, "Narration");
            const std::string said = narration.substr(0, narration.find_first_of(";."));
            EXPECT_EQ(said.rfind("Uvolňuji ", 0), 0u) << narration;
            EXPECT_NE(said.find(tree.Number(row.Values[p]) + " (" + std::to_string(row.Values[p]) + ")"), std::string::npos)
                << row.Nodes << " in pane " << p << ": " << narration;
        }
    }
    EXPECT_FALSE(tree.view->findChild<QToolButton*>("comparisonForward")->isEnabled());

    // The program's own tree is as it was, and "Zruš strom" still frees it by
    // recursion alone.
    EXPECT_EQ(MemoText(tree.form->Memo1), memo);
    EXPECT_EQ(tree.form->Label1->Caption(), "50");
    EXPECT_EQ(frame::RecordHeap::LiveTotal(), live);
    EXPECT_EQ(tree.view->Model().Snapshot().Records.size(), 7u);
    Click(tree.form->Button2);
    EXPECT_EQ(frame::RecordHeap::LiveTotal(), live - 7);
    const auto destroyed = tree.view->Model().LastDestroy();
    ASSERT_NE(destroyed, nullptr);
    EXPECT_EQ(destroyed->Work, trees::FreeByRecursion.Work);
}

// Shown on an empty tree it says there is nothing to compare; the tree grown
// while the page is in sight, or while another tab is, is compared anew.
// Guessing in the panes: node by node, each pane asks which node its way
// frees next, answered in its own picture; the control waits for all three.
// The last node, the only one left, is not asked.
TEST(TreeComparisonView, GuessingAsksEachWayWhichNodeItFreesNext) {
    TreeWithView tree{trees::FreeByStack};
    tree.Add(kSevenNodes);
    tree.ChooseTab(QStringLiteral("Porovnání"));
    trees::ComparisonPage* page = tree.Page();
    page->SetStepping(trees::Stepping::ByNode);
    tree.Press("comparisonGuess");
    EXPECT_TRUE(page->Guessing());
    EXPECT_TRUE(tree.view->OperationView()->Guessing());  // one mode for the whole view
    page->First();

    int right = 0;
    for (int node = 0; node < 6; ++node) {
        tree.Press("comparisonForward");
        ASSERT_TRUE(page->Asking()) << "node " << node;
        for (std::size_t p = 0; p < page->PaneCount(); ++p) {
            const heapview::Question* question = page->Asked(p);
            ASSERT_NE(question, nullptr);
            EXPECT_EQ(question->Kind, heapview::QuestionKind::Free);
            // The first pane is answered rightly by a click, the others shown.
            if (p == 0) {
                const heapview::RecordId answer = question->Answer;
                for (heapview::AnswerButton* place : page->Picture(p)->ChoicePlaces())
                    if (place->Id() == answer) {
                        Click(place);
                        break;
                    }
                EXPECT_EQ(page->Asked(p), nullptr);  // answered rightly, the pane shows the free
                ++right;
            }
        }
        EXPECT_TRUE(page->Asking());  // two panes still wait
        EXPECT_FALSE(tree.view->findChild<QToolButton*>("comparisonForward")->isEnabled());
        page->ShowAnswer();
        EXPECT_FALSE(page->Asking());
        // Answered everywhere, the control goes on to the free.
        tree.Press("comparisonForward");
        EXPECT_EQ(page->Position(), static_cast<std::size_t>(node + 1));
    }
    tree.Press("comparisonForward");
    EXPECT_FALSE(page->Asking());
    EXPECT_EQ(page->Position(), 7u);
    EXPECT_EQ(page->PaneExercise(0)->RightFirstTime(), right);
    EXPECT_EQ(page->PaneExercise(1)->RightFirstTime(), 0);
    EXPECT_EQ(page->PaneExercise(1)->Answered(), 6);
    EXPECT_TRUE(page->PaneExercise(1)->Done());
}

// Guessing, "Zkusit znovu" takes every pane back to its start with nothing
// answered, and the same questions come again.
TEST(TreeComparisonView, RetryAsksEveryPaneItsQuestionsAgain) {
    TreeWithView tree{trees::FreeByStack};
    tree.Add(kSevenNodes);
    tree.ChooseTab(QStringLiteral("Porovnání"));
    trees::ComparisonPage* page = tree.Page();
    page->SetStepping(trees::Stepping::ByNode);
    tree.Press("comparisonGuess");
    page->First();
    auto* retry = tree.view->findChild<QToolButton*>("comparisonRetry");
    EXPECT_FALSE(retry->isVisible());
    std::vector<std::size_t> firstAsked;
    for (int node = 0; node < 2; ++node) {
        tree.Press("comparisonForward");
        ASSERT_TRUE(page->Asking());
        EXPECT_FALSE(retry->isVisible()) << "while the panes wait";
        if (node == 0)
            for (std::size_t p = 0; p < page->PaneCount(); ++p) firstAsked.push_back(page->Asked(p)->Step);
        page->ShowAnswer();
        tree.Press("comparisonForward");
    }
    ASSERT_TRUE(retry->isVisible());
    Click(retry);
    EXPECT_EQ(page->Position(), 0u);
    EXPECT_FALSE(page->Asking());
    for (std::size_t p = 0; p < page->PaneCount(); ++p) EXPECT_EQ(page->PaneExercise(p)->Answered(), 0);
    tree.Press("comparisonForward");
    ASSERT_TRUE(page->Asking());
    for (std::size_t p = 0; p < page->PaneCount(); ++p) EXPECT_EQ(page->Asked(p)->Step, firstAsked[p]);
}

// Guessing, End goes to the place of the next question, node after node, and
// past the last one to the end.
TEST(TreeComparisonView, GuessingEndGoesToTheNextQuestion) {
    TreeWithView tree{trees::FreeByStack};
    tree.Add(kSevenNodes);
    tree.ChooseTab(QStringLiteral("Porovnání"));
    trees::ComparisonPage* page = tree.Page();
    page->SetStepping(trees::Stepping::ByNode);
    page->SetGuessing(true);
    page->First();
    for (std::size_t node = 0; node < 6; ++node) {
        tree.Press("comparisonLast");
        ASSERT_TRUE(page->Asking()) << "node " << node;
        EXPECT_EQ(page->Position(), node);
        page->ShowAnswer();
        tree.Press("comparisonForward");
    }
    tree.Press("comparisonLast");
    EXPECT_FALSE(page->Asking());
    EXPECT_FALSE(tree.view->findChild<QToolButton*>("comparisonLast")->isEnabled());
}

TEST(TreeComparisonView, RebuiltWhenTheTreeChangedAndSaysSoWhenEmpty) {
    TreeWithView tree{trees::FreeByStack};
    tree.ChooseTab(QStringLiteral("Porovnání"));
    EXPECT_EQ(tree.Label("comparisonPeaks"), "Strom je prázdný, není co porovnat.");
    EXPECT_FALSE(tree.view->findChild<QWidget*>("comparisonPanes")->isVisible());
    EXPECT_FALSE(tree.view->findChild<QWidget*>("comparisonBar")->isVisible());

    tree.Add({50, 30, 70});
    EXPECT_EQ(tree.Page()->Compared().Nodes, 3);
    EXPECT_TRUE(tree.view->findChild<QWidget*>("comparisonPanes")->isVisible());
    EXPECT_EQ(tree.Label("comparisonPeaks"), "Nejvíc naráz: rekurze 2 volání, zásobník 2 buňky, fronta 2 buňky");

    tree.ChooseTab(QStringLiteral("Struktura"));
    tree.Add({20});
    EXPECT_EQ(tree.Page()->Compared().Nodes, 3) << "compared while out of sight";
    tree.ChooseTab(QStringLiteral("Porovnání"));
    EXPECT_EQ(tree.Page()->Compared().Nodes, 4);
}

// The panes number each node as the tree does, in the tab "Struktura" and
// in the destroy: 70, added third, has the third number in all of them,
// though a walk from the root meets it fifth. Recursion frees the nodes in
// the same order, by the same numbers, in its pane as "Zruš strom" does in
// bstrec.
TEST(TreeComparisonView, NumbersTheNodesAsTheTreeAndItsDestroyDo) {
    TreeWithView tree{trees::FreeByRecursion};
    tree.Add(kSevenNodes);
    tree.ChooseTab(QStringLiteral("Porovnání"));
    std::vector<std::string> numbers;
    for (const int value : kSevenNodes) numbers.push_back(tree.Number(value));
    for (std::size_t p = 0; p < tree.Page()->PaneCount(); ++p)
        for (const trees::FigureNode& node : tree.Page()->Picture(p)->Figure().Nodes) {
            const auto at = std::find(kSevenNodes.begin(), kSevenNodes.end(), node.Value) - kSevenNodes.begin();
            EXPECT_EQ("#" + std::to_string(node.Id), numbers[static_cast<std::size_t>(at)]) << node.Value << " in pane " << p;
        }
    const std::vector<heapview::RecordId> compared = tree.Page()->Compared().Strategies[0].Destroy->FreeOrder;
    Click(tree.form->Button2);
    const auto destroyed = tree.view->Model().LastDestroy();
    ASSERT_NE(destroyed, nullptr);
    EXPECT_EQ(destroyed->FreeOrder, compared);
}

// Ctrl+plus, Ctrl+minus and Ctrl with the wheel over any pane zoom all three
// pictures alike; Ctrl+0 fits them again.
TEST(TreeComparisonView, ZoomsEveryPaneTogether) {
    TreeWithView tree{trees::FreeByQueue};
    tree.Add(kSevenNodes);
    tree.ChooseTab(QStringLiteral("Porovnání"));
    trees::ComparisonPage* page = tree.Page();
    const auto scales = [&] {
        std::vector<double> all;
        for (std::size_t p = 0; p < page->PaneCount(); ++p) all.push_back(page->Picture(p)->Plan().Scale());
        return all;
    };
    const std::vector<double> fitted = scales();
    const auto expectAll = [&](auto relation, const char* what) {
        const std::vector<double> now = scales();
        for (std::size_t p = 0; p < now.size(); ++p) EXPECT_TRUE(relation(now[p], fitted[p])) << what << ", pane " << p;
    };
    testing_support::Activate(tree.view);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Plus, Qt::ControlModifier);
    expectAll(std::greater<>(), "Ctrl+plus");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(scales(), fitted);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Minus, Qt::ControlModifier);
    expectAll(std::less<>(), "Ctrl+minus");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_0, Qt::ControlModifier);

    // The wheel turned over the middle pane only.
    QWidget* port = page->Picture(1)->viewport();
    const QPointF at = port->rect().center();
    QWheelEvent wheel(at, port->mapToGlobal(at), QPoint(), QPoint(0, 240), Qt::NoButton, Qt::ControlModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(port, &wheel);
    expectAll(std::greater<>(), "Ctrl and the wheel");
    EXPECT_DOUBLE_EQ(page->Zoom(), 1.25 * 1.25);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(scales(), fitted);
    EXPECT_EQ(page->Zoom(), 1.0);
}

// The plot's curves are the real strategies' peaks; those of the path and
// the complete tree are measured here, without the page, on trees grown here.
TEST(TreeComparisonView, ThePlotShowsThePeaksOfEachWayAndTheTreesOwnPoint) {
    TreeWithView tree{trees::FreeByQueue};
    tree.Add(kSevenNodes);
    tree.ChooseTab(QStringLiteral("Graf"));
    trees::PeakPlotPage* plot = tree.view->FindPage<trees::PeakPlotPage>();
    ASSERT_NE(plot, nullptr);
    EXPECT_TRUE(plot->Computing());
    EXPECT_TRUE(tree.view->findChild<QWidget*>("plotProgress")->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(plot->Ready(), 120000);
    EXPECT_FALSE(tree.view->findChild<QWidget*>("plotProgress")->isVisible());

    const trees::FreeStrategy* strategies[] = {&trees::FreeByRecursion, &trees::FreeByStack, &trees::FreeByQueue};
    const char* ways[] = {"rekurze", "zásobník", "fronta"};
    struct Kind {
        trees::TreeKind Kind;
        const char* Name;
    };
    for (const Kind kind :
         {Kind{trees::TreeKind::Ascending, "vzestupné hodnoty"}, Kind{trees::TreeKind::Complete, "úplný strom"}}) {
        plot->ShowKind(QString::fromUtf8(kind.Name));
        const std::vector<trees::PlotSeries>& lines = plot->Figure().Lines;
        ASSERT_EQ(lines.size(), 3u) << kind.Name;
        for (std::size_t s = 0; s < 3; ++s) {
            EXPECT_EQ(lines[s].Name, QString::fromUtf8(ways[s]) + QStringLiteral(" – ") + QString::fromUtf8(kind.Name));
            EXPECT_EQ(lines[s].Strategy, s);
            EXPECT_EQ(lines[s].Points.size(), std::size(trees::kPlotSizes));
            for (const trees::PlotPoint& point : lines[s].Points) {
                const int n = static_cast<int>(point.X);
                if (n != 10 && n != 200 && n != 5000) continue;
                const frame::PrivateHeap heap;
                EXPECT_DOUBLE_EQ(point.Y, trees::PeakWork(*strategies[s], trees::GrowTree(kind.Kind, n, 0)))
                    << kind.Name << ", " << ways[s] << ", " << n << " nodes";
            }
        }
    }

    // The tree of seven nodes: one point for each way, at its own peak.
    const auto ownPoints = [&] {
        std::vector<trees::PlotPoint> points;
        for (const trees::PlotSeries& mark : plot->Figure().Marks) points.insert(points.end(), mark.Points.begin(), mark.Points.end());
        return points;
    };
    EXPECT_EQ(ownPoints(), (std::vector<trees::PlotPoint>{{7, 3}, {7, 3}, {7, 4}}));

    // Computed once for the view; the point follows the tree.
    tree.ChooseTab(QStringLiteral("Struktura"));
    tree.Add({90});
    tree.ChooseTab(QStringLiteral("Graf"));
    EXPECT_TRUE(plot->Ready());
    EXPECT_FALSE(plot->Computing());
    EXPECT_EQ(ownPoints(), (std::vector<trees::PlotPoint>{{8, 4}, {8, 3}, {8, 4}}));
}

// The curves are computed off the window's thread, the window answering
// meanwhile, and the work is told to stop when the page goes.
TEST(TreeComparisonView, ThePlotIsComputedOffTheWindowThreadAndStoppedWithThePage) {
    std::atomic<bool> onWindowThread = true;
    std::atomic<bool> stopped = false;
    auto page = std::make_unique<trees::PeakPlotPage>(
        nullptr, [&](const std::function<void(double)>& progress, const std::atomic<bool>& cancel) {
            onWindowThread = QThread::currentThread() == QCoreApplication::instance()->thread();
            progress(0.5);
            while (!cancel) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            stopped = true;
            return std::vector<trees::PeakSeries>{};
        });
    page->show();
    page->Start();
    EXPECT_TRUE(page->Computing());
    QTRY_COMPARE(page->findChild<QProgressBar*>("plotProgress")->value(), 50);
    EXPECT_FALSE(onWindowThread);
    page.reset();
    EXPECT_TRUE(stopped);
}

}  // namespace
