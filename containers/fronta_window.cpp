#include "containers/fronta_window.h"

#include "containers/linked_queue_shape.h"
#include "containers/shown_slots.h"
#include "frame/value_text.h"

namespace fronta {

TForm1::TForm1()
    : ContainerWindow({.Caption = "FIFO",
                       .BarBox = {125, 232, 302, 16},
                       .BarKind = platform::sbHorizontal,
                       .BarDescription = "Posun zobrazení fronty",
                       .EmptyText = EmptyQueueText,
                       // A put shows the rear: the ten newest values.
                       .Newest = containers::TNewestNode::Last,
                       // Unlike the stack window, the label changes only after
                       // the message is closed.
                       .EmptyTake = containers::TEmptyTake::ReportThenClearLabel}) {}

void TForm1::DescribeHeap(heapview::HeapSnapshot& out) const { containers::DescribeQueue(Queue, out); }

void TForm1::InitStructure() { containers::InitQueue(Queue); }

bool TForm1::Put(std::int32_t v) { return containers::Enqueue(Queue, v); }

std::int32_t TForm1::Take() { return containers::Dequeue(Queue.Front); }

void TForm1::FreeStructure() {
    while (containers::Dequeue(Queue.Front) != 0) {
    }
    containers::InitQueue(Queue);  // Rear would otherwise keep pointing at a freed node
}

void TForm1::Draw(int Depth) { DrawQueue(Queue.Front, Depth); }

void TForm1::DrawQueue(const containers::TQueueNode* First, int Depth) {
    Canvas.Pen.Color = platform::clBlack;
    Canvas.Pen.Width = 3;
    Canvas.Rectangle(125, 190, 425, 230);  // the fill wipes the previous values
    Canvas.Pen.Color = platform::clWhite;
    Canvas.MoveTo(125, 193);  // open both ends between their corners
    Canvas.LineTo(125, 226);
    Canvas.MoveTo(424, 193);
    Canvas.LineTo(424, 226);
    for (const containers::TSlotValue& shown :
         containers::SelectShownSlots(First, Count, Depth, containers::TSlotOrder::Upward))
        Canvas.TextOut(SlotLeft(shown.Slot), kSlotTop, frame::ValueText(shown.Value));
}

}  // namespace fronta
