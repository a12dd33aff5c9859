// Writing a lesson file: the text of a lesson, laid out for a teacher to
// read (the fields in the order docs/lessons.md gives them, a press to a
// line), and its saving, whole or not at all.
#pragma once

#include <QByteArray>
#include <QString>

#include "lessons/lesson.h"

namespace lessons {

QByteArray LessonText(const Lesson& lesson);

// Writes the lesson to `path` through a file written aside and put in place
// only once complete. Returns why it could not, in Czech; empty when saved.
QString SaveLesson(const Lesson& lesson, const QString& path);

}  // namespace lessons
