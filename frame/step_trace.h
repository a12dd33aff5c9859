// The steps of an operation, reported by the structures' own code at the
// points a teacher would stop at, for whoever wants to replay them. With
// nobody listening a step costs a load and a branch.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

namespace frame {

// What memory besides the structure's records an operation uses as it runs.
enum class WorkMemory {
    None,
    CallStack,  // recursive calls, each still open until its node is freed
    CellStack,  // a linked stack of work cells, top first
    CellQueue,  // a linked queue of work cells, front first
};

// The code of one operation, short and in the structure's own terms: one line
// for each statement a step can stop at.
struct Listing {
    std::string_view Title;  // e.g. "InsertValue(v)"
    std::span<const std::string_view> Lines;
    WorkMemory Memory = WorkMemory::None;
    bool Destroys = false;  // frees the whole structure
};

// Whether a step enters a recursive call or leaves one (its node freed).
enum class CallEdge : std::uint8_t { None, Enter, Leave };

// A place in an operation's code where a step is reported. The narration may
// name a pointer of the step as {Name}, written as the record it points at,
// and a value of the step as {0}, {1}, ...
struct StepPoint {
    const Listing* Code;
    int Line;  // 1 for the first line of Code
    std::string_view Narration;
    CallEdge Call = CallEdge::None;
};

// A pointer at the moment of a step: one of the window's own (Current, Root,
// Head ...) or one of the operation's locals (N, Parent, T, Top ...).
struct StepPointer {
    std::string_view Name;
    const void* Target;
};

class StepObserver {
public:
    virtual ~StepObserver() = default;
    virtual void OnStep(const StepPoint& point, std::span<const StepPointer> pointers,
                        std::span<const std::int32_t> values) = 0;
};

namespace detail {
inline StepObserver* stepObserver = nullptr;
}

// At most one observer listens; nullptr stops listening. Returns the one
// there was before.
StepObserver* SetStepObserver(StepObserver* observer);

// Reports one step, with the pointers and values its narration may name.
inline void Step(const StepPoint& point, std::initializer_list<StepPointer> pointers,
                 std::initializer_list<std::int32_t> values = {}) {
    if (StepObserver* observer = detail::stepObserver) [[unlikely]]
        observer->OnStep(point, {pointers.begin(), pointers.size()}, {values.begin(), values.size()});
}

}  // namespace frame
