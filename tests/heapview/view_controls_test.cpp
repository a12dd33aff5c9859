// The heap view's own controls on real windows: its keys from the moment it
// has the keyboard, the list of operations since it opened and replaying any
// of them, presentation full screen, the code box at its whole height, and
// the text growing with the picture's zoom.
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QToolButton>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "heapview/code_listing_widget.h"
#include "heapview/picture_widget.h"
#include "heapview/placement.h"
#include "heapview/replay_panel_widget.h"
#include "heapview/view_window.h"
#include "lists/duolist_window.h"
#include "lists/sortlist_window.h"
#include "tests/heapview/with_view.h"
#include "tests/support/scripted_values.h"
#include "tests/support/window_driver.h"
#include "trees/free_tree.h"
#include "trees/tree_window.h"

namespace {

using heapview::HeapViewWindow;
using heapview::ReplayPanel;
using testing_support::Activate;
using testing_support::Click;
using testing_support::ClickTimes;
using testing_support::Press;
using testing_support::ScriptedValues;
using testing_support::WithView;

QListWidget* HistoryList(const HeapViewWindow* view) { return view->findChild<QListWidget*>("heapHistory"); }

std::vector<std::string> Rows(const QListWidget* list) {
    std::vector<std::string> rows;
    for (int i = 0; i < list->count(); ++i) rows.push_back(list->item(i)->text().toStdString());
    return rows;
}

// The operation's name in each row, without the time before it.
std::vector<std::string> Operations(const QListWidget* list) {
    std::vector<std::string> names;
    for (const std::string& row : Rows(list)) names.push_back(row.substr(row.find("  ") + 2));
    return names;
}

void ClickRow(QListWidget* list, int row) {
    const QRect item = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, item.center());
}

TEST(HeapViewKeys, WorkAsSoonAsTheViewHasTheKeyboard) {
    WithView<sortlist::TForm1> w;
    ScriptedValues values{10, 81, 27};
    ClickTimes(w.form->Button1, 3);
    ReplayPanel* panel = w.view->OperationPanel();
    const std::size_t last = panel->Shown()->Size() - 1;
    auto* field = w.view->findChild<QLineEdit*>("plannedValues");

    QWidget* focus = Activate(w.view);
    ASSERT_NE(focus, nullptr);
    EXPECT_NE(focus, field);
    EXPECT_TRUE(w.view->isAncestorOf(focus));
    Press(Qt::Key_Home);
    EXPECT_EQ(panel->Step(), 0u);
    Press(Qt::Key_Right);
    EXPECT_EQ(panel->Step(), 1u);
    Press(Qt::Key_End);
    EXPECT_EQ(panel->Step(), last);
    Press(Qt::Key_Left);
    EXPECT_EQ(panel->Step(), last - 1);
    Press(Qt::Key_P);
    EXPECT_TRUE(panel->Playing());
    Press(Qt::Key_P);
    EXPECT_FALSE(panel->Playing());
    EXPECT_EQ(field->text(), "");

    // Clicked, the field takes the keyboard and its letters and arrows.
    QTest::mouseClick(field, Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), field);
    const std::size_t step = panel->Step();
    QTest::keyClicks(field, "p 5");
    Press(Qt::Key_Left);
    Press(Qt::Key_Home);
    EXPECT_EQ(field->text(), "p 5");
    EXPECT_FALSE(panel->Playing());
    EXPECT_EQ(panel->Step(), step);
}

// Wherever else the keyboard is in the view, the replay keys go to the
// replay: Home and End even in the speed list, which would otherwise take
// them for its own first and last speed.
TEST(HeapViewKeys, HomeAndEndReachTheReplayFromEveryOtherControl) {
    WithView<sortlist::TForm1> w;
    ScriptedValues values{10, 81, 27};
    ClickTimes(w.form->Button1, 3);
    ReplayPanel* panel = w.view->OperationPanel();
    const std::size_t last = panel->Shown()->Size() - 1;
    auto* speed = panel->findChild<QComboBox*>("replaySpeed");
    const int speedChosen = speed->currentIndex();
    const std::vector<std::pair<const char*, QWidget*>> holders{
        {"the speed list", speed},
        {"the play button", panel->findChild<QToolButton*>("replayPlay")},
        {"the list of operations", HistoryList(w.view)},
        {"the picture", panel->Picture()},
    };
    Activate(w.view);
    for (const auto& [name, holder] : holders) {
        SCOPED_TRACE(name);
        holder->setFocus();
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), holder);
        Press(Qt::Key_Home);
        EXPECT_EQ(panel->Step(), 0u);
        Press(Qt::Key_End);
        EXPECT_EQ(panel->Step(), last);
    }
    EXPECT_EQ(speed->currentIndex(), speedChosen);
}

