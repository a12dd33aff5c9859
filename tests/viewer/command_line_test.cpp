// What a viewer does with its command line, before any window exists.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "frame/value_source.h"
#include "platform/program_arguments.h"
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
    std::string out, err;

    EXPECT_EQ(viewer::ReadCommandLine(static_cast<int>(argv.size()), argv.data(), out, err), c.Stop);

    if (c.Stop == 2) {
        EXPECT_EQ(frame::PlannedValues(), std::vector<int>{99}) << "a refused list changes nothing";
        EXPECT_EQ(out, "");
        EXPECT_NE(err.find(c.Says), std::string::npos) << err;
        EXPECT_NE(err.find("použití: bstpile [--values 50,30,70,20,40] [--seed 7]\n"), std::string::npos)
            << err;
    } else {
        EXPECT_EQ(err, "");
        EXPECT_NE(out.find(c.Says), std::string::npos) << out;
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
                    ArgumentsCase{"UnknownAfterValues", {"--values", "5", "extra"}, 2, {}, "neznámý argument „extra“"},
                    ArgumentsCase{"Seed", {"--seed", "7"}, std::nullopt, {99}, ""},
                    ArgumentsCase{"SeedWithEquals", {"--seed=4294967295"}, std::nullopt, {99}, ""},
                    ArgumentsCase{"SeedAndValues", {"--seed", "0", "--values", "5"}, std::nullopt, {5}, ""},
                    ArgumentsCase{"SeedMissing", {"--seed"}, 2, {}, "za --seed chybí číslo"},
                    ArgumentsCase{"SeedNotANumber", {"--seed", "sedm"}, 2, {}, "„sedm“ není platné semínko"},
                    ArgumentsCase{"SeedNegative", {"--seed=-1"}, 2, {}, "„-1“ není platné semínko"},
                    ArgumentsCase{"SeedTooLarge", {"--seed", "4294967296"}, 2, {}, "„4294967296“ není platné semínko"},
                    ArgumentsCase{"SeedEmpty", {"--seed="}, 2, {}, "„“ není platné semínko"},
                    ArgumentsCase{"BadSeedAfterGoodValues", {"--values", "5", "--seed", "x"}, 2, {}, "není platné semínko"}),
    [](const testing::TestParamInfo<ArgumentsCase>& info) { return std::string(info.param.Name); });

// The usage names the program as it is called, wherever it lies and on either
// system.
TEST(CommandLine, UsageNamesTheProgramWithoutFolderOrExe) {
    struct Case {
        const char* Path;
        const char* Usage;
    };
    for (const Case& c : {Case{"/usr/bin/bstpile", "použití: bstpile ["}, Case{"bstpile", "použití: bstpile ["},
                          Case{"C:\\Users\\Učitel\\Node viewers\\bstpile.exe", "použití: bstpile ["},
                          Case{"Z:\\work\\LIFOVIEW.EXE", "použití: LIFOVIEW ["},
                          Case{"./sortlist.exe", "použití: sortlist ["}, Case{"/opt/.exe", "použití: .exe ["}}) {
        std::vector<const char*> argv{c.Path, "--help"};
        std::string out, err;
        EXPECT_EQ(viewer::ReadCommandLine(static_cast<int>(argv.size()), argv.data(), out, err), 0);
        EXPECT_EQ(out.rfind(c.Usage, 0), 0u) << c.Path << ": " << out;
    }
}

// A seed gives the same values on every run, whatever Randomize does after it,
// and another seed other values; without one, the clock seeds again.
TEST(CommandLine, TheSameSeedGivesTheSameValues) {
    const auto draw = [](const char* seed) {
        std::vector<const char*> argv{"/usr/bin/bstpile", "--seed", seed};
        std::string out, err;
        EXPECT_EQ(viewer::ReadCommandLine(static_cast<int>(argv.size()), argv.data(), out, err), std::nullopt);
        frame::Randomize();  // as the window does when it is created
        std::vector<int> values;
        for (int i = 0; i < 20; ++i) values.push_back(frame::NewValue());
        return values;
    };
    frame::PlanValues({});
    const std::vector<int> seven = draw("7");
    EXPECT_EQ(draw("7"), seven);
    EXPECT_NE(draw("8"), seven);
    frame::ForgetSeed();
}

// A file on the command line is a lesson to open; it goes with no other
// file and with neither --values nor --seed, and a word that names no file
// is still an unknown argument. The path reaches the program whole, Czech
// letters and spaces too.
TEST(CommandLine, TakesOneLessonFile) {
    QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("Učitel/úterý")));
    const std::string lesson = QDir(folder.path()).filePath(QStringLiteral("Učitel/úterý/Strom č. 1.lekce")).toStdString();
    const std::string dashed = QDir(folder.path()).filePath(QStringLiteral("-pozor.lekce")).toStdString();
    for (const std::string& path : {lesson, dashed}) {
        QFile file(platform::PathOfArgument(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    struct Case {
        std::vector<std::string> Arguments;
        std::optional<int> Stop;
        std::string Lesson;
        const char* Says;
    };
    for (const Case& c : {Case{{lesson}, std::nullopt, lesson, ""},
                          Case{{"--", dashed}, std::nullopt, dashed, ""},
                          Case{{lesson, lesson}, 2, "", "otevřu jen jednu lekci"},
                          Case{{lesson, "--seed", "7"}, 2, "", "lekce sama určuje, jaké hodnoty přijdou"},
                          Case{{"--values", "5", lesson}, 2, "", "--values ani --seed k ní nepatří"},
                          Case{{"chybí.lekce"}, 2, "", "neznámý argument „chybí.lekce“: není to volba ani soubor lekce"},
                          Case{{"--", "--help"}, 2, "", "neznámý argument „--help“"}}) {
        std::vector<std::string> arguments{"/usr/bin/bstpile"};
        arguments.insert(arguments.end(), c.Arguments.begin(), c.Arguments.end());
        frame::PlanValues({99});
        std::string out, err, opened;
        EXPECT_EQ(viewer::ReadCommandLine(arguments, out, err, &opened), c.Stop) << err;
        EXPECT_EQ(opened, c.Lesson);
        EXPECT_NE(err.find(c.Says), std::string::npos) << err;
        if (c.Stop) {
            EXPECT_NE(err.find("        bstpile lekce.lekce\n"), std::string::npos) << "the usage names the lesson";
            EXPECT_EQ(frame::PlannedValues(), std::vector<int>{99}) << "a refused command line changes nothing";
        }
    }
    frame::PlanValues({});
    frame::ForgetSeed();
}

// Off Windows the arguments are argv as it is, whatever its letters. (On
// Windows they are the process's own wide command line, which a test cannot
// make up.)
TEST(CommandLine, ReadsTheArgumentsAsGiven) {
#ifdef _WIN32
    GTEST_SKIP() << "the arguments come from the process's own command line";
#else
    const char* argv[] = {"/usr/bin/bstpile", "Učitel/lekce č. 1.lekce", "--seed=7"};
    EXPECT_EQ(platform::ProgramArguments(3, argv),
              (std::vector<std::string>{"/usr/bin/bstpile", "Učitel/lekce č. 1.lekce", "--seed=7"}));
    EXPECT_EQ(platform::PathOfArgument("Učitel/lekce č. 1.lekce"), QStringLiteral("Učitel/lekce č. 1.lekce"));
#endif
}

}  // namespace
