/*
 * Words a question, its choices, the verdict and the score in Czech, reading what it needs from
 * the replay through the reader. A verdict joins the name of the right answer from ChoiceName with
 * the reason from WhyText. The reason is taken at the question's own step, while a record is named
 * as it stood one step earlier, when the choice was made.
 */
#include "heapview/model/question_texts.h"

#include <optional>

#include "frame/value_text.h"
#include "heapview/model/czech.h"
#include "heapview/model/narration.h"
#include "heapview/model/record_texts.h"
#include "heapview/model/replay_reader.h"

namespace heapview {

std::string QuestionText(ReplayReader& reader, const Question& question) {
    switch (question.Kind) {
        case QuestionKind::Free: {
            // Asked at the free itself, or where the code picks the node to free later.
            const bool now = reader.FreedStep(question.Answer) == static_cast<int>(question.Step) + 1;
            const Replay& replay = reader.Read();
            const std::uint32_t index = reader.IndexOf(question.Answer);
            // An answer without an index gets a default noun, so IdTypes is not read out of range.
            const frame::Noun noun = index == ReplayReader::kNoIndex ? frame::Noun{} : replay.Types[replay.IdTypes[index]].Noun;
            return std::string(czech::Which(noun.Gender)) + " " + std::string(noun.One) +
                   (now ? " se uvolní teď?" : " se uvolní jako další?");
        }
        case QuestionKind::Write:
            return "Do kterého záznamu se zapíše " + frame::ValueText(question.Value) + "?";
        case QuestionKind::Link:
            // When no pointer names the owner, its id stands in: #5.Next rather than N.Next.
            return "Kam bude ukazovat " +
                   (question.Pointer.empty() ? IdText(question.Owner) : std::string(question.Pointer)) + "." +
                   std::string(question.Field) + "?";
        case QuestionKind::Move:
            return "Kam se posune " + std::string(question.Pointer) + "?";
    }
    return {};
}

std::string WhyText(ReplayReader& reader, const Question& question) {
    const Replay& replay = reader.Read();
    const frame::StepMark* mark = replay.MarkAt(question.Step);
    // A step without a mark, or whose mark gives no reason, is explained by its narration instead.
    if (!mark || mark->Why.empty()) return reader.Step(question.Step).Narration;
    return Narrate(mark->Why, reader.PointersShown(question.Step), replay.Steps[question.Step].MarkValues());
}

std::string ChoiceName(ReplayReader& reader, const Question& question, RecordId choice) {
    if (choice == kNilId) return std::string(frame::NilText);
    // Read one step back, because the question's step may change the value: when 27 is written
    // over 70 in #3, the choice still reads "#3, 70". Step 0 stays 0, as subtracting would wrap
    // around.
    const std::optional<HeapRecord> record = reader.RecordAt(question.Step == 0 ? 0 : question.Step - 1, choice);
    if (!record || !record->HasValue || record->ValueUnknown) return IdText(choice);
    return IdText(choice) + ", " + frame::ValueText(record->Value);
}

std::string VerdictText(ReplayReader& reader, const Question& question, Exercise::Verdict verdict) {
    switch (verdict) {
        case Exercise::Verdict::Open: return {};
        case Exercise::Verdict::Correct: return "Správně. " + WhyText(reader, question);
        case Exercise::Verdict::Wrong:
            return "Ne, správně je " + ChoiceName(reader, question, question.Answer) + ". " + WhyText(reader, question);
        case Exercise::Verdict::Shown:
            return "Správně je " + ChoiceName(reader, question, question.Answer) + ". " + WhyText(reader, question);
    }
    return {};
}

std::string ScoreText(const Exercise& exercise) {
    return "Napoprvé správně: " + std::to_string(exercise.RightFirstTime()) + " z " +
           std::to_string(exercise.Answered());
}

// Counts against the whole list of questions, where ScoreText takes the number answered.
std::string SummaryText(const Exercise& exercise) {
    return "Hotovo: napoprvé správně " + std::to_string(exercise.RightFirstTime()) + " z " +
           std::to_string(exercise.Questions().size()) + " otázek.";
}

}  // namespace heapview
