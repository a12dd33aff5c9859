// Scripts what NewValue returns for the lifetime of the object, so that no
// expectation depends on one standard library's random sequence.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <vector>

#include "frame/value_source.h"

namespace testing_support {

class ScriptedValues : public frame::ValueSource {
public:
    ScriptedValues(std::initializer_list<int> values);
    explicit ScriptedValues(std::vector<int> values);
    ~ScriptedValues() override;
    ScriptedValues(const ScriptedValues&) = delete;
    ScriptedValues& operator=(const ScriptedValues&) = delete;

    // Values still to come, each in 1..100; a test fails if it scripts any
    // other or draws past the end.
    void Append(std::initializer_list<int> values);
    int Next() override;
    std::size_t Used() const { return next_; }

private:
    void RefuseOutOfRange(std::vector<int>::iterator from);

    std::vector<int> values_;
    std::size_t next_ = 0;
    frame::ValueSource* previous_;
};

}  // namespace testing_support
