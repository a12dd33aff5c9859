// The window lifoview and fronta share: a value put in and a value taken out,
// a picture of at most ten values, and a scroll bar for the rest. Each program
// adds its structure, its picture and the few ways it was designed to differ.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/form.h"

namespace containers {

// Where the chain keeps its newest value, and so where "Vlož" turns the view:
// the stack's at its first node (the bar at 0, the picture drawn from the
// first node), the queue's at its last (the bar at its maximum, the picture
// drawn from the tenth node before the end).
enum class TNewestNode { First, Last };

// When "Vyber" finds nothing to take: the stack's Label2 reads "--" before its
// message comes up, the queue's only once the message is closed.
enum class TEmptyTake { ClearLabelThenReport, ReportThenClearLabel };

// What the two windows were designed with differently.
struct TContainerDesign {
    std::string_view Caption;
    platform::TBox BarBox;
    platform::TScrollBarKind BarKind;
    std::string_view BarDescription;
    std::string_view EmptyText;  // the message of "Vyber" when there is nothing to take
    TNewestNode Newest;
    TEmptyTake EmptyTake;
};

class ContainerWindow : public platform::TForm {
public:
    void FormCreate() override;
    void FormClose() override;

    void Button1Click();  // "Vlož"
    void Button2Click();  // "Vyber"
    void ScrollBar1Scroll();

    platform::TLabel* Label1;  // the value just put in
    platform::TLabel* Label2;  // the value just taken
    platform::TButton* Button1;
    platform::TButton* Button2;
    platform::TScrollBar* ScrollBar1;

protected:
    explicit ContainerWindow(const TContainerDesign& design);

    int Count = 0;

private:
    // The structure's own operations, as the program names them.
    virtual void InitStructure() = 0;
    // False, changing nothing, when no node could be allocated.
    virtual bool Put(std::int32_t v) = 0;
    // 0 when there is nothing to take.
    virtual std::int32_t Take() = 0;
    virtual void FreeStructure() = 0;
    // Draws the picture; Depth counts the nodes from the first one drawn to
    // the end of the chain (containers/shown_slots.h).
    virtual void Draw(int Depth) = 0;

    const TContainerDesign design_;
};

}  // namespace containers
