// Reading the values a teacher plans: what is accepted, and that anything else
// is refused whole, with a message that names the fault.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "frame/value_list.h"

namespace {

struct ListCase {
    const char* Name;
    std::string Text;
    std::vector<int> Values;  // when read
    const char* Error;        // a part of the message, when refused
};

void PrintTo(const ListCase& c, std::ostream* os) { *os << '"' << c.Text << '"'; }

class ValueListTest : public testing::TestWithParam<ListCase> {};

TEST_P(ValueListTest, ReadsWholeListsOrRefusesThemWithAMessage) {
    const ListCase& c = GetParam();
    const frame::ValueListReading reading = frame::ReadValueList(c.Text);
    if (c.Error == nullptr) {
        EXPECT_TRUE(reading.Ok()) << reading.Error;
        EXPECT_EQ(reading.Values, c.Values);
    } else {
        EXPECT_FALSE(reading.Ok());
        EXPECT_TRUE(reading.Values.empty()) << "a refused list gives no values";
        EXPECT_NE(reading.Error.find(c.Error), std::string::npos) << reading.Error;
        EXPECT_NE(reading.Error.find("od 1 do 100"), std::string::npos) << "says what is expected: " << reading.Error;
    }
}

std::string LongList(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += std::to_string(i % 100 + 1) + ' ';
    return text;
}

std::vector<int> LongValues(int count) {
    std::vector<int> values;
    for (int i = 0; i < count; ++i) values.push_back(i % 100 + 1);
    return values;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ValueListTest,
    testing::Values(ListCase{"Empty", "", {}, nullptr}, ListCase{"OnlySpaces", " \t ", {}, nullptr},
                    ListCase{"Spaces", "50 30  70\t20 40", {50, 30, 70, 20, 40}, nullptr},
                    ListCase{"Commas", "50,30,70,20,40", {50, 30, 70, 20, 40}, nullptr},
                    ListCase{"CommasAndSpaces", " 50, 30 ,70 ", {50, 30, 70}, nullptr},
                    ListCase{"Bounds", "1 100 007", {1, 100, 7}, nullptr},
                    ListCase{"Repeated", "7,7,7", {7, 7, 7}, nullptr},
                    ListCase{"VeryLong", LongList(20000), LongValues(20000), nullptr},
                    ListCase{"Zero", "50 0 30", {}, "„0“ je mimo rozsah"},
                    ListCase{"HundredAndOne", "101", {}, "„101“ je mimo rozsah"},
                    ListCase{"HugeNumber", "99999999999999999999999", {}, "mimo rozsah"},
                    ListCase{"Negative", "-5", {}, "„-5“ není celé číslo"},
                    ListCase{"PlusSign", "+5", {}, "„+5“ není celé číslo"},
                    ListCase{"Fraction", "2.5", {}, "„2.5“ není celé číslo"},
                    ListCase{"Letters", "50 abc", {}, "„abc“ není celé číslo"},
                    ListCase{"LetterAfterDigits", "12a", {}, "„12a“ není celé číslo"},
                    ListCase{"LongWordIsShortened", std::string(300, 'x'), {}, "„xxxxxxxxxxxxxxxxxxxx…“"},
                    ListCase{"TwoCommas", "50,,30", {}, "Před čárkou chybí hodnota"},
                    ListCase{"LeadingComma", ",50", {}, "Před čárkou chybí hodnota"},
                    ListCase{"TrailingComma", "50,30,", {}, "Za poslední čárkou chybí hodnota"},
                    ListCase{"BadValueAfterGoodOnes", LongList(500) + "0", {}, "„0“ je mimo rozsah"}),
    [](const testing::TestParamInfo<ListCase>& info) { return std::string(info.param.Name); });

}  // namespace
