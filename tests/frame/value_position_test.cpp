// Where the value source stands, so that a lesson can go on with the same
// values: the generator's seed and the values drawn since, and who is told
// of each value drawn.
#include <gtest/gtest.h>

#include <vector>

#include "frame/value_source.h"
#include "tests/support/scripted_values.h"

namespace {

std::vector<int> Draw(int count) {
    std::vector<int> values;
    for (int i = 0; i < count; ++i) values.push_back(frame::NewValue());
    return values;
}

class ValuePosition : public testing::Test {
protected:
    void SetUp() override { frame::PlanValues({}); }
    void TearDown() override {
        frame::ForgetSeed();
        frame::PlanValues({});
    }
};

// Seeded by the clock or by a teacher, the position names where the values
// go on: fixed there in another run, the same values follow.
TEST_F(ValuePosition, NamesWhereTheValuesGoOn) {
    for (const bool fixed : {false, true}) {
        if (fixed)
            frame::FixSeed(77);
        else
            frame::Randomize();
        Draw(5);
        const frame::GeneratorPosition at = frame::CurrentPosition();
        EXPECT_EQ(at.Drawn, 5u);
        if (fixed) {
            EXPECT_EQ(at.Seed, 77u);
        }
        const std::vector<int> next = Draw(20);
        frame::ForgetSeed();
        frame::Randomize();
        frame::FixPosition(at);
        EXPECT_EQ(frame::CurrentPosition(), at);
        EXPECT_EQ(Draw(20), next) << (fixed ? "a fixed seed" : "the clock's seed");
        frame::Randomize();  // a window made after keeps the position's seed
        EXPECT_EQ(frame::CurrentPosition().Seed, at.Seed);
    }
}

// Planned and scripted values come from elsewhere: the generator stays where it was.
TEST_F(ValuePosition, CountsOnlyTheGeneratorsValues) {
    frame::FixSeed(5);
    Draw(2);
    frame::PlanValues({10, 20});
    Draw(2);
    {
        testing_support::ScriptedValues script{30};
        Draw(1);
    }
    EXPECT_EQ(frame::CurrentPosition(), (frame::GeneratorPosition{5, 2}));
}

TEST_F(ValuePosition, TellsTheObserverOfEveryValueWhereverItCameFrom) {
    struct Told : frame::ValueObserver {
        std::vector<int> Values;
        void OnNewValue(int value) override { Values.push_back(value); }
    } told;
    frame::FixSeed(5);
    frame::PlanValues({10});
    EXPECT_EQ(frame::SetValueObserver(&told), nullptr);
    EXPECT_EQ(frame::NewValue(), 10);
    {
        testing_support::ScriptedValues script{30};
        EXPECT_EQ(frame::NewValue(), 30);
    }
    const int generated = frame::NewValue();
    EXPECT_EQ(frame::SetValueObserver(nullptr), &told);
    frame::NewValue();
    EXPECT_EQ(told.Values, (std::vector<int>{10, 30, generated}));
}

}  // namespace
