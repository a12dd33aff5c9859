// What an operation works with besides the structure's own records, as the
// operation declares it where it declares its pointers: work cells it
// allocates and frees (a stack of them, top first, or a queue, front first),
// or its recursive calls, open until they return. The declaration carries
// the words the heap view says of it, so that the view lists the work memory
// beside the structure without knowing what it is.
#pragma once

#include <cstdint>
#include <string_view>

#include "frame/noun.h"

namespace frame {

// In which order the work memory is listed, head first.
enum class WorkOrder : std::uint8_t {
    TopFirst,    // a stack: the cell put in last is on top
    FrontFirst,  // a queue: the cell put in first is in front
    OpenCalls,   // recursive calls: the innermost on top
};

// How the work memory is drawn: a column, its head on top and its bottom
// staying put, as a pile stands; or a row, its head on the left, as a line
// waits.
enum class WorkShape : std::uint8_t { Column, Row };

struct WorkMemory {
    WorkOrder Order = WorkOrder::TopFirst;
    WorkShape Shape = WorkShape::Column;
    std::string_view Caption;  // "Zásobník buněk", "Otevřená volání"
    std::string_view Counted;  // before the number in use: "Buněk TWorkCell", "Otevřených volání"
    std::string_view Peak;     // before the most at once: "Nejvíc buněk TWorkCell naráz", "Nejhlubší rekurze"
    std::string_view Empty;    // "Zásobník buněk je prázdný.", "Žádné otevřené volání."
    Noun Items;                // "buňka", "volání"
    std::string_view CallLabel{};  // recursive calls only: how the code names one, "FreeTree"
};

}  // namespace frame
