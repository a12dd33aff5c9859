// Asks the student's name before results are saved: one line, required, in
// a small Czech dialog kept on its window's screen.
#pragma once

#include <QString>

#include <optional>

class QWidget;

namespace heapview {

// The longest name the dialog takes, in characters.
inline constexpr int kMaxStudentName = 100;

// The dialog over `parent`'s window; the name typed, trimmed, or nothing
// when cancelled.
std::optional<QString> AskStudentName(QWidget* parent);

}  // namespace heapview
