#include "containers/fronta_window.h"

#include "containers/linked_queue_shape.h"
#include "containers/shown_slots.h"
#include "frame/messages.h"
#include "frame/value_source.h"
#include "frame/value_text.h"
#include "platform/message_box.h"

namespace fronta {

using platform::TLabelSize;

TForm1::TForm1() : TForm("FIFO") {
    const std::string_view none = frame::NoValueText;
    Label1 = AddLabel({112, 104, 41, 33}, TLabelSize::Small, none);
    Label2 = AddLabel({216, 104, 41, 33}, TLabelSize::Small, none);
    Button1 = AddButton({96, 64, 75, 25}, "Vlož", 0, [this] { Button1Click(); });
    Button2 = AddButton({192, 64, 75, 25}, "Vyber", 1, [this] { Button2Click(); });
    // The position the event carries is not needed: the handler reads the bar.
    ScrollBar1 = AddScrollBar({125, 232, 302, 16}, platform::sbHorizontal, 2, [this](int) { ScrollBar1Scroll(); });
    // Designed at 0..100, position 100; hidden until more than ten values are held.
    ScrollBar1->SetMax(100);
    ScrollBar1->SetPosition(100);
    ScrollBar1->Hide();

    Label1->SetDescription("Vložená hodnota");
    Label2->SetDescription("Vybraná hodnota");
    ScrollBar1->SetDescription("Posun zobrazení fronty");
}

// Nothing is drawn until the first press.
void TForm1::FormCreate() {
    containers::InitQueue(Queue);
    Count = 0;
    frame::Randomize();
    Canvas.Font.Size = 12;
}

void TForm1::FormClose() {
    while (containers::Dequeue(Queue.Front) != 0) {
    }
    containers::InitQueue(Queue);  // Rear would otherwise keep pointing at a freed node
    Count = 0;
}

void TForm1::DescribeHeap(heapview::HeapSnapshot& out) const { containers::DescribeQueue(Queue, out); }

// The view goes to the rear: the ten newest values.
void TForm1::Button1Click() {
    const std::int32_t v = frame::NewValue();
    if (!containers::Enqueue(Queue, v)) {
        platform::ShowMessage(frame::OutOfMemoryText);
        return;
    }
    Count = Count + 1;
    if (Count > containers::kSlotCount) {
        ScrollBar1->SetMin(0);
        ScrollBar1->SetMax(Count - containers::kSlotCount);
        ScrollBar1->SetPosition(ScrollBar1->Max());
        ScrollBar1->Show();
    }
    Label1->SetCaption(frame::ValueText(v));
    Label2->SetCaption(frame::NoValueText);
    DrawQueue(Queue.Front, Count <= containers::kSlotCount ? Count : containers::kSlotCount);
}

// Unlike the stack window, the label changes only after the message is
// closed. The view goes to the front.
void TForm1::Button2Click() {
    const std::int32_t v = containers::Dequeue(Queue.Front);
    Label1->SetCaption(frame::NoValueText);
    if (v == 0) {
        platform::ShowMessage(EmptyQueueText);
        Label2->SetCaption(frame::NoValueText);
    } else {
        Count = Count - 1;
        Label2->SetCaption(frame::ValueText(v));
        if (Count > containers::kSlotCount) {
            ScrollBar1->SetPosition(0);
            ScrollBar1->SetMax(ScrollBar1->Max() - 1);
        } else {
            ScrollBar1->Hide();
        }
    }
    DrawQueue(Queue.Front, Count);
}

// Position nodes from the front stay out of view.
void TForm1::ScrollBar1Scroll() { DrawQueue(Queue.Front, Count - ScrollBar1->Position()); }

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
