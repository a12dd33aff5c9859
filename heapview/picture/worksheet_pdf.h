// A worksheet for paper, A4 upright (worksheet.h): the operation's name, the
// program and what set the questions, a line for the student's name; the
// structure before the operation, drawn as the screen draws it, the records
// the operation allocates and its code; then its questions in order, each
// with a blank for a record, the options of a decision to circle, or a box
// for a number; and the answer key, with why, on the last page, after all
// the questions, so that it can be kept back. Written whole or not at all.
#pragma once

#include <QString>

#include <memory>

#include "heapview/model/replay.h"
#include "heapview/model/results.h"

namespace heapview {

// The heading's program and source; the student's name is written by hand.
// Returns the Czech message of what failed, empty once written.
QString SaveWorksheetPdf(std::shared_ptr<const Replay> replay, const ResultsHeading& heading, const QString& path);

}  // namespace heapview
