#include "frame/value_source.h"

#include <cassert>
#include <chrono>
#include <deque>
#include <random>

namespace frame {
namespace {

std::mt19937& Generator() {
    static std::mt19937 generator;
    return generator;
}

ValueSource*& Replacement() {
    static ValueSource* replacement = nullptr;
    return replacement;
}

std::deque<int>& Plan() {
    static std::deque<int> plan;
    return plan;
}

bool& SeedFixed() {
    static bool fixed = false;
    return fixed;
}

}  // namespace

void Randomize() {
    if (SeedFixed()) return;
    const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
    Generator().seed(static_cast<std::mt19937::result_type>(ticks));
}

void FixSeed(std::uint32_t seed) {
    Generator().seed(seed);
    SeedFixed() = true;
}

void ForgetSeed() { SeedFixed() = false; }

int NewValue() {
    if (!Plan().empty()) {
        const int value = Plan().front();
        Plan().pop_front();
        return value;
    }
    if (ValueSource* source = Replacement()) return source->Next();
    std::uniform_int_distribution<int> draw(kMinValue, kMaxValue);
    return draw(Generator());
}

ValueSource* SetValueSource(ValueSource* source) {
    ValueSource* previous = Replacement();
    Replacement() = source;
    return previous;
}

void PlanValues(std::vector<int> values) {
    for ([[maybe_unused]] int value : values) assert(value >= kMinValue && value <= kMaxValue);
    Plan().assign(values.begin(), values.end());
}

std::vector<int> PlannedValues() { return {Plan().begin(), Plan().end()}; }

}  // namespace frame
