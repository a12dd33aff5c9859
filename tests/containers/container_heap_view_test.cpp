// The heap view on the stack and queue windows: it follows puts and takes,
// and the window's picture, labels and messages are the same with it open.
#include <gtest/gtest.h>

#include <QImage>
#include <QTest>

#include <functional>
#include <string>
#include <vector>

#include "containers/fronta_window.h"
#include "containers/lifoview_window.h"
#include "tests/platform/picture.h"
#include "tests/support/heap_view_reader.h"
#include "tests/support/scripted_values.h"
#include "tests/support/window_driver.h"
#include "viewer/heap_view.h"

namespace {

using testing_support::Arrow;
using testing_support::Captions;
using testing_support::Click;
using testing_support::ClickTimes;
using testing_support::MessageRecorder;
using testing_support::OpenWindow;
using testing_support::PressF2;
using testing_support::ScriptedValues;
using testing_support::ViewReader;
using Lines = std::vector<std::string>;

struct State {
    QImage Picture;
    Lines Labels;
    bool operator==(const State&) const = default;
};

// Puts twelve, scrolls one step, takes thirteen (the last from an empty
// container), and notes the window after each step.
template <class Form>
std::vector<State> RunSteps(bool withView, std::vector<std::string>& messages) {
    ScriptedValues values{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    MessageRecorder recorder;
    OpenWindow<Form> form;
    heapview::HeapViewAttachment& heap = viewer::AttachHeapView(*form);
    if (withView) PressF2(*form);
    std::vector<std::function<void()>> steps;
    for (int i = 0; i < 12; ++i) steps.push_back([&] { Click(form->Button1); });
    steps.push_back([&] {
        const QPoint at = testing_support::ArrowPoint(form->ScrollBar1, Arrow::Less);
        QTest::mousePress(form->ScrollBar1->Widget(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(form->ScrollBar1->Widget(), Qt::LeftButton, Qt::NoModifier, at);
    });
    for (int i = 0; i < 13; ++i) steps.push_back([&] { Click(form->Button2); });
    std::vector<State> states;
    for (const auto& step : steps) {
        step();
        states.push_back({testing_support::Picture(*form), Captions(form->Label1, form->Label2)});
    }
    for (const auto& shown : recorder.Messages()) messages.push_back(shown.Text);
    if (withView) {
        EXPECT_EQ(ViewReader{heap.View()}.Rows(), 0);
    }
    return states;
}

template <class Form>
void ExpectSameWithAndWithoutTheView() {
    std::vector<std::string> messagesWithout, messagesWith;
    const std::vector<State> without = RunSteps<Form>(false, messagesWithout);
    const std::vector<State> with = RunSteps<Form>(true, messagesWith);
    ASSERT_EQ(with.size(), without.size());
    for (std::size_t i = 0; i < with.size(); ++i) {
        EXPECT_EQ(with[i].Labels, without[i].Labels) << "after step " << i;
        EXPECT_TRUE(with[i].Picture == without[i].Picture) << "picture after step " << i;

    }
    EXPECT_EQ(messagesWith, messagesWithout);
    EXPECT_EQ(messagesWith.size(), 1u);
}

TEST(ContainerHeapView, LifoviewLooksTheSameWithTheViewOpen) { ExpectSameWithAndWithoutTheView<lifoview::TForm1>(); }

TEST(ContainerHeapView, FrontaLooksTheSameWithTheViewOpen) { ExpectSameWithAndWithoutTheView<fronta::TForm1>(); }

TEST(ContainerHeapView, MarksTopOfTheStackAndBothEndsOfTheQueue) {
    ScriptedValues values{5, 9, 5, 9};
    {
        OpenWindow<lifoview::TForm1> form;
        heapview::HeapViewAttachment& heap = viewer::AttachHeapView(*form);
        PressF2(*form);
        const ViewReader view{heap.View()};
        ClickTimes(form->Button1, 2);
        EXPECT_EQ(view.Column(2), (Lines{"9", "5"}));
        EXPECT_EQ(view.Column(4), (Lines{"Top", ""}));
        EXPECT_EQ(view.Picture().Boxes.size(), 2u);
        EXPECT_GT(view.Picture().Boxes[1].Rect.Y, view.Picture().Boxes[0].Rect.Y);  // a column
    }
    {
        OpenWindow<fronta::TForm1> form;
        heapview::HeapViewAttachment& heap = viewer::AttachHeapView(*form);
        PressF2(*form);
        const ViewReader view{heap.View()};
        ClickTimes(form->Button1, 2);
        EXPECT_EQ(view.Column(2), (Lines{"5", "9"}));
        EXPECT_EQ(view.Column(4), (Lines{"Front", "Rear"}));
        ClickTimes(form->Button2, 2);
        EXPECT_EQ(view.Text("heapPointers"), "Ukazatele okna: Front = nil");
    }
}

}  // namespace
