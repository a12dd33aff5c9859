// Broken lesson files for bstpile, one for each reason a lesson is refused,
// each with a part of the message it must get: the place and the reason.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QStringList>

#include <cstddef>
#include <ostream>
#include <vector>

#include "lessons/lesson.h"
#include "tests/lessons/sample_lessons.h"

namespace broken_lessons {

// The buttons of bstpile, as its window names them.
inline const QStringList kButtons = {QStringLiteral("Na pravého potomka"), QStringLiteral("Přidej prvek"),
                                     QStringLiteral("Na levého potomka"), QStringLiteral("Zpět na kořen"),
                                     QStringLiteral("Zruš strom")};

// An aggregate filled in the order name, text, message, as the braces in BrokenLessons() do.
// BrokenLesson in lesson_file_test.cpp takes the cases as its parameters.
struct BrokenCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold nothing
    // googletest forbids in a name, such as a space.
    const char* Name;
    // Raw bytes and not a QString, because some cases hold zero bytes or broken UTF-8 that a
    // QString could not carry unchanged.
    QByteArray Text;
    // The test decodes it as UTF-8 and looks for it anywhere in the error, so a case may give the
    // whole message or only the telling part.
    const char* Says;  // a part of the message: the place and the reason
};

// googletest finds this by argument-dependent lookup when it prints a parameter. Without it the
// struct would be printed as a dump of its bytes, pointers included.
inline void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.Name; }

// The small lesson with `from` replaced by `to`, once.
inline QByteArray Small(const char* from, const QByteArray& to) {
    QByteArray text = lesson_samples::SmallText();
    // Finds the first match only, as a byte offset, so `from` must be long enough to hit the right
    // place: "1,\n" first matches at the end of the version's line.
    const qsizetype at = text.indexOf(from);
    // EXPECT and not ASSERT, since an ASSERT returns without a value and does not compile in a
    // function that returns one. The text not found is printed with the failure.
    EXPECT_GE(at, 0) << from;
    // qstrlen counts bytes, as indexOf does, so Czech letters are cut out whole: "tří" is three
    // letters but five bytes. The messages count letters instead, so the stray byte in NotUtf8 is
    // at column 24, after "tř" at 22 and 23.
    return text.replace(at, qstrlen(from), to);
}

// The small lesson with these presses.
inline QByteArray WithPresses(const QByteArray& presses) {
    // The match must agree with SmallText() to the byte, line ends and indents included. It runs
    // from "[" to "]", so `presses` stands for the whole value of the field and need not be a
    // list; PressesNotAList passes an object.
    return Small("[\n    {\"button\": \"Přidej prvek\", \"value\": 50},\n    {\"button\": \"Přidej prvek\", \"value\": "
                 "30},\n    {\"button\": \"Na levého potomka\"}\n  ]",
                 presses);
}

// A list of `count` presses on one line, "[]" for zero. The button is one bstpile has, so the
// number of presses is the only thing that can be wrong: kMaxPresses of them must be read, one
// more refused.
inline QByteArray Presses(std::size_t count) {
    QByteArray presses = "[";
    // The comma goes before every press but the first, as JSON allows none after the last.
    for (std::size_t i = 0; i < count; ++i) presses += i ? ", {\"button\": \"Zruš strom\"}" : "{\"button\": \"Zruš strom\"}";
    return presses + "]";
}

