// The window of duolist: the cursor's value with its two neighbours, the whole
// list in the memo, and buttons to add, step, delete and destroy.
#pragma once

#include "heapview/model/snapshot.h"
#include "lists/cursor_list.h"
#include "platform/form.h"

namespace duolist {

class TForm1 : public platform::TForm {
public:
    TForm1();

    void FormCreate() override;
    void FormClose() override;
    // What the heap view shows of the structure and of the window's pointers.
    void DescribeHeap(heapview::HeapSnapshot& out) const;

    void Button1Click();  // "Přidej prvek"
    void BitBtn1Click();  // step forward
    void BitBtn3Click();  // step back
    void BitBtn4Click();  // waste bin
    void Button2Click();  // "Zruš seznam"

    platform::TLabel* Label1;  // the cursor
    platform::TLabel* Label2;  // its predecessor
    platform::TLabel* Label3;  // its successor
    platform::TBitBtn* BitBtn1;
    platform::TButton* Button1;
    platform::TMemo* Memo1;
    platform::TBitBtn* BitBtn3;
    platform::TBitBtn* BitBtn4;
    platform::TButton* Button2;

protected:  // open to benchmarks that start from a prepared list
    void ShowNode(const lists::TDListNode* node);
    void ShowList(const lists::TDListNode* node);

    lists::TDListNode* Current = nullptr;
};

}  // namespace duolist
