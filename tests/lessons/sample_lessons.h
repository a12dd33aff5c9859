// Lessons the tests read, write and break: a small one whose every cut is a
// broken file, and one that uses every field.
#pragma once

#include <QByteArray>

#include "lessons/lesson.h"

namespace lesson_samples {

// Three presses of bstpile, laid out as the program writes a lesson.
inline QByteArray SmallText() {
    return QByteArrayLiteral(
        "{\n"
        "  \"format\": \"node-viewers-lesson\",\n"
        "  \"version\": 1,\n"
        "  \"program\": \"bstpile\",\n"
        "  \"title\": \"Strom ze tří\",\n"
        "  \"note\": \"\",\n"
        "  \"presses\": [\n"
        "    {\"button\": \"Přidej prvek\", \"value\": 50},\n"
        "    {\"button\": \"Přidej prvek\", \"value\": 30},\n"
        "    {\"button\": \"Na levého potomka\"}\n"
        "  ]\n"
        "}\n");
}

// Every field, and texts that JSON must escape.
inline lessons::Lesson Full() {
    lessons::Lesson lesson;
    lesson.Program = QStringLiteral("lifoview");
    lesson.Title = QStringLiteral("Zásobník „LIFO“ \\ první lekce");
    lesson.Note = QStringLiteral("Řádek jedna\nŘádek dva\ttabulátor, \"uvozovky\" a \x01");
    lesson.Random = frame::GeneratorPosition{4294967295u, 3};
    lesson.Planned = {1, 100, 42};
    lesson.Presses = {{QStringLiteral("Vlož"), 7, true},
                      {QStringLiteral("Vlož"), std::nullopt, false},
                      {QStringLiteral("Vyber"), std::nullopt, true}};
    return lesson;
}

}  // namespace lesson_samples
