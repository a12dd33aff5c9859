#include "frame/value_text.h"

namespace frame {

std::string ValueText(std::int32_t value) { return std::to_string(value); }

}  // namespace frame
