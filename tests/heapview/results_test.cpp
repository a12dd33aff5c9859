// What results note of a student's answers on real replays: the first try
// of each question once, in the order answered, whatever is tried again or
// replayed anew; what a shown answer reads; the CSV a Czech spreadsheet reads
// back field for field; and a replay's worksheet, its questions as guessing
// asks them with their options and answers.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frame/record_heap.h"
#include "heapview/model/question_texts.h"
#include "heapview/model/results.h"
#include "heapview/model/results_csv.h"
#include "heapview/model/stepper.h"
#include "heapview/model/worksheet.h"
#include "tests/support/recorded_operations.h"

namespace {

using heapview::Result;
using heapview::Results;
using heapview::Stepper;
using testing_support::ReplayPtr;

ReplayPtr SevenFreedByStack() {
    testing_support::Tree tree({50, 30, 70, 20, 40, 60, 80});
    return tree.Destroy(trees::FreeByStack);
}

// A stepper guessing the replay, its answers noted in `results`.
struct Guessing {
    Guessing(ReplayPtr replay, Results& results) {
        stepper.SetOnAnswered([&results](heapview::ReplayReader& reader, const heapview::Question& question,
                                         const heapview::Exercise& exercise) {
            results.Note(reader, question, exercise);
        });
        stepper.Show(std::move(replay), 0);
        stepper.SetGuessing(true);
    }
    // Forward to the next question; false at the end.
    bool Next() {
        while (!stepper.Asked())
            if (!stepper.Forward()) return false;
        return true;
    }
    // Answers the open question wrongly (an answer it is not), then rightly.
    void Miss() {
        stepper.Answer(stepper.Asked()->Answer + 1);
        stepper.Answer(stepper.Asked()->Answer);
        stepper.Forward();
    }
    void Hit() {
        stepper.Answer(stepper.Asked()->Answer);
        stepper.Forward();
    }
    void Show() {
        stepper.ShowAnswer();
        stepper.Forward();
    }
    Stepper stepper;
};

TEST(Results, NoteEachQuestionOnceWithItsFirstTryInTheOrderAnswered) {
    const ReplayPtr replay = SevenFreedByStack();
    Results results;
    Guessing guessing(replay, results);
    ASSERT_TRUE(guessing.Next());
    heapview::ReplayReader reader(replay);
    const heapview::Question first = *guessing.stepper.Asked();
    guessing.Miss();
    ASSERT_TRUE(guessing.Next());
    const heapview::Question second = *guessing.stepper.Asked();
    guessing.Show();
    ASSERT_TRUE(guessing.Next());
    guessing.Hit();
    ASSERT_EQ(results.Asked(), 3);
    EXPECT_EQ(results.RightAtFirst(), 1);

    const Result& missed = results.Listed()[0];
    EXPECT_EQ(missed.Operation, replay->Operation);
    EXPECT_EQ(missed.Step, first.Step + 1) << "as the missed list says \"krok\"";
    EXPECT_EQ(missed.Question, heapview::QuestionText(reader, first));
    EXPECT_EQ(missed.FirstAnswer, heapview::ChoiceName(reader, first, first.Answer + 1)) << "the wrong one, first";
    EXPECT_EQ(missed.RightAnswer, heapview::ChoiceName(reader, first, first.Answer));
    EXPECT_FALSE(missed.RightAtFirst);
    const Result& shown = results.Listed()[1];
    EXPECT_EQ(shown.Step, second.Step + 1);
    EXPECT_EQ(shown.FirstAnswer, "") << "shown before any answer";
    EXPECT_FALSE(shown.RightAtFirst);
    EXPECT_TRUE(results.Listed()[2].RightAtFirst);

    // Tried again, and answered rightly throughout: the first tries stand.
    guessing.stepper.Retry();
    while (guessing.Next()) guessing.Hit();
    EXPECT_EQ(results.Asked(), static_cast<int>(guessing.stepper.CurrentExercise()->Questions().size()))
        << "the questions not reached before are noted as they come";
    EXPECT_FALSE(results.Listed()[0].RightAtFirst);
    EXPECT_EQ(results.Listed()[1].FirstAnswer, "");
    EXPECT_EQ(heapview::RightOutOfAsked(results),
              std::to_string(results.Asked() - 2) + " z " + std::to_string(results.Asked()));
}

// The same replay stepped by another viewer, or shown afresh, is the same
// exercise; another replay, even of the same operation, is another.
TEST(Results, KnowAReplayByItselfNotByItsViewer) {
    const ReplayPtr replay = SevenFreedByStack();
    Results results;
    Guessing one(replay, results);
    ASSERT_TRUE(one.Next());
    one.Miss();
    Guessing other(replay, results);
    ASSERT_TRUE(other.Next());
    other.Hit();
    ASSERT_EQ(results.Asked(), 1);
    EXPECT_FALSE(results.Listed()[0].RightAtFirst);

    Guessing anew(SevenFreedByStack(), results);
    ASSERT_TRUE(anew.Next());
    anew.Hit();
    ASSERT_EQ(results.Asked(), 2);
    EXPECT_TRUE(results.Listed()[1].RightAtFirst);
}

// A replay let go by the history leaves its notes; one made after it is new
// even where it is made in the same memory.
TEST(Results, NoteAReplayMadeAfterAnotherIsGone) {
    Results results;
    for (int round = 0; round < 3; ++round) {
        Guessing guessing(SevenFreedByStack(), results);
        ASSERT_TRUE(guessing.Next());
        guessing.Hit();
    }
    EXPECT_EQ(results.Asked(), 3);
}

TEST(Results, NameWhatSetTheQuestions) {
    struct Case {
        const char* Title;
        const char* File;
        std::optional<std::uint32_t> Seed;
        const char* Text;
    };
    for (const Case& c : {Case{"Rušení stromu", "strom.lekce", 7, "lekce „Rušení stromu“ (strom.lekce)"},
                          Case{"Rušení stromu", "", std::nullopt, "lekce „Rušení stromu“"},
                          Case{"", "", 7, "semínko 7"},
                          Case{"", "", 4294967295u, "semínko 4294967295"},
                          Case{"", "", std::nullopt, "náhodné hodnoty"}})
        EXPECT_EQ(heapview::SourceText(c.Title, c.File, c.Seed), c.Text);
}

// RFC 4180 with ";" between fields, as a spreadsheet reads it: the rows and
// their fields, and whether every line ended with CR LF.
struct Csv {
    std::vector<std::vector<std::string>> Rows;
    bool CrLf = true;
};

Csv ParseCsv(const std::string& text) {
    Csv csv;
    std::vector<std::string> row;
    std::string field;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"' && field.empty()) {
            quoted = true;
        } else if (c == ';') {
            row.push_back(field);
            field.clear();
        } else if (c == '\n') {
            csv.CrLf = csv.CrLf && i > 0 && text[i - 1] == '\r';
            row.push_back(field);
            csv.Rows.push_back(row);
            row.clear();
            field.clear();
        } else if (c != '\r') {
            field += c;
        }
    }
    EXPECT_TRUE(row.empty() && field.empty()) << "the last line ends too";
    return csv;
}

