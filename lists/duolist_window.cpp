/*
 * Connects the duolist form to the cursor list: a button handler calls a list operation on
 * Current, then refreshes what that operation can have changed. ShowNode fills the three labels
 * and ShowList the memo, both reading the list afresh. Current is the form's only hold on the
 * nodes, so it is set to nil whenever the list is freed.
 */
#include "lists/duolist_window.h"

#include "frame/messages.h"
#include "frame/value_source.h"
#include "frame/value_text.h"
#include "lists/cursor_list_shape.h"
#include "platform/message_box.h"
#include "viewer/glyph_button.h"
#include "viewer/show_node.h"

namespace duolist {

using frame::Glyph;
using viewer::GlyphBitmap;
using platform::TLabelSize;

TForm1::TForm1() : TForm("Form1") {
    const std::string_view nil = frame::NilText;
    // The labels start with the same nil text that Neighbourhood gives for an empty list.
    Label1 = AddLabel({160, 96, 41, 31}, TLabelSize::Large, nil);
    Label2 = AddLabel({128, 104, 25, 21}, TLabelSize::Small, nil);
    Label3 = AddLabel({208, 104, 25, 21}, TLabelSize::Small, nil);
    BitBtn1 = AddBitBtn({184, 136, 49, 25}, GlyphBitmap(Glyph::StepForward), 0, [this] { BitBtn1Click(); });
    Button1 = AddButton({144, 48, 75, 25}, "Přidej prvek", 1, [this] { Button1Click(); });
    Memo1 = AddMemo({256, 48, 65, 145}, 2);
    BitBtn3 = AddBitBtn({128, 136, 49, 25}, GlyphBitmap(Glyph::StepBack), 3, [this] { BitBtn3Click(); });
    BitBtn4 = AddBitBtn({152, 168, 49, 25}, GlyphBitmap(Glyph::WasteBin), 4, [this] { BitBtn4Click(); });
    Button2 = AddButton({144, 208, 75, 25}, "Zruš seznam", 5, [this] { Button2Click(); });

    Label1->SetDescription("Hodnota pod kurzorem");
    Label2->SetDescription("Předchozí prvek");
    Label3->SetDescription("Následující prvek");
    BitBtn1->SetHint("Další prvek");
    BitBtn3->SetHint("Předchozí prvek");
    BitBtn4->SetHint("Smazat prvek");
    Memo1->SetDescription("Seznam hodnot");
}

// Drops the cursor without freeing anything, so it must run while no list is held.
void TForm1::FormCreate() {
    frame::Randomize();
    Current = nullptr;
}

// Leaves nothing to free twice, should the window be closed again.
void TForm1::FormClose() {
    lists::FreeList(Current);
    Current = nullptr;
}

void TForm1::DescribeHeap(heapview::HeapSnapshot& out) const { lists::DescribeCursorList(&Current, out); }

// When allocation fails the list is unchanged, so the handler leaves labels and memo as they are.
void TForm1::Button1Click() {
    if (!lists::InsertBeforeCursor(Current, frame::NewValue())) {
        platform::ShowMessage(frame::OutOfMemoryText);
        return;
    }
    ShowNode(Current);
    ShowList(Current);
}

// Stepping changes no values, so the memo is left alone; at the end of the list nothing is
// redrawn.
void TForm1::BitBtn1Click() {
    if (lists::MoveNext(Current)) ShowNode(Current);
}

void TForm1::BitBtn3Click() {
    if (lists::MovePrev(Current)) ShowNode(Current);
}

// After the last node is deleted Current is nil, which both calls accept: the labels show nil and
// the memo gets no lines.
void TForm1::BitBtn4Click() {
    lists::DeleteAtCursor(Current);
    ShowNode(Current);
    ShowList(Current);
}

void TForm1::Button2Click() {
    lists::FreeList(Current);
    Current = nullptr;
    ShowNode(nullptr);
    Memo1->Clear();
}

void TForm1::ShowNode(const lists::TDListNode* node) {
    viewer::ShowNode(lists::Neighbourhood(node), Label1, Label2, Label3);
}

void TForm1::ShowList(const lists::TDListNode* node) { Memo1->Lines.Assign(lists::Listing(node)); }

}  // namespace duolist
