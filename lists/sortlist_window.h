// The window of sortlist: the cursor's value with its successor, the sorted
// list in the memo, and buttons to add, step, go back to the head, delete and
// destroy.
#pragma once

#include "heapview/model/snapshot.h"
#include "lists/sorted_list.h"
#include "platform/form.h"

namespace sortlist {

class TForm1 : public platform::TForm {
public:
    TForm1();

    void FormCreate() override;
    void FormClose() override;
    // What the heap view shows of the structure and of the window's pointers.
    void DescribeHeap(heapview::HeapSnapshot& out) const;

    void Button1Click();  // "Přidej prvek"
    void BitBtn1Click();  // play: the next node
    void BitBtn2Click();  // stop: back to the head
    void BitBtn3Click();  // waste bin
    void Button2Click();  // "Zruš seznam"

    platform::TLabel* Label1;  // the cursor
    platform::TLabel* Label2;  // its successor
    platform::TBitBtn* BitBtn1;
    platform::TButton* Button1;
    platform::TBitBtn* BitBtn2;
    platform::TMemo* Memo1;
    platform::TBitBtn* BitBtn3;
    platform::TButton* Button2;

protected:  // open to benchmarks that start from a prepared list
    void ShowNode(const lists::TSListNode* node);
    void ShowList(const lists::TSListNode* node);

    lists::TSListNode* Head = nullptr;
    lists::TSListNode* Current = nullptr;
};

}  // namespace sortlist
