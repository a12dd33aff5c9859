// The window of lifoview: a stack drawn as an upright box open at the top,
// at most ten values in view, and a vertical scroll bar for the rest.
#pragma once

#include <cstdint>
#include <string_view>

#include "containers/container_window.h"
#include "containers/linked_stack.h"
#include "heapview/model/snapshot.h"

namespace lifoview {

inline constexpr std::string_view EmptyStackText = "Zásobník je prázdný";

// Where slot i (1..10) of the box writes its value: slot 1 lowest.
inline constexpr int kSlotLeft = 350;
constexpr int SlotTop(int slot) { return 260 - 20 * slot; }

class TForm1 : public containers::ContainerWindow {
public:
    TForm1();

    // What the heap view shows of the structure and of the window's pointers.
    void DescribeHeap(heapview::HeapSnapshot& out) const;

private:
    void InitStructure() override;
    bool Put(std::int32_t v) override;
    std::int32_t Take() override;
    void FreeStructure() override;
    void Draw(int Depth) override;

    void DrawStack(const containers::TStackNode* First, int Depth);

    containers::TStackNode* Top = nullptr;
};

}  // namespace lifoview
