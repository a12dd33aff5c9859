// What a viewer does with its command line, before any window exists.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "frame/value_source.h"
#include "tests/support/scripted_values.h"
#include "viewer/command_line.h"

namespace {

struct ArgumentsCase {
    const char* Name;
    std::vector<const char*> Arguments;  // after the program's name
    std::optional<int> Stop;             // the exit status, when the program must not start
    std::vector<int> Planned;
    const char* Says;                    // a part of what it writes, if anything
};

void PrintTo(const ArgumentsCase& c, std::ostream* os) {
    for (const char* argument : c.Arguments) *os << argument << ' ';
}

class CommandLineTest : public testing::TestWithParam<ArgumentsCase> {};

TEST_P(CommandLineTest, PlansGoodListsAndStopsWithUsageOnAnythingElse) {
    const ArgumentsCase& c = GetParam();
    testing_support::ScriptedValues random{};
    frame::PlanValues({99});  // a plan from before must survive a refused command line
    std::vector<const char*> argv{"/usr/bin/bstpile"};
    argv.insert(argv.end(), c.Arguments.begin(), c.Arguments.end());
    std::ostringstream out, err;

    EXPECT_EQ(viewer::ReadCommandLine(static_cast<int>(argv.size()), argv.data(), out, err), c.Stop);

    if (c.Stop == 2) {
        EXPECT_EQ(frame::PlannedValues(), std::vector<int>{99}) << "a refused list changes nothing";
        EXPECT_EQ(out.str(), "");
        EXPECT_NE(err.str().find(c.Says), std::string::npos) << err.str();
        EXPECT_NE(err.str().find("použití: bstpile [--values 50,30,70,20,40]\n"), std::string::npos) << err.str();
    } else {
        EXPECT_EQ(err.str(), "");
        EXPECT_NE(out.str().find(c.Says), std::string::npos) << out.str();
        if (!c.Stop) {
            EXPECT_EQ(frame::PlannedValues(), c.Planned);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLineTest,
    testing::Values(ArgumentsCase{"None", {}, std::nullopt, {99}, ""},
                    ArgumentsCase{"Values", {"--values", "50,30,70"}, std::nullopt, {50, 30, 70}, ""},
                    ArgumentsCase{"ValuesWithEquals", {"--values=50,30"}, std::nullopt, {50, 30}, ""},
                    ArgumentsCase{"ValuesWithSpaces", {"--values", "50 30"}, std::nullopt, {50, 30}, ""},
                    ArgumentsCase{"LastListCounts", {"--values", "1", "--values", "2"}, std::nullopt, {2}, ""},
                    ArgumentsCase{"Help", {"--help"}, 0, {}, "použití: bstpile"},
                    ArgumentsCase{"OutOfRange", {"--values", "50,101"}, 2, {}, "bstpile: Hodnota „101“ je mimo rozsah"},
                    ArgumentsCase{"Letters", {"--values=ab"}, 2, {}, "„ab“ není celé číslo"},
                    ArgumentsCase{"ListMissing", {"--values"}, 2, {}, "za --values chybí seznam hodnot"},
                    ArgumentsCase{"Unknown", {"-platform", "xcb"}, 2, {}, "neznámý argument „-platform“"},
                    ArgumentsCase{"UnknownAfterValues", {"--values", "5", "extra"}, 2, {}, "neznámý argument „extra“"}),
    [](const testing::TestParamInfo<ArgumentsCase>& info) { return std::string(info.param.Name); });

}  // namespace
