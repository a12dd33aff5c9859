// One step of a replay as a viewer shows it, complete: the structure as it
// stood (records in drawing order with their marks, the pointers shown, the
// operation's values and its work memory) and every sentence of the step.
// A reader (replay_reader.h) builds it once; the picture, the replay's texts
// and the handout all show the same one.
#pragma once

#include <cstddef>
#include <string>

#include "frame/operation_code.h"
#include "heapview/model/snapshot.h"

namespace heapview {

struct StepView {
    std::size_t Index = 0;  // the step, from 0
    HeapSnapshot Shown;
    std::string Narration;  // "Porovnávám 42 s 57: jdu doleva na #3."
    std::string Counter;    // "Krok 3 z 12"
    std::string Values;     // "v = 45   w = 3"
    std::string WorkCount;  // "Buněk TWorkCell: 2, nejvíc dosud: 3"; empty without work memory
    std::string WorkList;   // "Zásobník buněk od vrcholu: #12 → uzel #3 (50), ..."
    // The code shown, and its line lit (from 1; 0 for none).
    const frame::OperationCode* Code = nullptr;
    int Lit = 0;
};

}  // namespace heapview
