#include "containers/container_window.h"

#include <algorithm>

#include "containers/shown_slots.h"
#include "frame/messages.h"
#include "frame/value_source.h"
#include "frame/value_text.h"
#include "platform/message_box.h"

namespace containers {

using platform::TLabelSize;

ContainerWindow::ContainerWindow(const TContainerDesign& design) : TForm(design.Caption), design_(design) {
    const std::string_view none = frame::NoValueText;
    Label1 = AddLabel({112, 104, 41, 33}, TLabelSize::Small, none);
    Label2 = AddLabel({216, 104, 41, 33}, TLabelSize::Small, none);
    Button1 = AddButton({96, 64, 75, 25}, "Vlož", 0, [this] { Button1Click(); });
    Button2 = AddButton({192, 64, 75, 25}, "Vyber", 1, [this] { Button2Click(); });
    // The position the event carries is not needed: the handler reads the bar.
    ScrollBar1 = AddScrollBar(design.BarBox, design.BarKind, 2, [this](int) { ScrollBar1Scroll(); });
    // Designed at 0..100, position 100; hidden until more than ten values are held.
    ScrollBar1->SetMax(100);
    ScrollBar1->SetPosition(100);
    ScrollBar1->Hide();

    Label1->SetDescription("Vložená hodnota");
    Label2->SetDescription("Vybraná hodnota");
    ScrollBar1->SetDescription(design.BarDescription);
}

// Nothing is drawn until the first press.
void ContainerWindow::FormCreate() {
    InitStructure();
    Count = 0;
    frame::Randomize();
    Canvas.Font.Size = 12;
}

void ContainerWindow::FormClose() {
    FreeStructure();
    Count = 0;
}

// The view goes to the newest value: the stack's top, or the queue's rear
// with the ten newest values.
void ContainerWindow::Button1Click() {
    const std::int32_t v = frame::NewValue();
    if (!Put(v)) {
        platform::ShowMessage(frame::OutOfMemoryText);
        return;
    }
    Count = Count + 1;
    const bool newestLast = design_.Newest == TNewestNode::Last;
    if (Count > kSlotCount) {
        ScrollBar1->SetMin(0);
        ScrollBar1->SetMax(Count - kSlotCount);
        ScrollBar1->SetPosition(newestLast ? ScrollBar1->Max() : 0);
        ScrollBar1->Show();
    }
    Label1->SetCaption(frame::ValueText(v));
    Label2->SetCaption(frame::NoValueText);
    Draw(newestLast ? std::min(Count, kSlotCount) : Count);
}

// The picture is drawn only once any message is closed; whether Label2 is
// cleared before the message comes up or after it is closed is the window's
// own (TEmptyTake). The view goes to position 0: the stack's top, the queue's
// front.
void ContainerWindow::Button2Click() {
    const std::int32_t v = Take();
    Label1->SetCaption(frame::NoValueText);
    if (v == 0) {
        if (design_.EmptyTake == TEmptyTake::ClearLabelThenReport) Label2->SetCaption(frame::NoValueText);
        platform::ShowMessage(design_.EmptyText);
        if (design_.EmptyTake == TEmptyTake::ReportThenClearLabel) Label2->SetCaption(frame::NoValueText);
    } else {
        Count = Count - 1;
        Label2->SetCaption(frame::ValueText(v));
        if (Count > kSlotCount) {
            ScrollBar1->SetPosition(0);
            ScrollBar1->SetMax(ScrollBar1->Max() - 1);
        } else {
            ScrollBar1->Hide();
        }
    }
    Draw(Count);
}

// Position nodes from the first (the stack's top, the queue's front) stay out
// of view.
void ContainerWindow::ScrollBar1Scroll() { Draw(Count - ScrollBar1->Position()); }

}  // namespace containers
