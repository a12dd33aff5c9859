// Writes what a window shows of its cursor's node into its value labels.
#pragma once

#include "frame/neighbour_texts.h"
#include "platform/label.h"

namespace viewer {

// The node's value goes to centre, its neighbours' to left and right; a
// window without a label for a neighbour passes nullptr.
void ShowNode(const frame::NeighbourTexts& texts, platform::TLabel* centre, platform::TLabel* left,
              platform::TLabel* right);

}  // namespace viewer
