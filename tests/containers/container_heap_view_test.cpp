// The heap view on the stack and queue windows: it follows puts and takes,
// marking the top of the stack and both ends of the queue. That the windows
// look the same with it open is a test all windows share.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "containers/fronta_window.h"
#include "heapview/model/record_texts.h"
#include "heapview/window/replay_view.h"
#include "containers/lifoview_window.h"
#include "tests/support/heap_view_reader.h"
#include "tests/support/scripted_values.h"
#include "tests/support/window_driver.h"
#include "tests/support/with_view.h"

namespace {

using testing_support::Activate;
using testing_support::Click;
using testing_support::ClickTimes;
using testing_support::Press;
using testing_support::ScriptedValues;
using testing_support::ViewReader;
using testing_support::WithView;
using Lines = std::vector<std::string>;

TEST(ContainerHeapView, MarksTopOfTheStackAndBothEndsOfTheQueue) {
    ScriptedValues values{5, 9, 5, 9};
    {
        WithView<lifoview::TForm1> w;
        auto& form = w.form;
        const ViewReader view{w.view};
        ClickTimes(form->Button1, 2);
        EXPECT_EQ(view.Column(2), (Lines{"9", "5"}));
        EXPECT_EQ(view.Column(4), (Lines{"Top", ""}));
        EXPECT_EQ(view.Picture().Boxes.size(), 2u);
        EXPECT_EQ(view.Picture().Arranged, heapview::Arrangement::Column);
    }
    {
        WithView<fronta::TForm1> w;
        auto& form = w.form;
        const ViewReader view{w.view};
        ClickTimes(form->Button1, 2);
        EXPECT_EQ(view.Column(2), (Lines{"5", "9"}));
        EXPECT_EQ(view.Column(4), (Lines{"Front", "Rear"}));
        ClickTimes(form->Button2, 2);
        const std::string freed = heapview::IdText(w.view->OperationView()->Shown()->FreeOrder.back());
        EXPECT_EQ(view.Text("heapPointers"), "Ukazatele okna v kroku 5 z 5: Front = nil   Rear = " + freed + " (uvolněný)");
    }
}

// The window's pointers over the view are those of the step in sight, and
// say which step that is: a take from a queue of one, stepped back to its
// start, where Front and Rear both held the node it frees, and on to where
// Front has moved past it.
TEST(ContainerHeapView, ThePointersOverTheViewAreThoseOfTheStepInSight) {
    ScriptedValues values{5};
    WithView<fronta::TForm1> w;
    const ViewReader view{w.view};
    Click(w.form->Button1);
    Click(w.form->Button2);
    const std::string node = heapview::IdText(w.view->OperationView()->Shown()->FreeOrder.back());
    ASSERT_NE(Activate(w.view), nullptr);
    Press(Qt::Key_Home);
    EXPECT_EQ(view.Text("heapPointers"), "Ukazatele okna v kroku 1 z 5: Front = " + node + "   Rear = " + node);
    const QString raw = w.view->findChild<QLabel*>("heapPointers")->text();
    EXPECT_TRUE(raw.contains(QString::fromUtf8("Front\u00A0=\u00A0"))) << "a wrapped line keeps a pointer with its target";
    Press(Qt::Key_Right);
    Press(Qt::Key_Right);
    EXPECT_EQ(view.Text("heapPointers"), "Ukazatele okna v kroku 3 z 5: Front = nil   Rear = " + node);
    Press(Qt::Key_End);
    EXPECT_EQ(view.Text("heapPointers"), "Ukazatele okna v kroku 5 z 5: Front = nil   Rear = " + node + " (uvolněný)");
}

}  // namespace