TEST(HeapViewHistory, ListsTheOperationsNewestFirstAndReplaysTheOneChosen) {
    WithView<sortlist::TForm1> w;
    ScriptedValues values{10, 81, 27, 50};
    ClickTimes(w.form->Button1, 3);
    Click(w.form->BitBtn2);  // the cursor back to the head
    QListWidget* list = HistoryList(w.view);
    EXPECT_EQ(Operations(list),
              (std::vector<std::string>{"Zpět na začátek", "Přidej prvek", "Přidej prvek", "Přidej prvek"}))
        << "named as the control says it, newest first";
    for (const std::string& row : Rows(list)) {
        SCOPED_TRACE(row);
        EXPECT_TRUE(QRegularExpression("^\\d\\d:\\d\\d:\\d\\d  \\S").match(QString::fromStdString(row)).hasMatch());
    }
    EXPECT_EQ(list->currentRow(), 0);  // the newest, which the panel shows

    // The first add, chosen: replayed from its start; the list is kept.
    const auto& history = w.view->Model().History();
    ClickRow(list, 3);
    ReplayPanel* panel = w.view->OperationPanel();
    EXPECT_EQ(panel->Shown(), history.front().Operation.get());
    EXPECT_EQ(panel->Step(), 0u);
    EXPECT_EQ(list->count(), 4);
    EXPECT_EQ(list->currentRow(), 3);
    EXPECT_TRUE(panel->findChild<QLabel*>("heapPictureTitle")->text().endsWith(QStringLiteral(": Přidej prvek")));
    Activate(w.view);
    Press(Qt::Key_End);
    EXPECT_EQ(panel->Picture()->Picture().Boxes.size(), 1u);  // the first add made the first record

    // The next press shows its own operation and chooses it in the list.
    Click(w.form->Button1);
    EXPECT_EQ(list->count(), 5);
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_EQ(panel->Shown(), w.view->Model().LastOperation().get());
}

// A destroy chosen from the list replays as the destroyed tree's tab does:
// from its first step, each record numbered in the order it went.
TEST(HeapViewHistory, ADestroyChosenReplaysWithItsFreeOrder) {
    WithView<treeview::TForm1> w{trees::FreeByStack};
    ScriptedValues values{50, 30, 70, 20, 40, 60};
    ClickTimes(w.form->Button1, 3);
    Click(w.form->Button2);  // "Zruš strom"
    ClickTimes(w.form->Button1, 3);
    auto* tabs = w.view->findChild<QTabWidget*>("heapTabs");
    tabs->setCurrentIndex(0);
    QListWidget* list = HistoryList(w.view);
    const std::vector<std::string> operations = Operations(list);
    const auto destroy = std::find(operations.begin(), operations.end(), "Zruš strom");
    ASSERT_NE(destroy, operations.end());

    ClickRow(list, static_cast<int>(destroy - operations.begin()));
    EXPECT_EQ(tabs->currentIndex(), 1);
    ReplayPanel* panel = w.view->DestroyPanel();
    ASSERT_NE(panel->Shown(), nullptr);
    EXPECT_TRUE(panel->Shown()->Destroys);
    EXPECT_EQ(panel->Step(), 0u);
    std::vector<int> numbers;
    for (const heapview::HeapBox& box : panel->Picture()->Picture().Boxes) numbers.push_back(box.Number);
    EXPECT_EQ(numbers, (std::vector<int>{3, 1, 2}));  // 30, 50, 70 as drawn, freed from the root by the stack
}

// Many steps of the cursor after a destroy push the oldest operations out of
// what the model keeps, but not the destroy: it is still listed, and replays.
TEST(HeapViewHistory, StepsOfTheCursorNeverPushADestroyOutOfReach) {
    WithView<duolist::TForm1> w;
    ScriptedValues values{1, 2, 3, 4, 5};
    ClickTimes(w.form->Button1, 2);
    Click(w.form->Button2);  // "Zruš seznam"
    ClickTimes(w.form->Button1, 2);
    for (std::size_t i = 0; i < heapview::kHistoryOperations / 2 + 1; ++i) {
        Click(w.form->BitBtn1);  // a step right
        Click(w.form->BitBtn3);  // and back
    }
    ASSERT_EQ(w.view->Model().History().size(), heapview::kHistoryOperations) << "nothing was let go: nothing to test";

    QListWidget* list = HistoryList(w.view);
    const std::vector<std::string> operations = Operations(list);
    ASSERT_EQ(operations.back(), "Zruš seznam");
    ClickRow(list, list->count() - 1);
    const heapview::Replay* shown = w.view->DestroyPanel()->Shown();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->Destroys);
    EXPECT_EQ(w.view->DestroyPanel()->Picture()->Picture().Boxes.size(), 2u);
}

