// Reading a lesson file: the whole text is read and checked before anything
// uses it, and whatever is wrong is refused with one Czech sentence naming
// the place ("řádek 3, sloupec 14", the press) and the reason, so that a
// broken file never harms what is open.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

#include "lessons/lesson.h"

namespace lessons {

struct LessonReading {
    std::optional<Lesson> Read;
    QString Error;  // where and why, when refused
    bool Ok() const { return Read.has_value(); }
};

// What the lesson must fit besides the format: the program opening it and
// the names of its buttons. An empty program or list checks none.
struct LessonFor {
    QString Program;
    QStringList Buttons;
};

LessonReading ReadLesson(const QByteArray& text, const LessonFor& opening = {});

// The file's bytes, whole, or why they cannot be had: a file that is not
// there, cannot be read, or is larger than any lesson.
struct FileReading {
    std::optional<QByteArray> Text;
    QString Error;
};
FileReading ReadLessonBytes(const QString& path);

}  // namespace lessons
