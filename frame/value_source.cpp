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

GeneratorPosition& Position() {
    static GeneratorPosition position;
    return position;
}

ValueObserver*& Observer() {
    static ValueObserver* observer = nullptr;
    return observer;
}

// The generator's one seeding: its position starts again.
void Seed(std::uint32_t seed) {
    Generator().seed(seed);
    Position() = {seed, 0};
}

int Draw() {
    std::uniform_int_distribution<int> draw(kMinValue, kMaxValue);
    ++Position().Drawn;
    return draw(Generator());
}

int Told(int value) {
    if (ValueObserver* observer = Observer()) observer->OnNewValue(value);
    return value;
}

}  // namespace

void Randomize() {
    if (SeedFixed()) return;
    // The generator keeps the low 32 bits of any seed: the position names them.
    const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
    Seed(static_cast<std::uint32_t>(ticks));
}

void FixSeed(std::uint32_t seed) {
    Seed(seed);
    SeedFixed() = true;
}

GeneratorPosition CurrentPosition() { return Position(); }

void FixPosition(GeneratorPosition position) {
    FixSeed(position.Seed);
    for (std::uint64_t i = 0; i < position.Drawn; ++i) Draw();
}

void ForgetSeed() { SeedFixed() = false; }

std::optional<std::uint32_t> FixedSeed() {
    if (!SeedFixed()) return std::nullopt;
    return Position().Seed;
}

int NewValue() {
    if (!Plan().empty()) {
        const int value = Plan().front();
        Plan().pop_front();
        return Told(value);
    }
    if (ValueSource* source = Replacement()) return Told(source->Next());
    return Told(Draw());
}

ValueSource* SetValueSource(ValueSource* source) {
    ValueSource* previous = Replacement();
    Replacement() = source;
    return previous;
}

ValueObserver* SetValueObserver(ValueObserver* observer) {
    ValueObserver* previous = Observer();
    Observer() = observer;
    return previous;
}

void PlanValues(std::vector<int> values) {
    for ([[maybe_unused]] int value : values) assert(value >= kMinValue && value <= kMaxValue);
    Plan().assign(values.begin(), values.end());
}

std::vector<int> PlannedValues() { return {Plan().begin(), Plan().end()}; }

}  // namespace frame