TEST(HeapViewDestroyTab, BeforeAnyDestroySaysNothingWasFreed) {
    WithView<treeview::TForm1> w{trees::FreeByQueue};
    ScriptedValues values{50, 30};
    ClickTimes(w.form->Button1, 2);
    auto* tabs = w.view->findChild<QTabWidget*>("heapTabs");
    ASSERT_TRUE(tabs->isTabVisible(1));
    tabs->setCurrentIndex(1);
    QApplication::processEvents();
    EXPECT_EQ(w.view->findChild<QLabel*>("heapDestroy")->text(), "Zatím nic nebylo zrušeno.");
    EXPECT_FALSE(w.view->DestroyPanel()->isVisible()) << "no picture of a structure nobody freed";
}

// The pages that compare ways of freeing belong to the programs with more
// than one: the tree programs, not the lists.
TEST(HeapViewComparisonTabs, OnlyTheTreeProgramsHaveThem) {
    WithView<sortlist::TForm1> list;
    EXPECT_EQ(list.view->Comparisons(), nullptr);
    EXPECT_EQ(list.view->findChild<QTabWidget*>("heapTabs")->count(), 2);
    WithView<treeview::TForm1> tree{trees::FreeByRecursion};
    ASSERT_NE(tree.view->Comparisons(), nullptr);
    auto* tabs = tree.view->findChild<QTabWidget*>("heapTabs");
    ASSERT_EQ(tabs->count(), 4);
    EXPECT_EQ(tabs->tabText(2), "Porovnání");
    EXPECT_EQ(tabs->tabText(3), "Graf");
}

// Presenting leaves the picture, the narration and the code, full screen and
// large; F11 again or Esc returns to the view as it was.
TEST(HeapViewPresentation, ShowsOnlyThePictureTheNarrationAndTheCodeFullScreen) {
    WithView<sortlist::TForm1> w;
    ScriptedValues values{10, 81, 27};
    ClickTimes(w.form->Button1, 3);
    ReplayPanel* panel = w.view->OperationPanel();
    panel->First();
    panel->Forward();
    const QRect normal = w.view->geometry();
    const int codePixels = panel->Code()->font().pixelSize();
    auto* present = panel->findChild<QToolButton*>("replayPresent");
    EXPECT_EQ(present->accessibleName(), "Prezentace na celou obrazovku");

    struct Way {
        const char* Name;
        std::function<void()> In;
        std::function<void()> Out;
    };
    const Way ways[] = {
        {"F11, then F11", [] { Press(Qt::Key_F11); }, [] { Press(Qt::Key_F11); }},
        {"F11, then Esc", [] { Press(Qt::Key_F11); }, [] { Press(Qt::Key_Escape); }},
        {"the button, then Esc", [present] { QTest::mouseClick(present, Qt::LeftButton); },
         [] { Press(Qt::Key_Escape); }},
    };
    const std::vector<const char*> chrome{"heapCounts", "heapPointers", "plannedValues", "heapHistory",
                                          "heapLowerTabs", "heapPictureBar", "heapPictureTitle"};
    const std::vector<QWidget*> shown{panel->Picture(), panel->findChild<QLabel*>("heapPictureNarration"),
                                      panel->Code()};
    for (const Way& way : ways) {
        SCOPED_TRACE(way.Name);
        Activate(w.view);
        way.In();
        QApplication::processEvents();
        EXPECT_TRUE(w.view->Presenting());
        EXPECT_TRUE(w.view->windowState() & Qt::WindowFullScreen);
        EXPECT_EQ(w.view->geometry(), w.view->screen()->geometry());
        for (const char* name : chrome) EXPECT_FALSE(w.view->findChild<QWidget*>(name)->isVisible()) << name;
        for (QWidget* part : shown) EXPECT_TRUE(part->isVisible()) << part->objectName().toStdString();
        EXPECT_GT(panel->Code()->font().pixelSize(), codePixels);
        Press(Qt::Key_Right);  // the replay's keys still work
        EXPECT_EQ(panel->Step(), 2u);
        Press(Qt::Key_Left);

        way.Out();
        QApplication::processEvents();
        EXPECT_FALSE(w.view->Presenting());
        EXPECT_FALSE(w.view->windowState() & Qt::WindowFullScreen);
        EXPECT_EQ(w.view->geometry(), normal);
        for (const char* name : chrome) EXPECT_TRUE(w.view->findChild<QWidget*>(name)->isVisible()) << name;
        EXPECT_EQ(panel->Code()->font().pixelSize(), codePixels);
    }
}

