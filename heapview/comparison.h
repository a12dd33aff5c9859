// What a program offers the heap view's pages "Porovnání" and "Graf": the
// structure as it is now, freed each way the program knows, and how much work
// memory each way needs at its most on structures of many sizes. The view
// knows the ways only by these names and replays; the program computes them.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "heapview/replay.h"

namespace heapview {

// One way of freeing, on its own copy of the structure.
struct ComparedWay {
    std::string Name;                       // "rekurze", said in the pane's title and the legend
    std::shared_ptr<const Replay> Destroy;  // its replay, freeing node after node
    int Peak = 0;                           // the most work memory it had at once
};

// The structure freed every way; no ways when it is empty.
struct Comparison {
    std::vector<ComparedWay> Ways;
    std::string PeaksLine;  // "Nejvíc naráz: rekurze 4 volání, ..."
    int Nodes = 0;
};

// The average peak of one way on one kind of structure, by size.
struct PeakCurve {
    struct Point {
        int Nodes = 0;
        double Peak = 0;
    };
    std::string Kind;  // "náhodný strom"
    std::string Way;   // "rekurze"
    std::vector<Point> Points;
};

// Told the share done (0..1) as the curves are computed.
using CurveProgress = std::function<void(double)>;

struct ComparisonSource {
    // Runs on the window's thread, when the page is shown after a change.
    std::function<Comparison()> Compare;
    // Runs on a worker thread of its own: it must touch nothing the window
    // uses. Stops early, with what it has, once `cancel` is set.
    std::function<std::vector<PeakCurve>(const CurveProgress& progress, const std::atomic<bool>& cancel)> Curves;

    explicit operator bool() const { return Compare != nullptr; }
};

// How the one step control of the comparison moves its panes: all of them
// a step at a time, or each to the step that frees its next node, so that
// the panes free their k-th node together.
enum class Stepping : std::uint8_t { ByStep, ByNode };

// The positions of the step control: the longest replay's steps, or the
// start and one for each node.
std::size_t Positions(const Comparison& comparison, Stepping stepping);
// The step a replay shows at a position of the control; past its own end,
// its last.
std::size_t StepAt(const Replay& replay, Stepping stepping, std::size_t position);
// How many nodes the replay has freed up to step i, that step included.
std::size_t FreedBy(const Replay& replay, std::size_t i);
// The control's counter: "Krok 3 z 40", "Uvolněno uzlů: 2 z 7".
std::string PositionText(const Comparison& comparison, Stepping stepping, std::size_t position);

}  // namespace heapview
