#include "frame/step_trace.h"

#include <utility>

namespace frame {

StepObserver* SetStepObserver(StepObserver* observer) { return std::exchange(detail::stepObserver, observer); }

}  // namespace frame
