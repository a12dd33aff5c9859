// How the one step control of the comparison moves its panes: all of them a
// step at a time, or each to the step that frees its next node, so that the
// panes free their k-th node together.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "heapview/model/replay.h"
#include "trees/free_comparison.h"

namespace trees {

enum class Stepping : std::uint8_t { ByStep, ByNode };

// The positions of the step control: the longest replay's steps, or the
// start and one for each node.
std::size_t Positions(const FreeComparison& comparison, Stepping stepping);
// The step a strategy's replay shows at a position of the control; past its
// own end, its last.
std::size_t StepAt(const ComparedStrategy& compared, Stepping stepping, std::size_t position);
// How many nodes the strategy has freed up to step i, that step included.
std::size_t FreedBy(const ComparedStrategy& compared, std::size_t i);
// The control's counter: "Krok 3 z 40", "Uvolněno uzlů: 2 z 7".
std::string PositionText(const FreeComparison& comparison, Stepping stepping, std::size_t position);

}  // namespace trees
