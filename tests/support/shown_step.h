// A step of a replay in a picture widget, shown as the replay view shows it:
// the step as its reader builds it, in the scene of its replay.
#pragma once

#include <cstddef>
#include <memory>

#include "heapview/model/replay.h"
#include "heapview/model/replay_reader.h"
#include "heapview/picture/layout.h"
#include "heapview/window/picture_widget.h"

namespace testing_support {

inline void ShowStep(heapview::HeapPictureWidget& widget, const std::shared_ptr<const heapview::Replay>& replay,
                     std::size_t step, bool newScene) {
    widget.SetStep(heapview::ViewOf(replay, step).Shown, heapview::SceneOf(*replay), newScene);
}

}  // namespace testing_support
