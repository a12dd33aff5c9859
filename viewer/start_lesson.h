// A lesson named on the command line: read whole and checked against the
// program before any window exists, then against the window's buttons
// before it is shown, so that a bad file ends the program with a message
// on standard error and status 2 and shows nothing; once the window is
// shown, played into it.
#pragma once

#include <QByteArray>

#include <optional>
#include <string>

namespace lessons {
class LessonDesk;
}

namespace viewer {

// The file's text, or the exit status after the message on `err`.
std::optional<int> ReadStartLesson(const std::string& program, const std::string& path, std::string& err,
                                   QByteArray& text);

// Checks the text against the window's buttons and plays it once the event
// loop runs, the window shown; or returns the exit status after the
// message on `err`.
std::optional<int> StartLesson(lessons::LessonDesk& desk, const std::string& path, const QByteArray& text,
                               std::string& err);

}  // namespace viewer
