// The window shared by bstrec, bstpile and bstline: the cursor's value with its
// two children, a log of every inserted value, and buttons to add, step down,
// go back to the root and destroy the tree. The programs differ only in the
// strategy of freeing the tree they hand to the constructor.
#pragma once

#include "heapview/model/snapshot.h"
#include "heapview/window/page.h"
#include "platform/form.h"
#include "trees/bst.h"
#include "trees/free_tree.h"

namespace treeview {

class TForm1 : public platform::TForm {
public:
    explicit TForm1(const trees::FreeStrategy& strategy);

    void FormCreate() override;
    void FormClose() override;
    // What the heap view shows of the structure and of the window's pointers.
    void DescribeHeap(heapview::HeapSnapshot& out) const;
    // The heap view's pages that free copies of the tree every way.
    heapview::PageMaker HeapPages() const;

    void Button1Click();  // "Přidej prvek"
    void BitBtn1Click();  // step forward: right child
    void BitBtn3Click();  // step back: left child
    void BitBtn4Click();  // stop: back to the root
    void Button2Click();  // "Zruš strom"

    platform::TLabel* Label1;  // the cursor
    platform::TLabel* Label2;  // its left child
    platform::TLabel* Label3;  // its right child
    platform::TBitBtn* BitBtn1;
    platform::TButton* Button1;
    platform::TMemo* Memo1;
    platform::TBitBtn* BitBtn3;
    platform::TBitBtn* BitBtn4;
    platform::TButton* Button2;

private:
    void ShowNode(const trees::TBSTNode* node);
    void FreeTree();

    trees::FreeStrategy Strategy;
    trees::TBSTNode* Root = nullptr;
    trees::TBSTNode* Current = nullptr;
};

}  // namespace treeview
