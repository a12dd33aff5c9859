/*
 * Places the boxes in one pass from left to right, each from the left edge of the one before and
 * the right end of its own level. `places` and `rects` must already hold an entry for every
 * record.
 */
#include "heapview/picture/trees.h"

#include <algorithm>

#include "heapview/picture/boxes.h"

namespace heapview::layout {

void PlaceTree(const HeapSnapshot& snapshot, const std::vector<BoxPlace>& places, std::vector<HeapRect>& rects) {
    // The right end of each level's last box so far; -1 for none yet.
    std::vector<int> levelRight;
    int x = kHeapMargin + kSideTagRoom;
    int before = -1;
    for (std::size_t i = 0; i < snapshot.Records.size(); ++i) {
        if (places[i] == BoxPlace::Apart) continue;
        const HeapRecord& record = snapshot.Records[i];
        const int width = BoxWidth(record, kTreeWidths);
        // Half the new box's width and gap, rounded up: width 41 and gap 10 step 26 right.
        if (before >= 0) x = before + (width + kHeapTreeSpacing + 1) / 2;
        const auto level = static_cast<std::size_t>(std::max(record.Level, 0));
        if (level >= levelRight.size()) levelRight.resize(level + 1, -1);
        if (levelRight[level] >= 0) x = std::max(x, levelRight[level] + kHeapTreeSpacing);
        HeapRect rect{x, TreeLevelY(record.Level), width, kHeapTreeBoxHeight};
        // Dropped half a level's pitch, yet it still takes up room on its level.
        if (places[i] == BoxPlace::Out) rect.Y += (kHeapTreeBoxHeight + kHeapLevelSpacing) / 2;
        rects[i] = rect;
        levelRight[level] = x + width;
        before = x;
    }
}

}  // namespace heapview::layout
