/*
 * Turns a recorded operation into quiz questions by comparing each step with the one before it.
 * One pass over the steps gathers the questions for changes, decisions and moves, while frees go
 * into a list of their own because a free may be asked at an earlier step than the one that frees.
 * Both lists are then filtered by how many answers the view would offer, merged by step, and
 * completed by the work memory's questions. The pass shares one record state, which has to stand
 * at the step before while a step is examined and is brought forward afterwards. The functions at
 * the end work out, from the picture of one step, what can be chosen there.
 */
#include "heapview/model/questions.h"

#include <algorithm>
#include <optional>

#include "heapview/model/records_before.h"
#include "heapview/model/work_questions.h"

namespace heapview {
namespace {

bool Alive(const StoredRecord* record) { return record && record->State != RecordState::Freed; }

// The pointer that names `id` at a step: the operation's own first.
std::optional<HeapPointer> Naming(const StepPointers& pointers, RecordId id) {
    // The first match stands until a local one turns up; a local, once found, is not replaced.
    std::optional<HeapPointer> found;
    for (const HeapPointer pointer : pointers)
        if (pointer.Target == id && (!found || (pointer.Local && !found->Local))) found = pointer;
    return found;
}

// Matches by name alone and gives nil for a name not present, so a search backwards through the
// steps also ends where the pointer did not exist yet.
RecordId TargetOf(const StepPointers& pointers, std::string_view name) {
    for (const HeapPointer pointer : pointers)
        if (pointer.Name == name) return pointer.Target;
    return kNilId;
}

// Where the code picked the record freed at step `freed`: the latest step
// from which a pointer named it without a break until the free (T := Top.Node
// before uvolni T); the free itself where every pointer at it did so from
// before the operation, or none does.
std::size_t PickedAt(const Replay& replay, std::size_t freed, RecordId id) {
    // With a record freed at step 6 and T naming it since step 4, from starts at 5, goes down to 4
    // and stops because T names something else at step 3; the question is then asked at step 4.
    // Needs freed to be at least 1, and never returns 0.
    std::size_t picked = freed;
    bool found = false;
    for (const HeapPointer pointer : replay.PointersAt(freed - 1)) {
        if (pointer.Target != id) continue;
        std::size_t from = freed - 1;
        while (from > 0 && TargetOf(replay.PointersAt(from - 1), pointer.Name) == id) --from;
        if (from == 0) continue;  // it named the record before the operation
        // The first pointer found must replace the initial value even though it is smaller; after
        // that the latest start wins.
        if (!found || from > picked) picked = from;
        found = true;
    }
    return picked;
}

// Which pointer's move a step asks about: the cursor first, then the
// window's others, then the operation's own in the order it declares them.
int MovePriority(const HeapPointer& pointer) { return pointer.Cursor ? 0 : pointer.Local ? 2 : 1; }

// Returns the write or link the step asks about, if any, and appends the step's frees to the list
// passed in, so it has an effect even when the caller discards the result.
std::optional<Question> AskChange(const Replay& replay, const RecordsBefore& before, std::size_t i,
                                  std::vector<Question>& frees) {
    std::optional<Question> asked;
    const StepPointers was = replay.PointersAt(i - 1);
    for (const StoredRecord& record : replay.ChangesAt(i)) {
        const StoredRecord* old = before.Of(record.Index);
        // Skips records with no earlier state to compare with: unknown before the step, allocated
        // here or already freed.
        if (!old || before.AllocatedHere(record.Index) || !Alive(old)) continue;
        const RecordId id = replay.IdOf(record);
        if (record.State == RecordState::Freed) {
            if (replay.RoleOf(record) == RecordRole::WorkRecord) continue;
            Question free;
            free.Kind = QuestionKind::Free;
            free.Answer = id;
            free.Step = PickedAt(replay, i, id);
            frees.push_back(free);
            continue;
        }
        // A write replaces a link found earlier in the same step, but not an earlier write.
        // Writing 27 over 27 asks nothing, since the value has to differ.
        if (replay.TypeOf(record).HasValue && record.Value != old->Value &&
            (!asked || asked->Kind != QuestionKind::Write)) {
            Question write;
            write.Kind = QuestionKind::Write;
            write.Step = i;
            write.Answer = id;
            write.Value = record.Value;
            asked = write;
            continue;
        }
        const std::span<const RecordIndex> links = replay.LinksOf(record);
        const std::span<const RecordIndex> oldLinks = replay.LinksOf(*old);
        const RecordType& type = replay.TypeOf(record);
        // Stops at the first link that qualifies, and does not start once another record of the
        // step has given a question.
        for (std::size_t l = 0; l < links.size() && l < oldLinks.size() && !asked; ++l) {
            const RecordId target = replay.IdOf(links[l]);
            if (links[l] == oldLinks[l] || before.AllocatedHere(links[l])) continue;
            Question link;
            link.Kind = QuestionKind::Link;
            link.Step = i;
            link.Answer = target;
            link.Owner = id;
            link.Field = l < type.Links.size() ? type.Links[l].Name : std::string_view();
            // Uses the pointers from before the step, as those are what the student sees while
            // answering.
            if (const std::optional<HeapPointer> naming = Naming(was, id)) link.Pointer = naming->Name;
            asked = link;
        }
    }
    return asked;
}

std::optional<Question> AskMove(const Replay& replay, const RecordsBefore& before, std::size_t i) {
    // A step that moves no pointer shares the pointers of the step before.
    const ReplayStep& step = replay.Steps[i];
    const ReplayStep& last = replay.Steps[i - 1];
    if (step.Layout == last.Layout && step.PointerRun == last.PointerRun) return std::nullopt;
    const StepPointers was = replay.PointersAt(i - 1);
    const StepPointers now = replay.PointersAt(i);
    std::optional<HeapPointer> moved;
    for (std::size_t k = 0; k < now.size(); ++k) {
        const HeapPointer pointer = now[k];
        const RecordIndex target = now.TargetIndex(k);
        if (before.AllocatedHere(target) || pointer.Target == kDanglingId) continue;
        // Mostly the same pointers in the same places; else look the name up.
        std::optional<HeapPointer> previous;
        // The place is tried first because it is cheap; a pointer that did not exist at the step
        // before has no previous target and so did not move.
        if (k < was.size() && was[k].Name == pointer.Name) previous = was[k];
        if (!previous)
            for (const HeapPointer p : was)
                if (p.Name == pointer.Name && p.Local == pointer.Local) previous = p;
        if (!previous || previous->Target == pointer.Target) continue;
        // Nil is accepted at once; any other target must have been alive before the step, or it
        // could not be chosen.
        if (pointer.Target != kNilId && !Alive(before.Of(target))) continue;
        // Strictly less, so that among pointers of equal priority the first one stays.
        if (!moved || MovePriority(pointer) < MovePriority(*moved)) moved = pointer;
    }
    if (!moved) return std::nullopt;
    Question move;
    move.Kind = QuestionKind::Move;
    move.Step = i;
    move.Answer = moved->Target;
    move.Pointer = moved->Name;
    return move;
}

std::optional<Question> AskDecision(const Replay& replay, std::size_t i) {
    const frame::StepMark* mark = replay.MarkAt(i);
    // Rejecting an option number past the end keeps the answer a valid index into the options.
    if (!mark || !mark->Decides || mark->Takes >= mark->Decides->Options.size()) return std::nullopt;
    Question decision;
    decision.Kind = QuestionKind::Decision;
    decision.Step = i;
    decision.Answer = mark->Takes;
    decision.Decides = mark->Decides;
    return decision;
}

// What the view will offer, counted from the records as they stand rather
// than from a picture of each step, which would cost a whole step's build
// for every question; AnswersOffered counts the same from the picture.
std::size_t Offered(const RecordsBefore& before, const Question& question) {
    switch (FormOf(question.Kind)) {
        case AnswerForm::Number: return kManyAnswers;
        case AnswerForm::Option: return question.Decides ? question.Decides->Options.size() : 0;
        case AnswerForm::Place: break;
    }
    // Step is at least 1 here, since questions start at step 1. With one node alive, a Free counts
    // 1 and is dropped, while a Link counts 2 thanks to nil and stays.
    const std::size_t step = question.Step - 1;
    const bool nodesOnly = question.Kind == QuestionKind::Free || question.Kind == QuestionKind::WorkHead;
    return before.DrawnAlive(step) + (nodesOnly ? 0 : before.WorkAlive(step)) + (NilChoosable(question) ? 1 : 0);
}

}  // namespace

AnswerForm FormOf(QuestionKind kind) {
    switch (kind) {
        case QuestionKind::Decision: return AnswerForm::Option;
        case QuestionKind::WorkCount: return AnswerForm::Number;
        default: return AnswerForm::Place;
    }
}

std::vector<Question> MakeQuestions(const Replay& replay) {
    std::vector<Question> questions;
    const std::size_t n = replay.Size();
    if (n < 3) return questions;
    RecordsBefore before(replay);
    WorkQuestions work(replay);
    std::vector<Question> frees;
    // Starts at 1 because every comparison looks at step i - 1.
    for (std::size_t i = 1; i < n; ++i) {
        before.Enter(i);
        if (replay.Steps[i].What == ReplayStep::Kind::StepMark) {
            // Runs even when a decision will take the step, because it also collects the frees.
            std::optional<Question> asked = AskChange(replay, before, i, frees);
            if (std::optional<Question> decision = AskDecision(replay, i))
                asked = decision;
            else if (!asked)
                asked = AskMove(replay, before, i);
            if (asked) questions.push_back(*asked);
        }
        // Must follow the questions: applied earlier, the step's changes would be compared with
        // themselves.
        before.Apply(i);
        work.Note(before, i);
    }
    // Called after the pass has ended, so the record state has to answer for earlier steps too,
    // not just the last.
    const auto oneAnswer = [&](const Question& question) { return Offered(before, question) < 2; };
    std::erase_if(questions, oneAnswer);
    std::erase_if(frees, oneAnswer);
    // A free is asked in place of whatever else its step would ask.
    std::vector<Question> merged;
    merged.reserve(questions.size() + frees.size());
    // Frees were added in the order of freeing, but their steps may lie earlier; a stable sort
    // keeps the one freed first ahead among equals.
    std::stable_sort(frees.begin(), frees.end(), [](const Question& a, const Question& b) { return a.Step < b.Step; });
    std::size_t f = 0;
    for (const Question& question : questions) {
        // With frees at steps 4 and 4 and questions at 4 and 6, question 4 is dropped, the first
        // free is added once question 6 is reached, the second is skipped as a duplicate, and
        // question 6 follows.
        while (f < frees.size() && frees[f].Step < question.Step) {
            if (merged.empty() || merged.back().Step != frees[f].Step) merged.push_back(frees[f]);
            ++f;
        }
        if (f < frees.size() && frees[f].Step == question.Step) continue;
        merged.push_back(question);
    }
    for (; f < frees.size(); ++f)
        if (merged.empty() || merged.back().Step != frees[f].Step) merged.push_back(frees[f]);
    work.AddTo(merged, [&](const Question& question) { return !oneAnswer(question); });
    return merged;
}

// Empty for a question at step 0, which has no picture before it, and for one not answered by a
// place. Nil is not in the list; it is counted separately.
std::vector<RecordId> Choices(const StepView& before, const Question& question) {
    std::vector<RecordId> choices;
    if (question.Step == 0 || FormOf(question.Kind) != AnswerForm::Place) return choices;
    for (const HeapRecord& record : before.Shown.Records)
        if (IsAlive(record)) choices.push_back(record.Id);
    if (question.Kind != QuestionKind::Free && question.Kind != QuestionKind::WorkHead)
        for (const WorkItem& item : before.Shown.WorkItems)
            if (item.IsRecord && IsAlive(item.Record)) choices.push_back(item.Record.Id);
    return choices;
}

// A pointer or a link may end up at nil, whereas a free, a write or a work head is answered by a
// record.
bool NilChoosable(const Question& question) {
    return question.Kind == QuestionKind::Move || question.Kind == QuestionKind::Link;
}

// Has to agree with the count used when the questions were made, or a question could be kept there
// and yet have a single answer in the view.
std::size_t AnswersOffered(const StepView& before, const Question& question) {
    switch (FormOf(question.Kind)) {
        case AnswerForm::Number: return kManyAnswers;
        case AnswerForm::Option: return question.Decides ? question.Decides->Options.size() : 0;
        case AnswerForm::Place: break;
    }
    return Choices(before, question).size() + (NilChoosable(question) ? 1 : 0);
}

}  // namespace heapview
