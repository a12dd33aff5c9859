// The steps of an operation, reported by the structures' own code at the
// points a teacher would stop at, for whoever wants to replay them.
//
// An operation declares its variables once in a Watch (watch.h); each step
// mark then names only its line of code and the values its sentence needs,
// and the listener reads the watched variables as they are at that moment.
// With nobody listening a step mark costs a load and a branch, and a watch a
// few stores.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>

#include "frame/operation_code.h"
#include "frame/watch.h"

namespace frame {

class StepObserver {
public:
    virtual ~StepObserver() = default;
    // The variables of the step are those of Watch::Innermost().
    virtual void OnStepMark(const StepMark& mark, std::span<const std::int32_t> values) = 0;
};

// Each thread has its own observer, so that code run on a worker never
// reaches the window's.
namespace detail {
inline thread_local StepObserver* stepObserver = nullptr;
}  // namespace detail

// At most one observer listens on a thread; nullptr stops listening. Returns
// the one there was before.
StepObserver* SetStepObserver(StepObserver* observer);

// Reports one step, with the values its narration may name.
inline void MarkStep(const StepMark& mark, std::initializer_list<std::int32_t> values = {}) {
    if (StepObserver* observer = detail::stepObserver) [[unlikely]]
        observer->OnStepMark(mark, {values.begin(), values.size()});
}

}  // namespace frame
