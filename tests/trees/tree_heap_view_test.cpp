// The heap view on the tree window: before any "Zruš strom" it says the tree
// was not freed yet; after one it writes the model's note of the disposal and
// draws the freed tree numbered as the model numbered it. How each strategy
// orders the frees is the strategies' own test; that the model numbers what
// it saw is the model's.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QTabWidget>

#include "heapview/model.h"
#include "tests/support/example_trees.h"
#include "tests/support/heap_view_reader.h"
#include "tests/support/scripted_values.h"
#include "tests/support/window_driver.h"
#include "trees/tree_disposal.h"
#include "trees/tree_window.h"
#include "viewer/heap_view.h"

namespace {

using testing_support::Click;
using testing_support::ClickTimes;
using testing_support::OpenWindow;
using testing_support::PressF2;
using testing_support::ScriptedValues;
using testing_support::ViewReader;
using Lines = std::vector<std::string>;

TEST(TreeHeapView, ShowsTheNoteOfTheFreedTreeAndNumbersItsDrawing) {
    OpenWindow<treeview::TForm1> form{trees::StackDisposal};
    heapview::HeapViewAttachment& heap = viewer::AttachHeapView(*form);
    PressF2(*form);
    const ViewReader view{heap.View()};
    auto* tabs = view.View->findChild<QTabWidget*>();
    EXPECT_TRUE(tabs->isTabVisible(1));  // the tree programs have a freed tree to show
    EXPECT_EQ(view.Text("heapDisposal"), "Strom zatím nebyl zrušen.");

    ScriptedValues values{testing_support::kRootWithTwoChildren};
    ClickTimes(form->Button1, 3);
    EXPECT_EQ(view.Rows(), 3);
    EXPECT_EQ(view.Column(2), (Lines{"30", "50", "70"}));
    EXPECT_EQ(view.Column(5), (Lines{"", "Root, Current", ""}));

    Click(form->Button2);
    EXPECT_EQ(view.Rows(), 0);
    ASSERT_TRUE(view.Model().LastDisposal().has_value());
    const heapview::TreeDisposal& disposal = *view.Model().LastDisposal();
    EXPECT_EQ(view.Text("heapDisposal"), heapview::DisposalLine(disposal));
    const heapview::HeapPicture& freed = view.Picture("heapDisposalPicture");
    std::vector<int> numbers;
    for (const heapview::HeapBox& box : freed.Boxes) numbers.push_back(box.Number);
    EXPECT_EQ(numbers, disposal.Order);
    EXPECT_EQ(numbers.size(), 3u);
}

}  // namespace
