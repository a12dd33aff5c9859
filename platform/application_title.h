// The application title shown on message boxes: the program file's name without
// its folder, cut at the first ".", every character after the first lower-cased.
#pragma once

#include <string>
#include <string_view>

namespace platform {

std::string ApplicationTitleFromPath(std::string_view programPath);

}  // namespace platform
