/*
 * Turns answered questions into rows of finished text, and words the totals and the source line
 * that go with them. Note makes a row's strings at once from the reader and the exercise, so a
 * listed row needs neither of them later. The score texts count the list anew at each call, rows
 * put in through Add included.
 */
#include "heapview/model/results.h"

#include <algorithm>
#include <utility>

#include "heapview/model/question_texts.h"
#include "heapview/model/replay_reader.h"

namespace heapview {

void Results::Note(ReplayReader& reader, const Question& question, const Exercise& exercise,
                   std::string_view operation) {
    const Exercise::Verdict verdict = exercise.VerdictOf(question);
    if (verdict == Exercise::Verdict::Open) return;
    // Comes after the check for Open: a question marked while unanswered would be turned away once
    // it had its answer.
    if (!noted_[std::weak_ptr<const Replay>(reader.Shared())].insert(question.Step).second) return;
    Result result;
    result.Operation = operation.empty() ? reader.Read().Operation : std::string(operation);
    result.Step = question.Step + 1;
    result.Question = QuestionText(reader, question);
    if (const std::optional<Choice> first = exercise.FirstAnswer(question))
        result.FirstAnswer = ChoiceName(reader, question, *first);
    result.RightAnswer = ChoiceName(reader, question, question.Answer);
    result.RightAtFirst = verdict == Exercise::Verdict::Correct;
    listed_.push_back(std::move(result));
}

int Results::RightAtFirst() const {
    return static_cast<int>(
        std::count_if(listed_.begin(), listed_.end(), [](const Result& result) { return result.RightAtFirst; }));
}

std::string SourceText(std::string_view lessonTitle, std::string_view lessonFile, std::optional<std::uint32_t> seed) {
    // A file given without a title is passed over, and the seed decides.
    if (!lessonTitle.empty()) {
        std::string text = "lekce „" + std::string(lessonTitle) + "“";
        if (!lessonFile.empty()) text.append(" (").append(lessonFile).append(")");
        return text;
    }
    // Tests whether a seed was given, not its value: 0 reads "semínko 0".
    if (seed) return "semínko " + std::to_string(*seed);
    return "náhodné hodnoty";
}

std::string ResultsScore(const Results& results) {
    return "napoprvé správně " + RightOutOfAsked(results) + " otázek";
}

std::string RightOutOfAsked(const Results& results) {
    return std::to_string(results.RightAtFirst()) + " z " + std::to_string(results.Asked());
}

std::string_view YesNo(bool yes) { return yes ? "ano" : "ne"; }

}  // namespace heapview
