#include "heapview/picture/trees.h"

#include <algorithm>
#include <unordered_map>

#include "heapview/picture/boxes.h"

namespace heapview::layout {

void PlaceTree(const HeapSnapshot& snapshot, const std::vector<BoxPlace>& places, std::vector<HeapRect>& rects) {
    std::unordered_map<int, int> levelRight;
    int x = kHeapMargin + kSideTagRoom;
    int before = -1;
    for (std::size_t i = 0; i < snapshot.Records.size(); ++i) {
        if (places[i] == BoxPlace::Apart) continue;
        const HeapRecord& record = snapshot.Records[i];
        const int width = BoxWidth(record, kTreeWidths);
        if (before >= 0) x = before + (width + kHeapTreeSpacing + 1) / 2;
        if (const auto right = levelRight.find(record.Level); right != levelRight.end())
            x = std::max(x, right->second + kHeapTreeSpacing);
        HeapRect rect{x, TreeLevelY(record.Level), width, kHeapTreeBoxHeight};
        if (places[i] == BoxPlace::Out) rect.Y += (kHeapTreeBoxHeight + kHeapLevelSpacing) / 2;
        rects[i] = rect;
        levelRight[record.Level] = x + width;
        before = x;
    }
}

}  // namespace heapview::layout
