/*
 * Turns one control position into a step index for each replay and keeps no state of its own:
 * Positions gives the range, StepAt clamps a position to one strategy's replay, and PositionText
 * puts it into words.
 */
#include "trees/comparison_stepping.h"

#include <algorithm>


namespace trees {

std::size_t Positions(const FreeComparison& comparison, Stepping stepping) {
    std::size_t most = 0;
    for (const ComparedStrategy& compared : comparison.Strategies) {
        const heapview::Replay& replay = *compared.Destroy;
        most = std::max(most, stepping == Stepping::ByStep ? replay.Size() : replay.FreeOrder.size() + 1);
    }
    return most;
}

std::size_t StepAt(const ComparedStrategy& compared, Stepping stepping, std::size_t position) {
    const heapview::Replay& replay = *compared.Destroy;
    if (replay.Size() == 0) return 0;
    if (stepping == Stepping::ByStep) return std::min(position, replay.Size() - 1);
    if (position == 0 || compared.FreeSteps.empty()) return 0;
    // Position k stands for the k-th freed node, found at index k - 1: with FreeSteps {4, 7, 9},
    // position 2 gives step 7, and position 5 is held at 3 and gives 9.
    return compared.FreeSteps[std::min(position, compared.FreeSteps.size()) - 1];
}

std::size_t FreedBy(const ComparedStrategy& compared, std::size_t i) {
    // Relies on FreeSteps being ascending; a free at step i itself counts, so {4, 7, 9} with i = 7
    // gives 2.
    return static_cast<std::size_t>(std::upper_bound(compared.FreeSteps.begin(), compared.FreeSteps.end(), i) -
                                    compared.FreeSteps.begin());
}

std::string PositionText(const FreeComparison& comparison, Stepping stepping, std::size_t position) {
    const std::size_t positions = Positions(comparison, stepping);
    if (positions == 0) return {};
    const std::size_t at = std::min(position, positions - 1);
    if (stepping == Stepping::ByStep) return "Krok " + std::to_string(at + 1) + " z " + std::to_string(positions);
    return "Uvolněno uzlů: " + std::to_string(at) + " z " + std::to_string(positions - 1);
}

}  // namespace trees
