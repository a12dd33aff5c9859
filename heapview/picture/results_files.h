// The results a student hands in, as files: the CSV a spreadsheet opens
// (results_csv.h) and a PDF of the same for printing, A4 across: a title with
// the student's name, the program, what set the questions and the date, the
// table of questions, and the score. A session too long for one page shrinks
// its type down to a floor that still reads on paper, then goes on over more
// pages, each with the table's header, rather than leave rows out.
#pragma once

#include <QString>

#include "heapview/model/results.h"

namespace heapview {

// The type of the table's rows, in the pixels of a 96 dpi screen: as large
// as one page allows, not smaller than the floor.
inline constexpr int kResultsPixels = 12;
inline constexpr int kLeastResultsPixels = 9;

// Each returns the Czech message of what failed, empty once written whole.
QString SaveResultsCsv(const Results& results, const ResultsHeading& heading, const QString& path);
QString SaveResultsPdf(const Results& results, const ResultsHeading& heading, const QString& path);
// Both, each whole: neither is put in place unless both could be written.
QString SaveResultsFiles(const Results& results, const ResultsHeading& heading, const QString& csvPath,
                         const QString& pdfPath);

}  // namespace heapview
