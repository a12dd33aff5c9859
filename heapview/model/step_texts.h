// What a replay says of its steps, in Czech: each step's narration, the step
// counter, the operation's values, its work memory in numbers and in words,
// and what a destroy freed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "heapview/model/replay.h"
#include "heapview/model/snapshot.h"
#include "heapview/model/step_view.h"

namespace heapview {

class ReplayReader;

// What the step says: its mark's narration with the holes filled ("Porovnávám
// 42 s 57: jdu doleva na #3."), or what the start and the end show; and each
// pointer left holding a freed record, said once, at the step that made it
// dangle.
std::string Narration(const Replay& replay, const StepView& view, const ReplayReader& reader);
// The names step i's narration or why gives that no pointer of the step
// supplies: a fault of the operation's code, which watches too little.
std::vector<std::string_view> UnwatchedNames(ReplayReader& reader, std::size_t i);

// "v = 45   w = 3": the operation's own values at a step.
std::string ValuesText(std::span<const NamedValue> values);
// "Krok 3 z 12".
std::string StepCounter(const Replay& replay, std::size_t i);
// The window's pointers as a picture shows them: "Ukazatele okna v kroku 3 z
// 12: Head = #2   Current = #5 (uvolněný)" at step i of a replay, or
// "Ukazatele okna: ..." for the structure as it is, without a replay;
// empty where the window has none.
std::string WindowPointersLine(const HeapSnapshot& shown, const Replay* replay, std::size_t i);
// The title over the work memory beside the structure, with the counts:
// "Zásobník buněk (vrchol nahoře): 2, nejvíc dosud: 3".
std::string WorkCaption(const HeapSnapshot& snapshot);
// "Buněk TWorkCell: 2, nejvíc dosud: 3", "Otevřených volání: 3, nejvíc
// dosud: 4", or empty when the operation works with no memory of its own.
std::string WorkText(const Replay& replay, std::size_t i);
// What the work memory holds, head first, for screen readers: "Zásobník
// buněk od vrcholu: #12 → uzel #3 (50), #9 → uzel #4 (70)".
std::string WorkListText(const HeapSnapshot& shown);
// "Uvolněno uzlů: 5, v pořadí #4 (20), #5 (40), ... Nejvíc buněk TWorkCell
// naráz: 2." The first `most` of the order, and how many more follow: "...,
// #7 (12) a dalších 960 uzlů."
std::string FreeOrderText(const Replay& replay, std::size_t most = SIZE_MAX);

}  // namespace heapview
