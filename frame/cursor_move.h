// One step of a cursor along one link, the way every cursor of the structures
// moves: it stays where it is when there is no node to step to.
#pragma once

#include "frame/step_trace.h"

namespace frame {

// Moves Current along Link (a pointer to the node's link member) if Current
// and that link are both set, and reports whether it moved. The operation's
// own marks say which way it went, so the replay shows its own code.
template <auto Link, class Node>
bool MoveCursor(Node*& Current, const StepMark& stays, const StepMark& moved) {
    const Watch watch{{"Current", &Current}};
    if (!Current || !(Current->*Link)) {
        MarkStep(stays);
        return false;
    }
    Current = Current->*Link;
    MarkStep(moved);
    return true;
}

}  // namespace frame
