// The window of fronta: a queue drawn as a horizontal tube open at both ends,
// the front on the left, at most ten values in view, and a horizontal scroll
// bar for the rest.
#pragma once

#include <string_view>

#include "containers/linked_queue.h"
#include "heapview/snapshot.h"
#include "platform/form.h"

namespace fronta {

inline constexpr std::string_view EmptyQueueText = "Fronta je prázdná";

// Where slot i (1..10) of the tube writes its value: slot 1 leftmost.
constexpr int SlotLeft(int slot) { return 100 + 30 * slot; }
inline constexpr int kSlotTop = 200;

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

    platform::TLabel* Label1;  // the value just put in
    platform::TLabel* Label2;  // the value just taken
    platform::TButton* Button1;
    platform::TButton* Button2;
    platform::TScrollBar* ScrollBar1;

private:
    void DrawQueue(const containers::TQueueNode* First, int Depth);

    containers::TQueueEnds Queue{};
    int Count = 0;
};

}  // namespace fronta
