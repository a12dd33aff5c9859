#include "containers/lifoview_window.h"

#include "containers/linked_stack_shape.h"
#include "containers/shown_slots.h"
#include "frame/messages.h"
#include "frame/value_source.h"
#include "frame/value_text.h"
#include "platform/message_box.h"

namespace lifoview {

using platform::TLabelSize;

TForm1::TForm1() : TForm("LIFO") {
    const std::string_view none = frame::NoValueText;
    Label1 = AddLabel({112, 104, 41, 33}, TLabelSize::Small, none);
    Label2 = AddLabel({216, 104, 41, 33}, TLabelSize::Small, none);
    Button1 = AddButton({96, 64, 75, 25}, "Vlož", 0, [this] { Button1Click(); });
    Button2 = AddButton({192, 64, 75, 25}, "Vyber", 1, [this] { Button2Click(); });
    // The position the event carries is not needed: the handler reads the bar.
    ScrollBar1 = AddScrollBar({392, 55, 16, 210}, platform::sbVertical, 2, [this](int) { ScrollBar1Scroll(); });
    // Designed at 0..100, position 100; hidden until more than ten values are held.
    ScrollBar1->SetMax(100);
    ScrollBar1->SetPosition(100);
    ScrollBar1->Hide();

    Label1->SetDescription("Vložená hodnota");
    Label2->SetDescription("Vybraná hodnota");
    ScrollBar1->SetDescription("Posun zobrazení zásobníku");
}

// Nothing is drawn until the first press.
void TForm1::FormCreate() {
    containers::InitStack(Top);
    Count = 0;
    frame::Randomize();
    Canvas.Font.Size = 12;
}

void TForm1::FormClose() {
    while (containers::Pop(Top) != 0) {
    }
    Count = 0;
}

void TForm1::DescribeHeap(heapview::HeapSnapshot& out) const { containers::DescribeStack(&Top, out); }

void TForm1::Button1Click() {
    const std::int32_t v = frame::NewValue();
    if (!containers::Push(Top, v)) {
        platform::ShowMessage(frame::OutOfMemoryText);
        return;
    }
    Count = Count + 1;
    if (Count > containers::kSlotCount) {
        ScrollBar1->SetMin(0);
        ScrollBar1->SetMax(Count - containers::kSlotCount);
        ScrollBar1->SetPosition(0);
        ScrollBar1->Show();
    }
    Label1->SetCaption(frame::ValueText(v));
    Label2->SetCaption(frame::NoValueText);
    DrawStack(Top, Count);
}

// The label changes before the message comes up; the box is drawn after it
// is closed.
void TForm1::Button2Click() {
    const std::int32_t v = containers::Pop(Top);
    Label1->SetCaption(frame::NoValueText);
    if (v == 0) {
        Label2->SetCaption(frame::NoValueText);
        platform::ShowMessage(EmptyStackText);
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
    DrawStack(Top, Count);
}

// Position nodes from the top stay out of view.
void TForm1::ScrollBar1Scroll() { DrawStack(Top, Count - ScrollBar1->Position()); }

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
