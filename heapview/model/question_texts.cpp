/*
 * Builds the Czech sentences of an exercise over a replay: questions, answers, verdicts, scores
 * and the review. QuestionText words the question by its kind, ChoiceName writes a choice in the
 * form that kind calls for, and WhyText gives the reason; VerdictText, MissedName and ReviewText
 * are put together from these. Nouns and their genders come from the replay's types or its work
 * memory, so that the words around them agree. The question must belong to the replay the reader
 * reads, since its step and ids are looked up there.
 */
#include "heapview/model/question_texts.h"

#include <optional>

#include "frame/value_text.h"
#include "heapview/model/czech.h"
#include "heapview/model/narration.h"
#include "heapview/model/record_texts.h"
#include "heapview/model/replay_reader.h"

namespace heapview {
namespace {

// Takes the first type whose role is Node. The reference points into the replay and is good only
// as long as that is; the static empty noun gives something to refer to when no type is a node.
const frame::Noun& NodeNoun(const Replay& replay) {
    static const frame::Noun none{};
    for (const RecordType& type : replay.Types)
        if (type.Role == RecordRole::Node) return type.Noun;
    return none;
}

// The words a question says of the work memory, by the order its operation
// declares: where its head is, and where its items are.
std::string_view HeadPlace(frame::WorkOrder order) {
    switch (order) {
        case frame::WorkOrder::TopFirst: return "na vrcholu";
        case frame::WorkOrder::FrontFirst: return "na začátku fronty";
        case frame::WorkOrder::OpenCalls: return "v nejvnitřnějším volání";
    }
    return {};
}

std::string_view ItemsPlace(frame::WorkOrder order) {
    switch (order) {
        case frame::WorkOrder::TopFirst: return "na zásobníku";
        case frame::WorkOrder::FrontFirst: return "ve frontě";
        case frame::WorkOrder::OpenCalls: return "otevřeno";
    }
    return {};
}

// The rule that says what the head holds, ending before the node it holds.
std::string HeadRule(const frame::WorkMemory& work) {
    // Each sentence is left open after "teď drží" or "teď pro", and WhyText closes it with the
    // name of the right choice and a full stop. In a queue a new item goes to the back, so the
    // rule there speaks of the item put in first, while on a stack it speaks of the last.
    const frame::Gender gender = work.Items.Gender;
    switch (work.Order) {
        case frame::WorkOrder::TopFirst:
            return "Na vrcholu je vždy naposledy " + czech::Adjective("vložen", gender) + " " +
                   std::string(work.Items.One) + ": teď drží ";
        case frame::WorkOrder::FrontFirst:
            return czech::Adjective("Nov", gender) + " " + std::string(work.Items.One) +
                   " se řadí na konec, na začátku fronty zůstává nejdříve " + czech::Adjective("vložen", gender) +
                   ": teď drží ";
        case frame::WorkOrder::OpenCalls: return "Nejvnitřnější je naposledy otevřené volání: teď pro ";
    }
    return {};
}

// The choice is a plain number here, not a record id: a count of 3 ends the sentence with "teď
// jich je 3." Calls are opened and returned from, not put in and taken out, so they have a wording
// of their own.
std::string CountRule(const frame::WorkMemory& work, Choice count) {
    const std::string rule = work.Order == frame::WorkOrder::OpenCalls
                                 ? "S každým voláním jedno přibude a s každým návratem ubude"
                                 : "S každým vložením " + std::string(work.Items.One) +
                                       " přibude a s každým vybráním ubude";
    return rule + ": teď jich je " + std::to_string(count) + ".";
}

}  // namespace

std::string QuestionText(ReplayReader& reader, const Question& question) {
    const Replay& replay = reader.Read();
    switch (question.Kind) {
        case QuestionKind::Free: {
            // Asked at the free itself, or where the code picks the node to free later.
            const bool now = reader.FreedStep(question.Answer) == static_cast<int>(question.Step) + 1;
            const std::uint32_t index = reader.IndexOf(question.Answer);
            // An id the replay does not know has no entry in IdTypes, so it gets an empty noun
            // instead of being looked up with kNoIndex.
            const frame::Noun noun = index == ReplayReader::kNoIndex ? frame::Noun{} : replay.Types[replay.IdTypes[index]].Noun;
            return std::string(czech::Which(noun.Gender)) + " " + std::string(noun.One) +
                   (now ? " se uvolní teď?" : " se uvolní jako další?");
        }
        case QuestionKind::Write:
            return "Do kterého záznamu se zapíše " + frame::ValueText(question.Value) + "?";
        case QuestionKind::Link:
            // The link is written as the code would name it: Pointer "T" and Field "Left" give
            // "T.Left". Without a pointer name the owner's id stands before the dot.
            return "Kam bude ukazovat " +
                   (question.Pointer.empty() ? IdText(question.Owner) : std::string(question.Pointer)) + "." +
                   std::string(question.Field) + "?";
        case QuestionKind::Move:
            return "Kam se posune " + std::string(question.Pointer) + "?";
        case QuestionKind::Decision:
            return question.Decides ? std::string(question.Decides->Question) : std::string();
        case QuestionKind::WorkHead: {
            const frame::Noun& node = NodeNoun(replay);
            return std::string(czech::Which(node.Gender)) + " " + std::string(node.One) + " je teď " +
                   std::string(replay.Work ? HeadPlace(replay.Work->Order) : "") + "?";
        }
        case QuestionKind::WorkCount:
            // Both the noun and the place come from Work, so without it there is no sentence to
            // build.
            if (!replay.Work) return {};
            return "Kolik " + std::string(replay.Work->Items.Many) + " je teď " +
                   std::string(ItemsPlace(replay.Work->Order)) + "?";
    }
    return {};
}

// Tries the most specific reason first: the rule of the work memory for the two work questions,
// then the Why of the step's mark with its holes filled from that step's pointers and values, and
// last the step's plain narration.
std::string WhyText(ReplayReader& reader, const Question& question) {
    const Replay& replay = reader.Read();
    if (replay.Work && question.Kind == QuestionKind::WorkHead)
        return HeadRule(*replay.Work) + ChoiceName(reader, question, question.Answer) + ".";
    if (replay.Work && question.Kind == QuestionKind::WorkCount) return CountRule(*replay.Work, question.Answer);
    const frame::StepMark* mark = replay.MarkAt(question.Step);
    if (!mark || mark->Why.empty()) return reader.Step(question.Step).Narration;
    return Narrate(mark->Why, reader.PointersShown(question.Step), replay.Steps[question.Step].MarkValues());
}

// What a choice means depends on the form of the answer: 2 is the third option of a decision, the
// count 2, or the record with id 2. Only a record goes on past the switch.
std::string ChoiceName(ReplayReader& reader, const Question& question, Choice choice) {
    switch (FormOf(question.Kind)) {
        case AnswerForm::Option:
            // An index past the options, or a question without a decision, gives an empty text.
            return question.Decides && choice < question.Decides->Options.size()
                       ? std::string(question.Decides->Options[choice])
                       : std::string();
        case AnswerForm::Number: return std::to_string(choice);
        case AnswerForm::Place: break;
    }
    if (choice == kNilId) return std::string(frame::NilText);
    // The record is described as it was before the step asked about: for step 7 as of step 6. Step
    // 0 has nothing before it and is used itself, which also keeps the subtraction from going
    // below zero.
    const std::optional<HeapRecord> record = reader.RecordAt(question.Step == 0 ? 0 : question.Step - 1, choice);
    // The value is added only when the record was found there and its value is known; otherwise
    // the id stands alone.
    if (!record || !record->HasValue || record->ValueUnknown) return IdText(choice);
    return IdText(choice) + ", " + frame::ValueText(record->Value);
}

// A correct answer is not repeated, as the student has just given it; a wrong or shown one names
// the right choice before the reason.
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

// Counts against the questions answered or shown so far, so it can be used midway: 3 right after 4
// of 10 questions reads "3 z 4".
std::string ScoreText(const Exercise& exercise) {
    return "Napoprvé správně: " + std::to_string(exercise.RightFirstTime()) + " z " +
           std::to_string(exercise.Answered());
}

// Counts against all the questions, answered or not, so unlike ScoreText it suits a finished
// exercise.
std::string SummaryText(const Exercise& exercise) {
    return "Hotovo: napoprvé správně " + std::to_string(exercise.RightFirstTime()) + " z " +
           std::to_string(exercise.Questions().size()) + " otázek.";
}

// One shown question is enough for the second heading. Open questions are not in Missed, so the
// first holds only once the exercise is done.
std::string MissedHeading(const Exercise& exercise) {
    return exercise.Missed().empty() ? "Všechno napoprvé správně." : "Napoprvé nevyšlo:";
}

// Steps count from 0 in the replay and from 1 in the texts: Step 4 is written "krok 5".
std::string MissedLink(const Question& question) { return "krok " + std::to_string(question.Step + 1); }

std::string MissedName(ReplayReader& reader, const Question& question) {
    return "Krok " + std::to_string(question.Step + 1) + ": " + QuestionText(reader, question) + " Správně " +
           ChoiceName(reader, question, question.Answer) + ".";
}

std::string ReviewText(ReplayReader& reader, const Exercise& exercise, const Question& question) {
    // Tested for presence, not value: nil given as the first answer is still an answer and is
    // written out. An open question has none either, so "Ukázáno" is true only of one no longer
    // open.
    const std::optional<Choice> first = exercise.FirstAnswer(question);
    return "Krok " + std::to_string(question.Step + 1) + ": " + QuestionText(reader, question) + " " +
           (first ? "Napoprvé " + ChoiceName(reader, question, *first) : std::string("Ukázáno")) + ", správně je " +
           ChoiceName(reader, question, question.Answer) + ". " + WhyText(reader, question);
}

// Does no checking itself: the caller has already found that the text is not a count. What was
// typed is quoted back, unless it is empty.
std::string NotANumberText(const std::string& typed) {
    if (typed.empty()) return "Napište počet: celé číslo, 0 nebo víc, a potvrďte Enterem.";
    return "„" + typed + "“ není počet: napište celé číslo, 0 nebo víc, a potvrďte Enterem.";
}

}  // namespace heapview
