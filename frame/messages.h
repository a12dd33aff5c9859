// Messages the frame shows on behalf of every window.
#pragma once

#include <string_view>

namespace frame {

// Shown when no record could be allocated for a new value; the structure and
// the window stay as they were.
inline constexpr std::string_view OutOfMemoryText = "Nedostatek paměti: prvek nebyl přidán.";

}  // namespace frame
