// The window of fronta: a queue drawn as a horizontal tube open at both ends,
// the front on the left, at most ten values in view, and a horizontal scroll
// bar for the rest.
#pragma once

#include <cstdint>
#include <string_view>

#include "containers/container_window.h"
#include "containers/linked_queue.h"
#include "heapview/model/snapshot.h"

namespace fronta {

inline constexpr std::string_view EmptyQueueText = "Fronta je prázdná";

// Where slot i (1..10) of the tube writes its value: slot 1 leftmost.
constexpr int SlotLeft(int slot) { return 100 + 30 * slot; }
inline constexpr int kSlotTop = 200;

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

    void DrawQueue(const containers::TQueueNode* First, int Depth);

    containers::TQueueEnds Queue{};
};

}  // namespace fronta