inline std::vector<BrokenCase> BrokenLessons() {
    // Balanced, so only the depth is at fault. The lesson's own object is level 1 and the first
    // "[" stands at column 11 as level 2; the 32nd, at column 11 + 31 = 42, is level 33, the first
    // one past the bound of 32.
    const QByteArray deep = QByteArray(40, '[') + QByteArray(40, ']');
    // Picture gives its length, 16, because a plain literal would end at its first zero byte.
    // Numbers sit just past their bounds: 4294967296 for the seed, 10001 drawn, and 1000 times "5,
    // " plus a last 5 for 1001 planned values. LargerThanAnyLesson is all spaces, which in a short
    // file is called empty, so the size has to be checked before the content.
    return {
        // Not a lesson at all.
        BrokenCase{"Empty", "", "soubor je prázdný"},
        BrokenCase{"OnlySpaces", " \n\t\n", "soubor je prázdný"},
        BrokenCase{"PlainText", "Milá třído,\nzítra píšeme.\n", "řádek 1, sloupec 1: tady nemůže být"},
        BrokenCase{"Picture", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), "řádek 1, sloupec 1:"},
        BrokenCase{"AnotherJson", "{\"name\": \"graf\", \"points\": [1, 2]}", "soubor není lekce: chybí v něm pole „format“"},
        BrokenCase{"AnotherFormat", Small("node-viewers-lesson", "node-viewers-picture"),
                   "řádek 2, sloupec 13: soubor není lekce: pole „format“ má být „node-viewers-lesson“"},
        BrokenCase{"AList", "[1, 2, 3]", "lekce je objekt ve složených závorkách"},
        BrokenCase{"NotUtf8", Small("tří", "tř\xed"), "řádek 5, sloupec 24: text není v kódování UTF-8"},
        // Cut short, or broken by hand.
        BrokenCase{"Truncated", lesson_samples::SmallText().left(150), "soubor končí předčasně"},
        BrokenCase{"MissingComma", Small("1,\n", "1\n"), "řádek 4, sloupec 3: "},
        BrokenCase{"MissingColon", Small("\"title\":", "\"title\""), "řádek 5, sloupec 11: za názvem pole chybí „:“"},
        BrokenCase{"GarbageAfter", lesson_samples::SmallText() + "x", "řádek 13, sloupec 1: za koncem lekce ještě něco je"},
        BrokenCase{"NamedTwice", Small("  \"note\": \"\",\n", "  \"title\": \"Jiný\",\n"),
                   "řádek 6, sloupec 3: pole „title“ je tu podruhé"},
        BrokenCase{"PressFieldTwice", Small("\"value\": 30", "\"value\": 30, \"value\": 31"),
                   "řádek 9, sloupec 45: pole „presses/1/value“ je tu podruhé"},
        BrokenCase{"TooDeep", Small("\"note\": \"\"", "\"note\": " + deep), "řádek 6, sloupec 42: vnoření je hlubší než 32"},
        // Another program, another version.
        BrokenCase{"AnotherProgram", Small("\"bstpile\"", "\"bstrec\""),
                   "řádek 4, sloupec 14 (pole „program“): lekce je pro program bstrec, ne pro bstpile"},
        BrokenCase{"UnknownProgram", Small("\"bstpile\"", "\"kalkulacka\""), "program „kalkulacka“ neznám; lekce může být pro duolist"},
        BrokenCase{"LaterVersion", Small("\"version\": 1", "\"version\": 2"),
                   "řádek 3, sloupec 14 (pole „version“): lekce je ve verzi 2, tento program čte lekce do verze 1"},
        BrokenCase{"VersionZero", Small("\"version\": 1", "\"version\": 0"), "čekám celé číslo od 1 do 1, je tu 0"},
        BrokenCase{"VersionAsText", Small("\"version\": 1", "\"version\": \"1\""), "je tu text „1“"},
        BrokenCase{"NoVersion", Small("  \"version\": 1,\n", ""), "chybí pole „version“"},
        BrokenCase{"UnknownField", Small("\"note\"", "\"notes\""), "řádek 6, sloupec 12 (pole „notes“): neznámé pole „notes“"},
        // What the lesson says.
        BrokenCase{"NoTitle", Small("  \"title\": \"Strom ze tří\",\n", ""), "chybí pole „title“"},
        BrokenCase{"EmptyTitle", Small("\"Strom ze tří\"", "\"  \""), "řádek 5, sloupec 12 (pole „title“): název lekce je prázdný"},
        BrokenCase{"TitleOnTwoLines", Small("Strom ze tří", "Strom\\nze tří"), "název lekce má být na jednom řádku"},
        BrokenCase{"TitleTooLong", Small("Strom ze tří", QByteArray(201, 'x')), "text je delší než 200 znaků"},
        BrokenCase{"NoteTooLong", Small("\"note\": \"\"", "\"note\": \"" + QByteArray(4001, 'x') + "\""),
                   "(pole „note“): text je delší než 4000 znaků"},
        BrokenCase{"SeedTooLarge", Small("\"note\": \"\"", "\"note\": \"\", \"seed\": 4294967296"),
                   "(pole „seed“): čekám celé číslo od 0 do 4294967295, je tu 4294967296"},
        BrokenCase{"SeedNegative", Small("\"note\": \"\"", "\"note\": \"\", \"seed\": -1"), "je tu -1"},
        BrokenCase{"DrawnWithoutSeed", Small("\"note\": \"\"", "\"note\": \"\", \"drawn\": 3"), "„drawn“ platí jen spolu se „seed“"},
        BrokenCase{"DrawnTooMany", Small("\"note\": \"\"", "\"note\": \"\", \"seed\": 7, \"drawn\": 10001"),
                   "(pole „drawn“): čekám celé číslo od 0 do 10000"},
        BrokenCase{"PlannedOutOfRange", Small("\"note\": \"\"", "\"note\": \"\", \"values\": [5, 0]"),
                   "(2. naplánovaná hodnota): čekám celé číslo od 1 do 100, je tu 0"},
        BrokenCase{"PlannedTooMany", Small("\"note\": \"\"", "\"note\": \"\", \"values\": [" + QByteArray("5, ").repeated(1000) + "5]"),
                   "naplánováno je 1001 hodnot, smí jich být nejvýš 1000"},
        // The presses.
        BrokenCase{"NoPresses", Small("  \"presses\": [", "  \"stisky\": ["), "neznámé pole „stisky“"},
        BrokenCase{"PressesNotAList", WithPresses("{\"button\": \"Zruš strom\"}"),
                   "řádek 7, sloupec 14 (pole „presses“): čekám seznam stisků v [ ], je tu objekt"},
        BrokenCase{"UnknownPress", Small("Na levého potomka", "Skoč"),
                   "řádek 10, sloupec 16 (stisk 3): tlačítko „Skoč“ program bstpile nemá; má jen „Na pravého potomka“, „Přidej prvek“"},
        BrokenCase{"PressWithoutButton", Small("{\"button\": \"Na levého potomka\"}", "{}"), "(stisk 3): chybí pole „button“"},
        BrokenCase{"PressNotAnObject", Small("{\"button\": \"Na levého potomka\"}", "\"Na levého potomka\""),
                   "řádek 10, sloupec 5 (stisk 3): čekám stisk v { }"},
        BrokenCase{"ValueOutOfRange", Small("\"value\": 30", "\"value\": 101"),
                   "řádek 9, sloupec 41 (stisk 2): čekám celé číslo od 1 do 100, je tu 101"},
        BrokenCase{"ValueNotWhole", Small("\"value\": 30", "\"value\": 30.5"), "je tu 30.5"},
        BrokenCase{"ValueAsText", Small("\"value\": 30", "\"value\": \"30\""), "(stisk 2): čekám celé číslo od 1 do 100, je tu text „30“"},
        BrokenCase{"RecordedNotBool", Small("\"value\": 30", "\"value\": 30, \"recorded\": 0"), "„recorded“ je true nebo false"},
        BrokenCase{"UnknownPressField", Small("\"value\": 30", "\"value\": 30, \"hodnota\": 30"), "(stisk 2): neznámé pole „hodnota“"},
        BrokenCase{"TooManyPresses", WithPresses(Presses(lessons::kMaxPresses + 1)),
                   "řádek 7, sloupec 14 (pole „presses“): lekce má 10001 stisků, smí jich mít nejvýš 10000"},
        BrokenCase{"LargerThanAnyLesson", QByteArray(lessons::kMaxFileBytes + 1, ' '), "soubor je větší než 4 MB"}};
}

}  // namespace broken_lessons
