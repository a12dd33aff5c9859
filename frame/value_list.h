// Reads a list of values a teacher types, "50 30 70 20 40" or "50,30,70,20,40",
// so that the next values added are known in advance.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace frame {

struct ValueListReading {
    std::vector<int> Values;  // in the order written; empty for a blank text
    std::string Error;        // in Czech; empty when the whole text was read

    bool Ok() const { return Error.empty(); }
};

// Values are whole numbers 1..100 written in digits, separated by spaces,
// by commas, or by both ("50, 30"). Anything else (a letter, a sign, a
// fraction, 0, 101, an empty place between commas) makes the whole reading
// fail with a message naming what is wrong, and gives no values at all.
ValueListReading ReadValueList(std::string_view text);

}  // namespace frame
