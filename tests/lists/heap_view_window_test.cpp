// The heap view on the list windows: F2 opens and hides it, it follows every
// handler, and closing the main window takes it along. That the main window
// behaves the same with it open is a test all windows share.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/record_heap.h"
#include "heapview/window/view_window.h"
#include "lists/duolist_window.h"
#include "lists/sortlist_window.h"
#include "tests/support/heap_view_reader.h"
#include "tests/support/scripted_values.h"
#include "tests/support/window_driver.h"
#include "tests/support/with_view.h"
#include "viewer/heap_view.h"

namespace {

using testing_support::Captions;
using testing_support::Click;
using testing_support::ClickTimes;
using testing_support::OpenWindow;
using testing_support::PressF2;
using testing_support::ScriptedValues;
using testing_support::ViewReader;
using Lines = std::vector<std::string>;

class DuolistHeapView : public testing::Test {
protected:
    ViewReader Open() {
        PressF2(*form);
        EXPECT_NE(heap.View(), nullptr);
        return {heap.View()};
    }

    OpenWindow<duolist::TForm1> form;
    heapview::HeapViewAttachment& heap = viewer::AttachHeapView(*form);
};

TEST_F(DuolistHeapView, F2OpensTheViewAndHidesItAgain) {
    EXPECT_EQ(heap.View(), nullptr);  // never made unless asked for
    const ViewReader view = Open();
    EXPECT_TRUE(view.View->isVisible());
    EXPECT_TRUE(view.View->windowTitle().startsWith(QStringLiteral("Halda — ")));
    EXPECT_TRUE(form->Widget()->isVisible());

    PressF2(*form);
    EXPECT_FALSE(view.View->isVisible());
    PressF2(*form);
    EXPECT_TRUE(view.View->isVisible());
    PressF2(view.View);  // F2 in the view hides it too
    EXPECT_FALSE(view.View->isVisible());
    PressF2(*form);
    EXPECT_TRUE(view.View->isVisible());

    // Closing the view only hides it; F2 brings back the same one.
    view.View->close();
    QApplication::processEvents();
    EXPECT_FALSE(view.View->isVisible());
    EXPECT_TRUE(form->Widget()->isVisible());
    PressF2(*form);
    EXPECT_EQ(heap.View(), view.View);
    EXPECT_TRUE(view.View->isVisible());
}

TEST_F(DuolistHeapView, FollowsEveryHandlerRowsPointersAndLog) {
    const ViewReader view = Open();
    EXPECT_EQ(view.Rows(), 0);

    ScriptedValues values{10, 20, 30};
    ClickTimes(form->Button1, 3);
    EXPECT_EQ(view.Rows(), 3);
    EXPECT_EQ(view.Headings(), (Lines{"Typ", "Číslo", "Hodnota", "Prev", "Next", "Ukazatele"}));
    EXPECT_EQ(view.Column(0), (Lines{"TDListNode", "TDListNode", "TDListNode"}));
    EXPECT_EQ(view.Column(2), (Lines{"30", "20", "10"}));
    EXPECT_EQ(view.Column(5), (Lines{"Current", "", ""}));
    EXPECT_EQ(view.Cell(0, 3), "nil");
    EXPECT_EQ(view.Cell(0, 4), view.Cell(1, 1));  // 30.Next is the record of 20
    EXPECT_EQ(view.Cell(1, 3), view.Cell(0, 1));
    // The new record is logged allocated, empty, and then the value written into it.
    const QString thirty = QString::fromStdString(view.Cell(0, 1));
    const QStringList log = view.LogLines();
    const auto at = [&](const QString& text) {
        for (qsizetype i = 0; i < log.size(); ++i)
            if (log[i].endsWith(text)) return i;
        return qsizetype{-1};
    };
    EXPECT_GE(at(QStringLiteral("alokace TDListNode ") + thirty), 0);
    EXPECT_GT(at(QStringLiteral("zápis TDListNode ") + thirty + QStringLiteral(": hodnota 30")),
              at(QStringLiteral("alokace TDListNode ") + thirty));
    EXPECT_NE(view.Counts().find("Živé: 3"), std::string::npos) << view.Counts();
    ASSERT_EQ(view.Picture().Boxes.size(), 3u);
    ASSERT_NE(view.Picture().CursorBox(), nullptr);
    EXPECT_EQ(view.Picture().CursorBox(), &view.Picture().Boxes[0]);

    // A step allocates nothing, yet the cursor mark moves with it.
    Click(form->BitBtn1);
    EXPECT_EQ(view.Column(5), (Lines{"", "Current", ""}));
    EXPECT_EQ(view.Picture().CursorBox(), &view.Picture().Boxes[1]);

    const std::string freed = view.Cell(1, 1);
    Click(form->BitBtn4);
    EXPECT_EQ(view.Column(2), (Lines{"30", "10"}));
    EXPECT_EQ(view.LogLines().last().toStdString().substr(view.LogLines().last().indexOf(' ') + 1),
              "uvolnění TDListNode " + freed + ", hodnota 20");
}

// A handler reached without a button (the benchmarks do this) is caught up
// with once the event loop runs again.
TEST_F(DuolistHeapView, CatchesUpWithAnyChangeOfTheHeap) {
    const ViewReader view = Open();
    ScriptedValues values{10};
    form->Button1Click();
    QApplication::processEvents();
    EXPECT_EQ(view.Rows(), 1);
}

TEST_F(DuolistHeapView, ClosingTheMainWindowFreesTheListAndTakesTheViewAlong) {
    const ViewReader view = Open();
    ScriptedValues values{10, 20};
    ClickTimes(form->Button1, 2);
    form->Close();
    QApplication::processEvents();
    EXPECT_FALSE(view.View->isVisible());
    EXPECT_FALSE(view.View->testAttribute(Qt::WA_QuitOnClose));  // the view never keeps the program alive
    EXPECT_EQ(frame::RecordHeap::Live("TDListNode"), 0);
    // Hidden first, the view records nothing of the frees that end the program.
    EXPECT_FALSE(view.Model().Watching());
    for (const heapview::HeapLogEntry& entry : view.Model().Log()) EXPECT_NE(entry.Kind, heapview::LogKind::Freed);
}

TEST(SortlistHeapView, MarksHeadAndCursorOnTheirRecords) {
    testing_support::WithView<sortlist::TForm1> w;
    const ViewReader view{w.view};
    auto& form = w.form;
    ScriptedValues values{40, 20, 30};
    ClickTimes(form->Button1, 3);
    EXPECT_EQ(view.Headings(), (Lines{"Typ", "Číslo", "Hodnota", "Next", "Ukazatele"}));
    EXPECT_EQ(view.Column(2), (Lines{"20", "30", "40"}));
    EXPECT_EQ(view.Column(4), (Lines{"Head", "Current", ""}));
    Click(form->BitBtn2);  // back to the head
    EXPECT_EQ(view.Column(4), (Lines{"Head, Current", "", ""}));
    EXPECT_EQ(Captions(form->Label1, form->Label2), (Lines{"20", "30"}));
}

}  // namespace