TEST(ResultsCsv, ReadsBackFieldForFieldWithItsHeaderAndSummary) {
    Results results;
    results.Add({"Přidej prvek", 3, "Kam dál; vlevo, nebo \"vpravo\"?", "doleva", "doprava", false});
    results.Add({"Zruš strom", 9, "Který uzel se uvolní\njako další?", "", "#4, 20", false});
    results.Add({"Zruš strom", 12, "Kolik buněk je teď na zásobníku?", "3", "3", true});
    const heapview::ResultsHeading heading{"Jana Nováková; 2.B", "bstpile", "lekce „Rušení stromu“ (strom.lekce)", ""};
    const std::string text = heapview::ResultsCsv(results, heading);

    ASSERT_EQ(text.substr(0, 3), "\xEF\xBB\xBF") << "the byte order mark a spreadsheet needs for UTF-8";
    const Csv csv = ParseCsv(text.substr(3));
    EXPECT_TRUE(csv.CrLf);
    ASSERT_EQ(csv.Rows.size(), 5u);
    EXPECT_EQ(csv.Rows[0],
              (std::vector<std::string>{"Jméno", "Lekce nebo semínko", "Program", "Pořadí", "Operace", "Krok", "Otázka",
                                        "Odpověď napoprvé (jen první pokus)", "Správná odpověď", "Napoprvé správně"}));
    const std::vector<std::string> who{"Jana Nováková; 2.B", "lekce „Rušení stromu“ (strom.lekce)", "bstpile"};
    const auto row = [&](std::vector<std::string> rest) {
        std::vector<std::string> all = who;
        all.insert(all.end(), rest.begin(), rest.end());
        return all;
    };
    EXPECT_EQ(csv.Rows[1],
              row({"1", "Přidej prvek", "3", "Kam dál; vlevo, nebo \"vpravo\"?", "doleva", "doprava", "ne"}));
    EXPECT_EQ(csv.Rows[2],
              row({"2", "Zruš strom", "9", "Který uzel se uvolní\njako další?", "(ukázáno)", "#4, 20", "ne"}));
    EXPECT_EQ(csv.Rows[3], row({"3", "Zruš strom", "12", "Kolik buněk je teď na zásobníku?", "3", "3", "ano"}));
    EXPECT_EQ(csv.Rows[4], row({"celkem", "", "", "", "", "", "1 z 3"}));
}

