// Stepping the cursor forward, which both lists do the same way: the
// operation, and its code as a replay shows it.
#pragma once

#include <string_view>

#include "frame/cursor_move.h"
#include "frame/step_trace.h"

namespace lists::move_next_steps {

inline constexpr std::string_view kLines[] = {
    "když Current ≠ nil a Current.Next ≠ nil:",
    "    Current := Current.Next",
};
inline constexpr frame::OperationCode kMoveNext{"MoveNext", kLines};
inline constexpr frame::StepMark Stays{&kMoveNext, 1, "Dál už žádný uzel není: kurzor zůstává na {Current}."};
inline constexpr frame::StepMark Moved{&kMoveNext, 2, "Kurzor se posouvá přes Next na {Current}."};

}  // namespace lists::move_next_steps

namespace lists {

// Moves the cursor to the next node, if there is one, and reports whether it moved.
template <class Node>
bool MoveCursorNext(Node*& Current) {
    return frame::MoveCursor<&Node::Next>(Current, move_next_steps::Stays, move_next_steps::Moved);
}

}  // namespace lists
