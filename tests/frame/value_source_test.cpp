// The value source and how values are written.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "frame/value_source.h"
#include "frame/value_text.h"
#include "tests/support/scripted_values.h"

namespace {

TEST(NewValue, DrawsEveryValueOfOneToHundredAndNothingElse) {
    frame::Randomize();
    std::array<int, 101> seen{};
    for (int i = 0; i < 20000; ++i) {
        const int v = frame::NewValue();
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 100);
        ++seen[v];
    }
    for (int v = 1; v <= 100; ++v) EXPECT_GT(seen[v], 0) << v;
}

TEST(NewValue, ScriptedSourceSurvivesRandomizeAndIsRemovedAfterwards) {
    {
        testing_support::ScriptedValues script{7, 3};
        frame::Randomize();
        EXPECT_EQ(frame::NewValue(), 7);
        frame::Randomize();
        EXPECT_EQ(frame::NewValue(), 3);
    }
    // Back to the generator: a scripted 0 could never come out of it.
    for (int i = 0; i < 100; ++i) EXPECT_GE(frame::NewValue(), 1);
}

// A test cannot script what the program would never draw.
TEST(ScriptedValues, RefusesValuesOutsideOneToHundred) {
    EXPECT_NONFATAL_FAILURE({ testing_support::ScriptedValues script({5, 0}); }, "scripted value 0 is outside 1..100");
    EXPECT_NONFATAL_FAILURE(
        {
            testing_support::ScriptedValues script{5};
            script.Append({101});
        },
        "scripted value 101 is outside 1..100");
}

TEST(NewValue, PlannedValuesComeFirstInOrderThenTheSourceAgain) {
    testing_support::ScriptedValues script{9};
    frame::PlanValues({50, 30, 50});
    EXPECT_EQ(frame::PlannedValues(), (std::vector<int>{50, 30, 50}));
    EXPECT_EQ(frame::NewValue(), 50);
    EXPECT_EQ(frame::PlannedValues(), (std::vector<int>{30, 50}));
    EXPECT_EQ(frame::NewValue(), 30);
    EXPECT_EQ(frame::NewValue(), 50);
    EXPECT_TRUE(frame::PlannedValues().empty());
    EXPECT_EQ(frame::NewValue(), 9);
}

TEST(NewValue, ANewPlanReplacesTheOldAndAnEmptyOneCancelsIt) {
    testing_support::ScriptedValues script{9};
    frame::PlanValues({1, 2, 3});
    frame::PlanValues({4});
    EXPECT_EQ(frame::NewValue(), 4);
    frame::PlanValues({5, 6});
    frame::PlanValues({});
    EXPECT_EQ(frame::NewValue(), 9);
}

struct TextCase {
    std::int32_t Value;
    const char* Text;
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.Value << " as \"" << c.Text << '"'; }

// "42", "Minus5": a case is named by its value.
std::string ValueName(const testing::TestParamInfo<TextCase>& info) {
    const std::int32_t v = info.param.Value;
    return (v < 0 ? "Minus" : "") + std::to_string(std::abs(static_cast<long long>(v)));
}

class ValueTextTest : public testing::TestWithParam<TextCase> {};

TEST_P(ValueTextTest, WritesDecimalWithoutPaddingOrPlusSign) {
    EXPECT_EQ(frame::ValueText(GetParam().Value), GetParam().Text);
}

INSTANTIATE_TEST_SUITE_P(Values, ValueTextTest,
                         testing::Values(TextCase{1, "1"}, TextCase{7, "7"}, TextCase{42, "42"},
                                         TextCase{100, "100"}, TextCase{0, "0"}, TextCase{-5, "-5"}),
                         ValueName);

}  // namespace
