#include "frame/value_source.h"

#include <chrono>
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

}  // namespace

void Randomize() {
    const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
    Generator().seed(static_cast<std::mt19937::result_type>(ticks));
}

int NewValue() {
    if (ValueSource* source = Replacement()) return source->Next();
    std::uniform_int_distribution<int> draw(kMinValue, kMaxValue);
    return draw(Generator());
}

ValueSource* SetValueSource(ValueSource* source) {
    ValueSource* previous = Replacement();
    Replacement() = source;
    return previous;
}

}  // namespace frame
