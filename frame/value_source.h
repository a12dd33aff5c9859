// Where stored values come from: uniform over 1..100, seeded once from the
// clock or from a seed a teacher gives (the same values on every run), unless
// a teacher planned the next ones.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace frame {

inline constexpr int kMinValue = 1;
inline constexpr int kMaxValue = 100;

// A replaceable source of values, so that tests can script what "random" gives.
class ValueSource {
public:
    virtual ~ValueSource() = default;
    virtual int Next() = 0;  // a value in kMinValue..kMaxValue
};

// Seeds the built-in generator from the clock, unless a seed was fixed. A
// source installed with SetValueSource stays in place.
void Randomize();

// Seeds the built-in generator with `seed` for the rest of the run: Randomize
// keeps it, so that the values come in the same sequence on every run.
void FixSeed(std::uint32_t seed);
// Lets Randomize seed from the clock again.
void ForgetSeed();
// The seed fixed for the run, or nothing where the clock gives it.
std::optional<std::uint32_t> FixedSeed();

// The next value, in 1..100: the first planned value if any is left,
// otherwise one from the installed source or the built-in generator.
int NewValue();

// Plans the values the next draws give, in order, replacing any earlier plan;
// once they are used up, values are random again. An empty list cancels the
// plan. Values outside 1..100 are the caller's fault (ReadValueList refuses them).
void PlanValues(std::vector<int> values);

// The planned values not drawn yet, next first.
std::vector<int> PlannedValues();

// Installs `source` (not owned) in place of the built-in generator; nullptr
// restores the generator. Returns the previous replacement, if any.
ValueSource* SetValueSource(ValueSource* source);

// Told of every value NewValue gives, after it is drawn; a lesson notes with
// it the value each add took.
class ValueObserver {
public:
    virtual ~ValueObserver() = default;
    virtual void OnNewValue(int value) = 0;
};

// Installs `observer` (not owned); nullptr removes it. Returns the previous one.
ValueObserver* SetValueObserver(ValueObserver* observer);

// Where the built-in generator stands: the seed it was last seeded with (a
// fixed seed or the clock's) and how many values it has given since, so
// that another run can go on with the same values.
struct GeneratorPosition {
    std::uint32_t Seed = 0;
    std::uint64_t Drawn = 0;
    bool operator==(const GeneratorPosition&) const = default;
};
GeneratorPosition CurrentPosition();

// Fixes the seed as FixSeed does, then skips the values drawn from it.
void FixPosition(GeneratorPosition position);

}  // namespace frame
