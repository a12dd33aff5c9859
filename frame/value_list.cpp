#include "frame/value_list.h"

#include <cstddef>
#include <utility>

#include "frame/value_source.h"

namespace frame {
namespace {

constexpr std::string_view kHint = " Zadejte celá čísla od 1 do 100 oddělená mezerami nebo čárkami.";

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A word as the message quotes it: short, whatever was typed.
std::string Quoted(std::string_view word) {
    constexpr std::size_t kShown = 20;
    std::string shown(word.substr(0, kShown));
    if (word.size() > kShown) shown += "…";
    return "„" + shown + "“";
}

ValueListReading Failed(std::string message) { return {{}, std::move(message) + std::string(kHint)}; }

}  // namespace

ValueListReading ReadValueList(std::string_view text) {
    ValueListReading reading;
    bool valueSinceComma = false, commaSeen = false;
    std::size_t i = 0;
    while (i < text.size()) {
        if (IsSpace(text[i])) {
            ++i;
        } else if (text[i] == ',') {
            if (!valueSinceComma) return Failed("Před čárkou chybí hodnota.");
            valueSinceComma = false;
            commaSeen = true;
            ++i;
        } else {
            const std::size_t start = i;
            while (i < text.size() && !IsSpace(text[i]) && text[i] != ',') ++i;
            const std::string_view word = text.substr(start, i - start);
            int value = 0;
            for (char c : word) {
                if (!IsDigit(c)) return Failed(Quoted(word) + " není celé číslo.");
                if (value <= kMaxValue) value = value * 10 + (c - '0');  // stops growing once too large
            }
            if (value < kMinValue || value > kMaxValue)
                return Failed("Hodnota " + Quoted(word) + " je mimo rozsah 1 až 100.");
            reading.Values.push_back(value);
            valueSinceComma = true;
        }
    }
    if (commaSeen && !valueSinceComma) return Failed("Za poslední čárkou chybí hodnota.");
    return reading;
}

}  // namespace frame
