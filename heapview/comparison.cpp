#include "heapview/comparison.h"

#include <algorithm>

namespace heapview {

std::size_t Positions(const Comparison& comparison, Stepping stepping) {
    std::size_t most = 0;
    for (const ComparedWay& way : comparison.Ways) {
        if (!way.Destroy) continue;
        const std::size_t own = stepping == Stepping::ByStep ? way.Destroy->Size() : way.Destroy->FreeOrder.size() + 1;
        most = std::max(most, own);
    }
    return most;
}

std::size_t StepAt(const Replay& replay, Stepping stepping, std::size_t position) {
    if (replay.Size() == 0) return 0;
    if (stepping == Stepping::ByStep) return std::min(position, replay.Size() - 1);
    if (position == 0 || replay.FreeOrder.empty()) return 0;
    const RecordId node = replay.FreeOrder[std::min(position, replay.FreeOrder.size()) - 1];
    // FreedStep counts from 1.
    return static_cast<std::size_t>(std::max(replay.FreedStep(node), 1) - 1);
}

std::size_t FreedBy(const Replay& replay, std::size_t i) {
    return static_cast<std::size_t>(std::count_if(replay.FreeOrder.begin(), replay.FreeOrder.end(), [&](RecordId id) {
        const int freed = replay.FreedStep(id);
        return freed > 0 && static_cast<std::size_t>(freed) <= i + 1;
    }));
}

std::string PositionText(const Comparison& comparison, Stepping stepping, std::size_t position) {
    const std::size_t positions = Positions(comparison, stepping);
    if (positions == 0) return {};
    const std::size_t at = std::min(position, positions - 1);
    if (stepping == Stepping::ByStep) return "Krok " + std::to_string(at + 1) + " z " + std::to_string(positions);
    return "Uvolněno uzlů: " + std::to_string(at) + " z " + std::to_string(positions - 1);
}

}  // namespace heapview
