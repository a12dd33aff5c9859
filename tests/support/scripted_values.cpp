#include "tests/support/scripted_values.h"

#include <gtest/gtest.h>

namespace testing_support {

ScriptedValues::ScriptedValues(std::initializer_list<int> values)
    : ScriptedValues(std::vector<int>(values)) {}

// A plan a teacher typed would come before the script: none is left over
// from an earlier test, and none outlives this one.
ScriptedValues::ScriptedValues(std::vector<int> values)
    : values_(std::move(values)), previous_(frame::SetValueSource(this)) {
    frame::PlanValues({});
    RefuseOutOfRange(values_.begin());
}

ScriptedValues::~ScriptedValues() {
    frame::PlanValues({});
    frame::SetValueSource(previous_);
}

void ScriptedValues::Append(std::initializer_list<int> values) {
    RefuseOutOfRange(values_.insert(values_.end(), values));
}

// The program never sees a value outside 1..100, so a test that scripts one
// tests nothing real: it fails, and the value is kept out.
void ScriptedValues::RefuseOutOfRange(std::vector<int>::iterator from) {
    for (auto value = from; value != values_.end(); ++value) {
        if (*value >= frame::kMinValue && *value <= frame::kMaxValue) continue;
        ADD_FAILURE() << "scripted value " << *value << " is outside " << frame::kMinValue << ".." << frame::kMaxValue;
        *value = frame::kMinValue;
    }
}

int ScriptedValues::Next() {
    if (next_ == values_.size()) {
        ADD_FAILURE() << "the test drew more values than it scripted";
        return frame::kMinValue;
    }
    return values_[next_++];
}

}  // namespace testing_support
