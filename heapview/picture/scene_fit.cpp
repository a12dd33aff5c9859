/*
 * Carries two values from step to step of a scene: the number of boxes to a line, which goes into
 * each layout and is stored again from its result, and the scale. Start zeroes both, so the next
 * LayOut settles them anew.
 */
#include "heapview/picture/scene_fit.h"

#include <algorithm>

namespace heapview {

void SceneFit::Start(const HeapScene& scene) {
    scene_ = scene;
    scene_.PerLine = 0;
    scale_ = 0;
}

HeapPicture SceneFit::LayOut(const HeapSnapshot& snapshot, int areaWidth, int areaHeight, bool refit) {
    // Gathered over the steps, so a record already listed is skipped.
    if (scene_.FirstAllocated == kNilId)
        for (const HeapRecord& record : snapshot.Records)
            if (record.State == RecordState::Freed &&
                std::find(scene_.Before.begin(), scene_.Before.end(), record.Id) == scene_.Before.end())
                scene_.Before.push_back(record.Id);
    HeapLayoutLimits limits;
    limits.AreaWidth = areaWidth;
    limits.AreaHeight = areaHeight;
    limits.MostScale = most_;
    if (refit) scene_.PerLine = 0;
    HeapPicture picture = LayOutHeap(snapshot, limits, scene_);
    scene_.PerLine = picture.PerLine;
    const double fit = std::max(least_, SceneFitScale(picture, areaWidth, areaHeight, most_));
    // Within a scene the scale stays, unless the picture would not fit at all.
    const bool overflows = picture.Width * scale_ > areaWidth + 0.5 || picture.Height * scale_ > areaHeight + 0.5;
    // At scale 1, a picture 800 wide in an area of 600 overflows; a fit of 0.75 then replaces the
    // scale, and smaller pictures later keep 0.75.
    if (refit || scale_ <= 0 || (overflows && fit < scale_)) scale_ = fit;
    return picture;
}

bool SceneFit::AreaShapes(const HeapSnapshot& snapshot) {
    return snapshot.Arranged != Arrangement::Tree && !snapshot.OneLine;
}

void SceneFit::Refit(const HeapPicture& picture, int areaWidth, int areaHeight) {
    scene_.PerLine = picture.PerLine;
    scale_ = std::max(least_, SceneFitScale(picture, areaWidth, areaHeight, most_));
}

}  // namespace heapview
