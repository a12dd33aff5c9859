// The heap view on the tree window: after "Zruš strom" it draws the freed
// tree numbered in the order each program freed it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QTabWidget>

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

TEST(TreeHeapView, NumbersTheFreedTreeInEachProgramsOrder) {
    struct Case {
        const char* Name;
        const trees::DisposalStrategy* Strategy;
        std::vector<int> Numbers;  // on 30, 50, 70 as drawn
        std::string Line;          // #30 stands for the id of the record holding 30
    };
    const Case cases[] = {
        {"bstrec", &trees::RecursiveDisposal, {1, 3, 2},
         "Uvolněno uzlů: 3, v pořadí #30 (30), #70 (70), #50 (50). Nejhlubší rekurze: 2."},
        {"bstpile", &trees::StackDisposal, {3, 1, 2},
         "Uvolněno uzlů: 3, v pořadí #50 (50), #70 (70), #30 (30). Nejvíc buněk TWorkCell naráz: 2."},
        {"bstline", &trees::QueueDisposal, {2, 1, 3},
         "Uvolněno uzlů: 3, v pořadí #50 (50), #30 (30), #70 (70). Nejvíc buněk TWorkCell naráz: 2."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        OpenWindow<treeview::TForm1> form{*c.Strategy};
        heapview::HeapViewAttachment& heap = viewer::AttachHeapView(*form);
        PressF2(*form);
        const ViewReader view{heap.View()};
        auto* tabs = view.View->findChild<QTabWidget*>("heapTabs");
        EXPECT_TRUE(tabs->isTabVisible(1));  // the tree programs have a freed tree to show
        EXPECT_EQ(view.Text("heapDisposal"), "Zatím nic nebylo zrušeno.");

        ScriptedValues values{50, 30, 70};
        ClickTimes(form->Button1, 3);
        EXPECT_EQ(view.Rows(), 3);
        EXPECT_EQ(view.Column(2), (std::vector<std::string>{"30", "50", "70"}));
        EXPECT_EQ(view.Column(5), (std::vector<std::string>{"", "Root, Current", ""}));

        std::string line = c.Line;
        for (int row = 0; row < 3; ++row) {
            const std::string value = "#" + view.Cell(row, 2) + " ";
            line.replace(line.find(value), value.size() - 1, view.Cell(row, 1));
        }
        Click(form->Button2);
        EXPECT_EQ(view.Rows(), 0);
        EXPECT_EQ(view.Text("heapDisposal"), line);
        EXPECT_EQ(tabs->currentIndex(), 1);  // after a destroy the view turns to what was freed
        const heapview::HeapPicture& freed = view.Picture("heapDisposalPicture");
        std::vector<int> numbers;
        for (const heapview::HeapBox& box : freed.Boxes) numbers.push_back(box.Number);
        EXPECT_EQ(numbers, c.Numbers);
    }
}

}  // namespace
