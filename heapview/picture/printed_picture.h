// A replay's step drawn on a printed page, as the handout and the worksheet
// draw it: laid out for the page's area at one scale for the whole replay,
// smaller only for a step that would not fit, with its legend, centred
// across the area and painted by the screen's painter.
#pragma once

#include <QPainter>
#include <QRectF>

#include "heapview/model/replay.h"
#include "heapview/model/step_view.h"
#include "heapview/picture/legend.h"
#include "heapview/picture/painter.h"
#include "heapview/picture/scene_fit.h"

namespace heapview {

class PrintedPicture {
public:
    // The replay's scene, not blown up beyond `most` nor laid out smaller
    // than `least` before it is scaled down to fit; `orderHidden` keeps
    // back the order a destroy frees its nodes in, as guessing does.
    PrintedPicture(const Replay& replay, double most, double least, bool orderHidden = false);

    // Draws the step from the area's top; `first` fits the scene to the
    // area. Returns the bottom of what it drew.
    double Draw(QPainter& painter, const QRectF& area, const StepView& view, bool first);

private:
    SceneFit fit_;
    Legend legend_;
    PicturePainter paint_;
    bool orderHidden_;
};

}  // namespace heapview
