// How values and their absence are written in labels and memo lines.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace frame {

// Shown in a list or tree label where there is no node.
inline constexpr std::string_view NilText = "nil";
// Shown in a stack or queue label where there is no value.
inline constexpr std::string_view NoValueText = "--";

// Decimal, no padding, a sign only for negative values.
std::string ValueText(std::int32_t value);

}  // namespace frame
