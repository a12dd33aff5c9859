// Lesson files as text: what this version writes reads back the same, a
// file it saved opens in later versions, and every broken file is refused
// with the place and the reason, also when cut short anywhere, made of
// random bytes, or mangled at random many times over.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "lessons/lesson_reader.h"
#include "lessons/lesson_writer.h"
#include "tests/lessons/broken_lessons.h"
#include "tests/lessons/sample_lessons.h"
#include "tests/lessons/version1_lesson.h"

namespace {

using lessons::LessonReading;
using lessons::ReadLesson;

TEST(LessonFile, WhatIsWrittenReadsBackTheSame) {
    for (const lessons::Lesson& lesson : {lesson_samples::Full(), lessons::Lesson{QStringLiteral("duolist"),
                                                                                  QStringLiteral("Prázdná"), {}, {}, {}, {}}}) {
        const LessonReading reading = ReadLesson(lessons::LessonText(lesson));
        ASSERT_TRUE(reading.Ok()) << reading.Error.toStdString();
        EXPECT_EQ(*reading.Read, lesson);
    }
}

// The fields in the order the documentation gives them, a press to a line,
// the Czech letters as they are.
TEST(LessonFile, IsWrittenAsVersionOneLaysItOut) {
    EXPECT_EQ(lessons::LessonText(lesson_samples::Full()).toStdString(), lesson_samples::Version1Text().toStdString());
}

TEST(LessonFile, AFileThisVersionSavedOpens) {
    const LessonReading reading = ReadLesson(lesson_samples::Version1Text());
    ASSERT_TRUE(reading.Ok()) << reading.Error.toStdString();
    EXPECT_EQ(*reading.Read, lesson_samples::Full());
}

// What a teacher's editor may do to a file, or leave out, that still says
// the same lesson.
TEST(LessonFile, ReadsWhatAnEditorMayWriteOrLeaveOut) {
    struct Case {
        const char* Name;
        QByteArray Text;
    };
    const QByteArray small = lesson_samples::SmallText();
    QByteArray compact = small;
    compact.replace("\n", "").replace("  ", "");
    QByteArray windows = small;
    windows.replace("\n", "\r\n");
    QByteArray noNote = small;
    noNote.replace("  \"note\": \"\",\n", "");
    QByteArray reordered = small;
    reordered.replace("  \"format\": \"node-viewers-lesson\",\n", "").replace("\n  ]\n}", "\n  ],\n  \"format\": \"node-viewers-lesson\"\n}");
    QByteArray escaped = small;
    escaped.replace("Přidej prvek\", \"value\": 50", "P\\u0159idej prvek\", \"value\": 5e1");
    for (const Case& c : {Case{"as written", small}, Case{"on one line", compact}, Case{"with Windows line ends", windows},
                          Case{"with a byte order mark", "\xEF\xBB\xBF" + small}, Case{"without a note", noNote},
                          Case{"in another order", reordered}, Case{"escaped", escaped}}) {
        const LessonReading reading = ReadLesson(c.Text);
        ASSERT_TRUE(reading.Ok()) << c.Name << ": " << reading.Error.toStdString();
        EXPECT_EQ(reading.Read->Title, QStringLiteral("Strom ze tří")) << c.Name;
        ASSERT_EQ(reading.Read->Presses.size(), 3u) << c.Name;
        EXPECT_EQ(reading.Read->Presses[0], (lessons::Press{QStringLiteral("Přidej prvek"), 50, true})) << c.Name;
        EXPECT_EQ(reading.Read->Presses[2], (lessons::Press{QStringLiteral("Na levého potomka"), std::nullopt, true}))
            << c.Name;
        EXPECT_FALSE(reading.Read->Random) << c.Name;
    }
}

using broken_lessons::BrokenCase;
using broken_lessons::Presses;
using broken_lessons::WithPresses;

class BrokenLesson : public testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenLesson, IsRefusedWithThePlaceAndTheReason) {
    const BrokenCase& c = GetParam();
    const LessonReading reading = ReadLesson(c.Text, {QStringLiteral("bstpile"), broken_lessons::kButtons});
    ASSERT_FALSE(reading.Ok());
    EXPECT_NE(reading.Error.indexOf(QString::fromUtf8(c.Says)), -1) << reading.Error.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Reasons, BrokenLesson, testing::ValuesIn(broken_lessons::BrokenLessons()),
    [](const testing::TestParamInfo<BrokenCase>& info) { return std::string(info.param.Name); });

// The bound itself is a lesson.
TEST(LessonFile, HoldsAsManyPressesAsTheBoundAllows) {
    const LessonReading reading = ReadLesson(WithPresses(Presses(lessons::kMaxPresses)));
    ASSERT_TRUE(reading.Ok()) << reading.Error.toStdString();
    EXPECT_EQ(reading.Read->Presses.size(), lessons::kMaxPresses);
}