TEST(ResultsCsv, QuotesOnlyWhatNeedsItAndNeverWritesAFormula) {
    struct Case {
        const char* Text;
        const char* Field;
    };
    for (const Case& c : {Case{"Kam se posune Current?", "Kam se posune Current?"}, Case{"#3, 70", "#3, 70"},
                          Case{"a;b", "\"a;b\""}, Case{"řekl \"ne\"", "\"řekl \"\"ne\"\"\""},
                          Case{"dva\r\nřádky", "\"dva\r\nřádky\""},
                          Case{"", ""},
                          // What a spreadsheet would run, kept as text.
                          Case{"=HYPERLINK(\"x\")", "\"'=HYPERLINK(\"\"x\"\")\""}, Case{"+420 123", "'+420 123"},
                          Case{"-1", "'-1"}, Case{"@SUM(A1)", "'@SUM(A1)"}, Case{"Jana = 1", "Jana = 1"}})
        EXPECT_EQ(heapview::CsvField(c.Text), c.Field) << c.Text;
}

// A tree's insert asks "Kam dál?" at each node it reaches: on paper, its
// options to circle; the new node's number is named, as the picture before
// the operation cannot show it.
TEST(Worksheet, ListsTheReplaysQuestionsWithTheirOptionsAndAnswers) {
    const frame::PrivateHeap records;  // numbered from 1, as in a program just started
    testing_support::Tree tree({50, 30, 70});
    const ReplayPtr replay = tree.Insert(60);
    const heapview::Worksheet sheet = heapview::MakeWorksheet(replay);
    const std::vector<heapview::Question> questions = heapview::MakeQuestions(*replay);
    ASSERT_EQ(sheet.Questions.size(), questions.size());
    ASSERT_FALSE(questions.empty());
    heapview::ReplayReader reader(replay);
    int decisions = 0;
    for (std::size_t i = 0; i < questions.size(); ++i) {
        const heapview::WorksheetQuestion& asked = sheet.Questions[i];
        EXPECT_EQ(asked.Step, questions[i].Step + 1);
        EXPECT_EQ(asked.Text, heapview::QuestionText(reader, questions[i]));
        EXPECT_EQ(asked.Answer, heapview::ChoiceName(reader, questions[i], questions[i].Answer));
        EXPECT_FALSE(asked.Why.empty());
        if (asked.Form == heapview::AnswerForm::Option) {
            ++decisions;
            EXPECT_EQ(asked.Options, (std::vector<std::string>{"doleva", "doprava", "sem"}));
        }
    }
    EXPECT_GE(decisions, 2) << "at 50 and at 70";
    EXPECT_EQ(sheet.Operation, replay->Operation);
    EXPECT_EQ(sheet.Allocated, "Operace přidělí nový záznam #4.");
    ASSERT_EQ(sheet.Codes.size(), 1u);
    EXPECT_FALSE(sheet.Codes.front()->Lines.empty());
}

// A destroy by a stack allocates a cell for each node it holds: many are
// counted, the first named; and its count question is answered in a box.
TEST(Worksheet, CountsManyRecordsAllocatedAndBoxesACount) {
    const frame::PrivateHeap records;
    const heapview::Worksheet sheet = heapview::MakeWorksheet(SevenFreedByStack());
    EXPECT_NE(std::find_if(sheet.Questions.begin(), sheet.Questions.end(),
                           [](const heapview::WorksheetQuestion& q) { return q.Form == heapview::AnswerForm::Number; }),
              sheet.Questions.end());
    const frame::PrivateHeap fresh;
    testing_support::Tree big({50, 25, 75, 12, 37, 62, 87, 6, 18, 31, 43, 56, 68, 81, 93});
    const heapview::Worksheet large = heapview::MakeWorksheet(big.Destroy(trees::FreeByStack));
    EXPECT_EQ(large.Allocated.rfind("Operace přidělí 15 nových záznamů: #16, #17, ", 0), 0u) << large.Allocated;
    EXPECT_TRUE(large.Allocated.ends_with(", #27 a další.")) << large.Allocated;
}

}  // namespace
