#include "containers/lifoview_window.h"

#include "containers/linked_stack_shape.h"
#include "containers/shown_slots.h"
#include "frame/value_text.h"

namespace lifoview {

TForm1::TForm1()
    : ContainerWindow({.Caption = "LIFO",
                       .BarBox = {392, 55, 16, 210},
                       .BarKind = platform::sbVertical,
                       .BarDescription = "Posun zobrazení zásobníku",
                       .EmptyText = EmptyStackText,
                       .Newest = containers::TNewestNode::First,
                       // The label changes before the message comes up; the box
                       // is drawn after it is closed.
                       .EmptyTake = containers::TEmptyTake::ClearLabelThenReport}) {}

void TForm1::DescribeHeap(heapview::HeapSnapshot& out) const { containers::DescribeStack(&Top, out); }

void TForm1::InitStructure() { containers::InitStack(Top); }

bool TForm1::Put(std::int32_t v) { return containers::Push(Top, v); }

std::int32_t TForm1::Take() { return containers::Pop(Top); }

void TForm1::FreeStructure() {
    while (containers::Pop(Top) != 0) {
    }
}

void TForm1::Draw(int Depth) { DrawStack(Top, Depth); }

void TForm1::DrawStack(const containers::TStackNode* First, int Depth) {
    Canvas.Pen.Color = platform::clBlack;
    Canvas.Pen.Width = 3;
    Canvas.Rectangle(340, 55, 390, 265);  // the fill wipes the previous values
    Canvas.Pen.Color = platform::clWhite;
    Canvas.MoveTo(343, 55);  // open the top edge between its corners
    Canvas.LineTo(386, 55);
    for (const containers::TSlotValue& shown :
         containers::SelectShownSlots(First, Count, Depth, containers::TSlotOrder::Downward))
        Canvas.TextOut(kSlotLeft, SlotTop(shown.Slot), frame::ValueText(shown.Value));
}

}  // namespace lifoview
