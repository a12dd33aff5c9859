#include "lists/sortlist_window.h"

#include "frame/messages.h"
#include "frame/value_source.h"
#include "frame/value_text.h"
#include "lists/sorted_list_shape.h"
#include "platform/message_box.h"
#include "viewer/glyph_button.h"
#include "viewer/show_node.h"

namespace sortlist {

using frame::Glyph;
using viewer::GlyphBitmap;
using platform::TLabelSize;

TForm1::TForm1() : TForm("Form1") {
    const std::string_view nil = frame::NilText;
    Label1 = AddLabel({160, 96, 41, 31}, TLabelSize::Large, nil);
    Label2 = AddLabel({208, 104, 25, 21}, TLabelSize::Small, nil);
    BitBtn1 = AddBitBtn({184, 136, 49, 25}, GlyphBitmap(Glyph::Play), 0, [this] { BitBtn1Click(); });
    Button1 = AddButton({144, 56, 75, 25}, "Přidej prvek", 1, [this] { Button1Click(); });
    BitBtn2 = AddBitBtn({128, 136, 49, 25}, GlyphBitmap(Glyph::Stop), 2, [this] { BitBtn2Click(); });
    Memo1 = AddMemo({288, 56, 65, 137}, 3);
    BitBtn3 = AddBitBtn({160, 168, 43, 25}, GlyphBitmap(Glyph::WasteBin), 4, [this] { BitBtn3Click(); });
    Button2 = AddButton({144, 208, 75, 25}, "Zruš seznam", 5, [this] { Button2Click(); });

    Label1->SetDescription("Hodnota pod kurzorem");
    Label2->SetDescription("Následující prvek");
    BitBtn1->SetHint("Další prvek");
    BitBtn2->SetHint("Zpět na začátek");
    BitBtn3->SetHint("Smazat prvek");
    Memo1->SetDescription("Seřazený seznam hodnot");
}

void TForm1::FormCreate() {
    frame::Randomize();
    Head = nullptr;
    Current = nullptr;
}

// Leaves nothing to free twice, should the window be closed again.
void TForm1::FormClose() {
    lists::FreeList(Head);
    Head = nullptr;
    Current = nullptr;
}

void TForm1::DescribeHeap(heapview::HeapSnapshot& out) const { lists::DescribeSortedList(&Head, &Current, out); }

void TForm1::Button1Click() {
    if (!lists::InsertSorted(Head, Current, frame::NewValue())) {
        platform::ShowMessage(frame::OutOfMemoryText);
        return;
    }
    ShowNode(Current);
    ShowList(Head);
}

void TForm1::BitBtn1Click() {
    if (lists::MoveNext(Current)) ShowNode(Current);
}

void TForm1::BitBtn2Click() {
    lists::GoHead(Head, Current);
    ShowNode(Current);
}

void TForm1::BitBtn3Click() {
    lists::DeleteAtCursor(Head, Current);
    ShowNode(Current);
    ShowList(Head);
}

void TForm1::Button2Click() {
    lists::FreeList(Head);
    Head = nullptr;
    Current = nullptr;
    ShowNode(nullptr);
    Memo1->Clear();
}

// No label for a predecessor: the list has no back links.
void TForm1::ShowNode(const lists::TSListNode* node) {
    viewer::ShowNode(lists::Neighbourhood(node), Label1, nullptr, Label2);
}

void TForm1::ShowList(const lists::TSListNode* node) { Memo1->Lines.Assign(lists::Listing(node)); }

}  // namespace sortlist
