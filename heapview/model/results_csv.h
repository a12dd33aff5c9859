// Results as the text of a CSV file that a spreadsheet set to Czech opens as
// it is: UTF-8 with a byte order mark (without it, Czech letters come out
// garbled), fields separated by ";" (a comma is the decimal mark there),
// quoted as RFC 4180 says where one holds a ";", a quote or a line end, its
// quotes doubled, and lines ended by CR LF. A header row in Czech, a row for
// each question, and a summary row, "celkem". Every row names the student,
// the source and the program, so that a teacher can put the files of a
// class one under another.
#pragma once

#include <string>
#include <string_view>

#include "heapview/model/results.h"

namespace heapview {

inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
inline constexpr char kCsvSeparator = ';';

std::string ResultsCsv(const Results& results, const ResultsHeading& heading);

// One field as it goes into the file: as it is, or quoted; one that begins
// as a formula does ("=", "+", "-", "@"), behind an apostrophe, as text.
std::string CsvField(std::string_view text);

}  // namespace heapview
