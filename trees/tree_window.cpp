#include "trees/tree_window.h"

#include <cstdint>

#include "frame/messages.h"
#include "frame/value_source.h"
#include "frame/value_text.h"
#include "platform/message_box.h"
#include "trees/bst_shape.h"
#include "trees/tree_pages.h"
#include "viewer/glyph_button.h"
#include "viewer/show_node.h"

namespace treeview {

using frame::Glyph;
using viewer::GlyphBitmap;
using platform::TLabelSize;

TForm1::TForm1(const trees::FreeStrategy& strategy) : TForm("Form1"), Strategy(strategy) {
    const std::string_view nil = frame::NilText;
    Label1 = AddLabel({160, 96, 41, 31}, TLabelSize::Large, nil);
    Label2 = AddLabel({128, 136, 25, 21}, TLabelSize::Small, nil);
    Label3 = AddLabel({208, 136, 25, 21}, TLabelSize::Small, nil);
    BitBtn1 = AddBitBtn({224, 176, 49, 25}, GlyphBitmap(Glyph::StepForward), 0, [this] { BitBtn1Click(); });
    Button1 = AddButton({144, 48, 75, 25}, "Přidej prvek", 1, [this] { Button1Click(); });
    Memo1 = AddMemo({304, 48, 65, 153}, 2);
    BitBtn3 = AddBitBtn({88, 176, 49, 25}, GlyphBitmap(Glyph::StepBack), 3, [this] { BitBtn3Click(); });
    BitBtn4 = AddBitBtn({152, 176, 57, 25}, GlyphBitmap(Glyph::Stop), 4, [this] { BitBtn4Click(); });
    Button2 = AddButton({144, 216, 75, 25}, "Zruš strom", 5, [this] { Button2Click(); });

    Label1->SetDescription("Hodnota pod kurzorem");
    Label2->SetDescription("Levý potomek");
    Label3->SetDescription("Pravý potomek");
    BitBtn1->SetHint("Na pravého potomka");
    BitBtn3->SetHint("Na levého potomka");
    BitBtn4->SetHint("Zpět na kořen");
    Memo1->SetDescription("Vložené hodnoty v pořadí vkládání");
}

void TForm1::FormCreate() {
    frame::Randomize();
    Root = nullptr;
    Current = nullptr;
}

// Leaves nothing to free twice, should the window be closed again.
void TForm1::FormClose() {
    if (!Strategy.GuardEmptyTree || Root) FreeTree();
}

void TForm1::DescribeHeap(heapview::HeapSnapshot& out) const { trees::DescribeTree(&Root, &Current, out); }

heapview::PageMaker TForm1::HeapPages() const { return trees::TreePages(&Root); }

void TForm1::Button1Click() {
    const std::int32_t v = frame::NewValue();
    if (!trees::InsertValue(Root, Current, v)) {
        platform::ShowMessage(frame::OutOfMemoryText);
        return;
    }
    ShowNode(Root);
    Memo1->Lines.Add(frame::ValueText(v));
}

void TForm1::BitBtn1Click() {
    if (trees::MoveRight(Current)) ShowNode(Current);
}

void TForm1::BitBtn3Click() {
    if (trees::MoveLeft(Current)) ShowNode(Current);
}

void TForm1::BitBtn4Click() {
    trees::GoRoot(Root, Current);
    ShowNode(Current);
}

// The memo is cleared only here: it logs insertions and is never rebuilt from the tree.
void TForm1::Button2Click() {
    if (Strategy.GuardEmptyTree && !Root) return;
    FreeTree();
    ShowNode(nullptr);
    Memo1->Clear();
}

void TForm1::FreeTree() {
    Strategy.FreeTree(Root);
    Root = nullptr;
    Current = nullptr;
}

void TForm1::ShowNode(const trees::TBSTNode* node) {
    viewer::ShowNode(trees::Neighbourhood(node), Label1, Label2, Label3);
}

}  // namespace treeview
