// The window of lifoview: a stack drawn as an upright box open at the top,
// at most ten values in view, and a vertical scroll bar for the rest.
#pragma once

#include <string_view>

#include "containers/linked_stack.h"
#include "heapview/snapshot.h"
#include "platform/form.h"

namespace lifoview {

inline constexpr std::string_view EmptyStackText = "Zásobník je prázdný";

// Where slot i (1..10) of the box writes its value: slot 1 lowest.
inline constexpr int kSlotLeft = 350;
constexpr int SlotTop(int slot) { return 260 - 20 * slot; }

class TForm1 : public platform::TForm {
public:
    TForm1();

    void FormCreate() override;
    void FormClose() override;
    // What the heap view shows of the structure and of the window's pointers.
    void DescribeHeap(heapview::HeapSnapshot& out) const;

    void Button1Click();  // "Vlož"
    void Button2Click();  // "Vyber"
    void ScrollBar1Scroll();

    platform::TLabel* Label1;  // the value just pushed
    platform::TLabel* Label2;  // the value just popped
    platform::TButton* Button1;
    platform::TButton* Button2;
    platform::TScrollBar* ScrollBar1;

private:
    void DrawStack(const containers::TStackNode* First, int Depth);

    containers::TStackNode* Top = nullptr;
    int Count = 0;
};

}  // namespace lifoview
