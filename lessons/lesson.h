// A lesson: what a teacher prepared for a class, as a lesson file holds it
// (docs/lessons.md): the program it is for, its title and a note for the
// class, where the random values go on from, the values planned, and the
// presses in order.
#pragma once

#include <QString>

#include <cstddef>
#include <optional>
#include <vector>

#include "frame/value_source.h"

namespace lessons {

// The version this program writes and the newest it reads.
inline constexpr int kLessonVersion = 1;
// What the field "format" says of every lesson.
inline constexpr char kLessonFormat[] = "node-viewers-lesson";
// The suffix of a lesson file, with its dot.
inline constexpr char kLessonSuffix[] = ".lekce";

// Bounds a lesson keeps, so that a broken or hostile file cannot make the
// program work for minutes or take its memory.
inline constexpr std::size_t kMaxPresses = 10000;
inline constexpr std::size_t kMaxPlanned = 1000;
inline constexpr qsizetype kMaxTitle = 200;  // characters
inline constexpr qsizetype kMaxNote = 4000;  // characters
inline constexpr qsizetype kMaxButton = 100;  // characters
inline constexpr qsizetype kMaxFileBytes = qsizetype{4} << 20;
inline constexpr int kMaxNesting = 32;

// One handler run from a button of the main window.
struct Press {
    QString Button;            // its caption, or the name a picture button gives screen readers
    std::optional<int> Value;  // the value the press drew, an add's
    bool Recorded = true;      // the heap view was shown and recorded it
    bool operator==(const Press&) const = default;
};

struct Lesson {
    QString Program;  // the program's name: "bstpile"
    QString Title;
    QString Note;
    // Where the random values go on: a press without a value, and every add
    // after the lesson, draws from here. None: from the clock.
    std::optional<frame::GeneratorPosition> Random;
    std::vector<int> Planned;  // values planned, not drawn yet, next first
    std::vector<Press> Presses;
    bool operator==(const Lesson&) const = default;
};

}  // namespace lessons
