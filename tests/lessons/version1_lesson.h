// A lesson file as version 1 of the programs saves it, kept byte for byte:
// every later version must open it as this one does (docs/lessons.md). When
// the writer's layout changes, this text stays, and the new layout gets a
// sample of its own.
#pragma once

#include <QByteArray>

namespace lesson_samples {

inline QByteArray Version1Text() {
    return QByteArrayLiteral(
        "{\n"
        "  \"format\": \"node-viewers-lesson\",\n"
        "  \"version\": 1,\n"
        "  \"program\": \"lifoview\",\n"
        "  \"title\": \"Zásobník „LIFO“ \\\\ první lekce\",\n"
        "  \"note\": \"Řádek jedna\\nŘádek dva\\ttabulátor, \\\"uvozovky\\\" a \\u0001\",\n"
        "  \"seed\": 4294967295,\n"
        "  \"drawn\": 3,\n"
        "  \"values\": [1, 100, 42],\n"
        "  \"presses\": [\n"
        "    {\"button\": \"Vlož\", \"value\": 7},\n"
        "    {\"button\": \"Vlož\", \"recorded\": false},\n"
        "    {\"button\": \"Vyber\"}\n"
        "  ]\n"
        "}\n");
}

}  // namespace lesson_samples
