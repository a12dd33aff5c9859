// The steps of one replay laid out as one scene in an area: the same
// wrapping for every step, and one scale the scene fits at, which changes
// only for a step that would not fit at all. The picture on the screen and
// the pages of the handout lay out their steps alike through this.
#pragma once

#include "heapview/model/snapshot.h"
#include "heapview/picture/layout.h"
#include "heapview/picture/picture.h"

namespace heapview {

class SceneFit {
public:
    // A small structure is not blown up beyond `most`; below `least` a
    // projector could not show the names, and the picture scrolls instead.
    SceneFit(double most, double least) : most_(most), least_(least) {}

    // A new scene; a structure shown without its replay learns which records
    // were there before from what it sees freed at its steps.
    void Start(const HeapScene& scene);
    // Lays out a step of the scene in an area; `refit` fits the scene anew
    // (a new area, or fitting asked for).
    HeapPicture LayOut(const HeapSnapshot& snapshot, int areaWidth, int areaHeight, bool refit);
    // Whether the area shapes a step's layout, not only its scale: a row or
    // column wraps to fit it, a tree or a structure drawn in one line never.
    static bool AreaShapes(const HeapSnapshot& snapshot);
    // Fits the scene anew to an area, keeping the step's picture as it was
    // laid out: for a step whose layout the area does not shape, the same
    // as laying it out again with `refit`.
    void Refit(const HeapPicture& picture, int areaWidth, int areaHeight);
    // The scale the scene fits its area at; 0 before any step is laid out.
    double Scale() const { return scale_; }

private:
    double most_;
    double least_;
    HeapScene scene_;
    double scale_ = 0;
};

}  // namespace heapview