// Cut anywhere, a lesson is refused as cut short or broken; only the
// newline at its end can go.
TEST(LessonFile, CutAtAnyLengthIsRefused) {
    const QByteArray whole = lesson_samples::SmallText();
    for (qsizetype length = 0; length < whole.size(); ++length) {
        const LessonReading reading = ReadLesson(whole.left(length));
        if (length == whole.size() - 1) {
            EXPECT_TRUE(reading.Ok()) << reading.Error.toStdString();
            continue;
        }
        ASSERT_FALSE(reading.Ok()) << "cut at " << length;
        EXPECT_FALSE(reading.Error.isEmpty());
        // A cut in the presses or at the end leaves the lesson unfinished.
        if (length > 40 && length < whole.size() - 2) {
            EXPECT_NE(reading.Error.indexOf(QStringLiteral("soubor končí předčasně")), -1)
                << "cut at " << length << ": " << reading.Error.toStdString();
        }
    }
}

TEST(LessonFile, RandomBytesAreRefused) {
    std::mt19937 random(20240611);
    for (int run = 0; run < 2000; ++run) {
        QByteArray bytes(static_cast<qsizetype>(random() % 300), '\0');
        for (char& byte : bytes) byte = static_cast<char>(random());
        const LessonReading reading = ReadLesson(bytes);
        EXPECT_FALSE(reading.Ok()) << "run " << run;
        EXPECT_FALSE(reading.Error.isEmpty()) << "run " << run;
    }
}

// A lesson mangled over and over, as a fuzzer does, byte and token at a
// time: never a crash, a hang or a fault the sanitizers see; refused with a
// message, or read into a lesson within its bounds that writes and reads
// back the same. LESSON_FUZZ_RUNS runs longer.
TEST(LessonFile, SurvivesAFuzzRun) {
    const int runs = qEnvironmentVariableIsSet("LESSON_FUZZ_RUNS") ? qEnvironmentVariableIntValue("LESSON_FUZZ_RUNS") : 20000;
    const std::vector<QByteArray> tokens = {"{", "}", "[", "]", ",", ":", "\"", "\\", "\\u", "0", "-1", "1e999", "101",
                                            "null", "true", "\"button\"", "\"value\"", "\"presses\"", "\"seed\"",
                                            "\"drawn\"", "\"version\"", "\xC5\x99", "\xFF", "\n", " "};
    const std::vector<QByteArray> numbers = {"0", "1", "7", "100", "101", "-1", "2", "4294967296", "10000", "3.5", "1e2"};
    std::mt19937 random(7);
    QByteArray text = lessons::LessonText(lesson_samples::Full());
    const QByteArray start = text;
    int accepted = 0;
    for (int run = 0; run < runs; ++run) {
        // A few mutations on one lesson, then a fresh start: most stay near a lesson.
        if (run % 6 == 0) text = start;
        const auto at = [&] { return static_cast<qsizetype>(random() % static_cast<std::uint32_t>(text.size() + 1)); };
        switch (random() % 12) {
        case 0:
        case 1:
            if (!text.isEmpty()) text[at() % text.size()] = static_cast<char>(random());
            break;
        case 2:
        case 3: text.insert(at(), tokens[random() % tokens.size()]); break;
        case 4: text.remove(at(), static_cast<qsizetype>(random() % 8)); break;
        case 5: text.insert(at(), text.mid(at(), static_cast<qsizetype>(random() % 64))); break;
        case 6: text = text.left(at()); break;
        default: {
            // A number of the lesson for another: out of range, not whole, or fine.
            qsizetype digit = text.indexOf(QByteArray::number(static_cast<int>(random() % 10)), at());
            if (digit < 0) break;
            qsizetype end = digit;
            while (end < text.size() && QChar::isDigit(static_cast<unsigned char>(text[end]))) ++end;
            text.replace(digit, end - digit, numbers[random() % numbers.size()]);
            break;
        }
        }
        const LessonReading reading = ReadLesson(text);
        if (!reading.Ok()) {
            ASSERT_FALSE(reading.Error.isEmpty()) << text.toStdString();
            continue;
        }
        ++accepted;
        ASSERT_LE(reading.Read->Presses.size(), lessons::kMaxPresses);
        const LessonReading again = ReadLesson(lessons::LessonText(*reading.Read));
        ASSERT_TRUE(again.Ok()) << again.Error.toStdString() << "\n" << text.toStdString();
        ASSERT_EQ(*again.Read, *reading.Read) << text.toStdString();
    }
    // The run reaches both ways out of the reader.
    EXPECT_GT(accepted, runs / 100);
    EXPECT_LT(accepted, runs - runs / 100);
}

}  // namespace