// The longest listing, InsertSorted's, shows every line at once without
// scrolling either way, at the view's designed size and where the view is
// narrowed beside a main window or over one; a line too long for the box
// wraps.
TEST(HeapViewCode, ShowsEveryLineOfTheLongestListing) {
    WithView<sortlist::TForm1> w;
    ScriptedValues values{10, 81, 27};
    ClickTimes(w.form->Button1, 3);
    heapview::CodeListingWidget* code = w.view->OperationPanel()->Code();
    ASSERT_EQ(code->LineCount(), 13);
    const QSize sizes[] = {{heapview::kHeapViewWidth, heapview::kHeapViewHeight}, {837, 768}, {640, 768}};
    for (const QSize& size : sizes) {
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
        w.view->resize(size);
        QApplication::processEvents();
        QApplication::processEvents();
        EXPECT_EQ(code->horizontalScrollBar()->maximum(), 0);
        EXPECT_EQ(code->verticalScrollBar()->maximum(), 0);
        const QRectF visible(code->viewport()->rect());
        for (QTextBlock line = code->document()->begin(); line.isValid(); line = line.next()) {
            const QRectF where = code->document()->documentLayout()->blockBoundingRect(line);
            EXPECT_TRUE(visible.contains(where)) << line.text().toStdString();
        }
    }
    // Narrowed, the longest line wraps: the box is more lines tall than the code.
    EXPECT_GT(code->document()->documentLayout()->documentSize().height(),
              13 * QFontMetricsF(code->font()).lineSpacing() + 2 * code->document()->documentMargin());
}

// Where the view is too short for the whole listing (a 1366x768 screen
// scaled by 2), the code scrolls so that the lit line is always in sight.
TEST(HeapViewCode, KeepsTheLitLineInSightWhereTooShortForAll) {
    WithView<sortlist::TForm1> w;
    ScriptedValues values{10, 81, 27, 50, 5};
    ClickTimes(w.form->Button1, 5);
    w.view->resize(683, 384);
    QApplication::processEvents();
    ReplayPanel* panel = w.view->OperationPanel();
    heapview::CodeListingWidget* code = panel->Code();
    ASSERT_GT(code->verticalScrollBar()->maximum(), 0) << "the whole listing fits: nothing to test here";
    int lit = 0;
    for (panel->First(); panel->Step() + 1 < panel->Shown()->Size(); panel->Forward()) {
        if (code->Lit() == 0) continue;
        ++lit;
        const QRectF where = code->document()->documentLayout()->blockBoundingRect(
            code->document()->findBlockByNumber(code->Lit() - 1));
        const QRectF visible(0, code->verticalScrollBar()->value(), code->viewport()->width(),
                             code->viewport()->height());
        EXPECT_TRUE(visible.contains(where)) << "step " << panel->Step() << ", line " << code->Lit();
    }
    EXPECT_GT(lit, 3);
}

// Zooming the picture enlarges the code and the narration by the same
// factor; fitting again brings them back.
TEST(HeapViewZoom, TheCodeAndTheNarrationFollowThePicture) {
    WithView<sortlist::TForm1> w;
    ScriptedValues values{10, 81, 27};
    ClickTimes(w.form->Button1, 3);
    ReplayPanel* panel = w.view->OperationPanel();
    heapview::HeapPictureWidget* picture = panel->Picture();
    auto* narration = panel->findChild<QLabel*>("heapPictureNarration");
    QApplication::processEvents();
    const double fitted = picture->Scale();
    const int code = panel->Code()->font().pixelSize(), said = narration->font().pixelSize();

    Activate(w.view);
    picture->setFocus();
    Press(Qt::Key_Plus, Qt::ControlModifier);
    Press(Qt::Key_Plus, Qt::ControlModifier);
    const double factor = picture->Scale() / fitted;
    ASSERT_GT(factor, 1.2);
    EXPECT_NEAR(panel->Code()->font().pixelSize(), code * factor, 1.0);
    EXPECT_NEAR(narration->font().pixelSize(), said * factor, 1.0);

    Press(Qt::Key_Minus, Qt::ControlModifier);
    Press(Qt::Key_Minus, Qt::ControlModifier);
    Press(Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_LT(panel->Code()->font().pixelSize(), code);

    Press(Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(panel->Code()->font().pixelSize(), code);
    EXPECT_EQ(narration->font().pixelSize(), said);
}

}  // namespace
