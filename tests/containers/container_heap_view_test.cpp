// The heap view on the stack and queue windows: it follows puts and takes,
// marking the top of the stack and both ends of the queue. That the windows
// look the same with it open is a test all windows share.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "containers/fronta_window.h"
#include "containers/lifoview_window.h"
#include "tests/support/heap_view_reader.h"
#include "tests/support/scripted_values.h"
#include "tests/support/window_driver.h"
#include "tests/support/with_view.h"

namespace {

using testing_support::ClickTimes;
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
        EXPECT_EQ(view.Text("heapPointers"), "Ukazatele okna: Front = nil   Rear = uvolněný");
    }
}

}  // namespace
