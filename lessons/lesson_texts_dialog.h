// Asks for what a lesson says to the class before it is saved: its title
// (required, one line) and the teacher's note.
#pragma once

#include <QString>

#include <optional>

class QWidget;

namespace lessons {

struct LessonTexts {
    QString Title;
    QString Note;
    bool operator==(const LessonTexts&) const = default;
};

// The dialog over `parent`'s window, filled in with `proposed`; nothing when
// cancelled.
std::optional<LessonTexts> AskLessonTexts(QWidget* parent, const LessonTexts& proposed);

}  // namespace lessons
