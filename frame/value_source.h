// Where stored values come from: uniform over 1..100, seeded once from the clock.
#pragma once

namespace frame {

inline constexpr int kMinValue = 1;
inline constexpr int kMaxValue = 100;

// A replaceable source of values, so that tests can script what "random" gives.
class ValueSource {
public:
    virtual ~ValueSource() = default;
    virtual int Next() = 0;  // a value in kMinValue..kMaxValue
};

// Seeds the built-in generator from the clock. A source installed with
// SetValueSource stays in place.
void Randomize();

// The next value, in 1..100.
int NewValue();

// Installs `source` (not owned) in place of the built-in generator; nullptr
// restores the generator. Returns the previous replacement, if any.
ValueSource* SetValueSource(ValueSource* source);

}  // namespace frame
