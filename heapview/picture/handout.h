// A replay as a PDF handout, one step to a page: the title and the step
// counter, the picture with its legend, the narration, the operation's values
// and its code with the step's line lit and marked by an arrow. Each step is
// laid out for the page alone, at one scale for the replay, whatever size
// the view has. Written whole or not at all.
#pragma once

#include <QString>

#include <memory>

#include "heapview/model/replay.h"

namespace heapview {

// Returns the Czech message of what failed, empty once written.
QString SaveStepsPdf(std::shared_ptr<const Replay> replay, const QString& title, const QString& path);

}  // namespace heapview
