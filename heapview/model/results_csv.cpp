#include "heapview/model/results_csv.h"

#include <array>

namespace heapview {
namespace {

// The first try alone counts, and the header says so: a teacher reading the
// file without the program's documentation must not think it the last try.
constexpr std::array<std::string_view, 10> kColumns{
    "Jméno",    "Lekce nebo semínko", "Program", "Pořadí", "Operace", "Krok", "Otázka",
    "Odpověď napoprvé (jen první pokus)", "Správná odpověď", "Napoprvé správně"};

void AddRow(std::string& out, const std::array<std::string, kColumns.size()>& fields) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) out += kCsvSeparator;
        out += CsvField(fields[i]);
    }
    out += "\r\n";
}

}  // namespace

std::string CsvField(std::string_view text) {
    // A field a spreadsheet would take for a formula (a name typed so, a
    // lesson's title) is written as text, behind an apostrophe it does not show.
    std::string field = !text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos
                            ? "'" + std::string(text)
                            : std::string(text);
    if (field.find_first_of(";\"\r\n") == std::string::npos) return field;
    std::string quoted = "\"";
    for (const char c : field) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

std::string ResultsCsv(const Results& results, const ResultsHeading& heading) {
    std::string out(kByteOrderMark);
    std::array<std::string, kColumns.size()> fields;
    for (std::size_t i = 0; i < kColumns.size(); ++i) fields[i] = kColumns[i];
    AddRow(out, fields);
    std::size_t number = 0;
    for (const Result& result : results.Listed()) {
        AddRow(out, {heading.Student, heading.Source, heading.Program, std::to_string(++number), result.Operation,
                     std::to_string(result.Step), result.Question,
                     result.FirstAnswer.empty() ? std::string(kShownAnswer) : result.FirstAnswer, result.RightAnswer,
                     std::string(YesNo(result.RightAtFirst))});
    }
    AddRow(out,
           {heading.Student, heading.Source, heading.Program, "celkem", "", "", "", "", "", RightOutOfAsked(results)});
    return out;
}

}  // namespace heapview
