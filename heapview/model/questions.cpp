/*
 * Walks a replay once from its second step and turns what changes at a step mark into questions.
 * Before holds the records as the previous step left them, so AskChange can compare old with new,
 * and AskMove is tried when AskChange returns no question. Frees are gathered apart, since their
 * question may belong to an earlier step, and are merged in at the end. The result is sorted by
 * step, with one question at most for a step.
 */
#include "heapview/model/questions.h"

#include <algorithm>
#include <optional>
#include <unordered_map>

namespace heapview {
namespace {

// A null record, one not there yet, counts as not alive.
bool Alive(const StoredRecord* record) { return record && record->State != RecordState::Freed; }

// The pointer that names `id` at a step: the operation's own first.
std::optional<HeapPointer> Naming(const StepPointers& pointers, RecordId id) {
    // The first match is kept unless it is not local and a local one follows.
    std::optional<HeapPointer> found;
    for (const HeapPointer pointer : pointers)
        if (pointer.Target == id && (!found || (pointer.Local && !found->Local))) found = pointer;
    return found;
}

RecordId TargetOf(const StepPointers& pointers, std::string_view name) {
    for (const HeapPointer pointer : pointers)
        if (pointer.Name == name) return pointer.Target;
    // A name missing at this step gives nil, which PickedAt takes as a break in the naming.
    return kNilId;
}

// Where the code picked the record freed at step `freed`: the latest step
// from which a pointer named it without a break until the free (T := Top.Node
// before uvolni T); the free itself where every pointer at it did so from
// before the operation, or none does.
std::size_t PickedAt(const Replay& replay, std::size_t freed, RecordId id) {
    // For example, T names the record at steps 4 to 6 and it is freed at 7: the walk goes back
    // from 6 and stops at 4, since step 3 names something else. If a second pointer took it at
    // step 6, the later start, 6, is picked. The free must not be step 0, because the pointers are
    // read one step before it.
    std::size_t picked = freed;
    bool found = false;
    for (const HeapPointer pointer : replay.PointersAt(freed - 1)) {
        if (pointer.Target != id) continue;
        std::size_t from = freed - 1;
        while (from > 0 && TargetOf(replay.PointersAt(from - 1), pointer.Name) == id) --from;
        if (from == 0) continue;  // it named the record before the operation
        if (!found || from > picked) picked = from;
        found = true;
    }
    return picked;
}

// Which pointer's move a step asks about: the cursor first, then the
// window's others, then the operation's own in the order it declares them.
int MovePriority(const HeapPointer& pointer) { return pointer.Cursor ? 0 : pointer.Local ? 2 : 1; }

// The records as they stood at the step before, step by step.
class Before {
public:
    // Keeps pointers into the replay's own records instead of copies, so the replay must outlive
    // this object. A null entry means the record has not appeared yet, and the largest size_t that
    // no step was seen to allocate it.
    explicit Before(const Replay& replay) : replay_(replay), records_(replay.Ids.size(), nullptr),
                                            allocatedAt_(replay.Ids.size(), ~std::size_t{0}) {
        index_.reserve(replay.Ids.size());
        for (std::size_t k = 0; k < replay.Ids.size(); ++k) index_.emplace(replay.Ids[k], static_cast<std::uint32_t>(k));
        for (const StoredRecord& record : replay.Initial) records_[record.Index] = &record;
    }
    const StoredRecord* Of(std::uint32_t index) const { return records_[index]; }
    const StoredRecord* Of(RecordId id) const {
        const auto found = index_.find(id);
        return found == index_.end() ? nullptr : records_[found->second];
    }
    // The records step i allocates: those the steps before never had.
    void Enter(std::size_t i) {
        // Has to run before Apply for the same step: a record counts as new here because its entry
        // is still null, and Apply fills that entry.
        for (const StoredRecord& record : replay_.ChangesAt(i))
            if (!records_[record.Index]) allocatedAt_[record.Index] = i;
        step_ = i;
    }
    bool AllocatedHere(std::uint32_t index) const { return allocatedAt_[index] == step_; }
    bool AllocatedHere(RecordId id) const {
        const auto found = index_.find(id);
        return found != index_.end() && AllocatedHere(found->second);
    }
    void Apply(std::size_t i) {
        for (const StoredRecord& record : replay_.ChangesAt(i)) records_[record.Index] = &record;
    }

private:
    const Replay& replay_;
    std::unordered_map<RecordId, std::uint32_t> index_;
    std::vector<const StoredRecord*> records_;
    std::vector<std::size_t> allocatedAt_;
    std::size_t step_ = 0;
};

// Returns the step's write or link question, if it has one, and adds its frees to the separate
// list. Needs a step of at least 1 and a Before that has entered this step but not applied it.
std::optional<Question> AskChange(const Replay& replay, const Before& before, std::size_t i,
                                  std::vector<Question>& frees) {
    std::optional<Question> asked;
    const StepPointers was = replay.PointersAt(i - 1);
    for (const StoredRecord& record : replay.ChangesAt(i)) {
        const StoredRecord* old = before.Of(record.Index);
        // Skips records that are new at this step or were freed earlier, as neither could be
        // chosen in the picture before.
        if (!old || before.AllocatedHere(record.Index) || !Alive(old)) continue;
        const RecordId id = replay.IdOf(record);
        if (record.State == RecordState::Freed) {
            // Choices offers no work records for a Free question, so such a free could not be
            // answered.
            if (replay.RoleOf(record) == RecordRole::WorkRecord) continue;
            Question free;
            free.Kind = QuestionKind::Free;
            free.Answer = id;
            free.Step = PickedAt(replay, i, id);
            frees.push_back(free);
            continue;
        }
        // A write takes the place of a link question found earlier in the same step, and the first
        // write stays. Writing 27 over 70 in #3 asks where 27 goes, with #3 as the answer.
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
        // The first changed link is asked about, and none once the step has a question. A link to
        // a record made in this step is passed over, and a later link may be asked instead.
        for (std::size_t l = 0; l < links.size() && l < oldLinks.size() && !asked; ++l) {
            const RecordId target = replay.IdOf(links[l]);
            if (links[l] == oldLinks[l] || before.AllocatedHere(target)) continue;
            Question link;
            link.Kind = QuestionKind::Link;
            link.Step = i;
            link.Answer = target;
            link.Owner = id;
            link.Field = l < type.Links.size() ? type.Links[l].Name : std::string_view();
            // The name comes from the step before, because that is the picture the question is
            // asked over.
            if (const std::optional<HeapPointer> naming = Naming(was, id)) link.Pointer = naming->Name;
            asked = link;
        }
    }
    return asked;
}

std::optional<Question> AskMove(const Replay& replay, const Before& before, std::size_t i) {
    // A step that moves no pointer shares the pointers of the step before.
    const ReplayStep& step = replay.Steps[i];
    const ReplayStep& last = replay.Steps[i - 1];
    if (step.Layout == last.Layout && step.PointerRun == last.PointerRun) return std::nullopt;
    const StepPointers was = replay.PointersAt(i - 1);
    const StepPointers now = replay.PointersAt(i);
    std::optional<HeapPointer> moved;
    for (std::size_t k = 0; k < now.size(); ++k) {
        const HeapPointer pointer = now[k];
        // A pointer to a record made here, or a dangling one, has no target that could be chosen
        // beforehand.
        if (before.AllocatedHere(pointer.Target) || pointer.Target == kDanglingId) continue;
        // Mostly the same pointers in the same places; else look the name up.
        std::optional<HeapPointer> previous;
        if (k < was.size() && was[k].Name == pointer.Name) previous = was[k];
        // The lookup also compares Local, so a window's field is not matched with the operation's
        // own pointer of the same name.
        if (!previous)
            for (const HeapPointer p : was)
                if (p.Name == pointer.Name && p.Local == pointer.Local) previous = p;
        // A pointer that first appears at this step has no earlier place to move from, so it is
        // not asked about.
        if (!previous || previous->Target == pointer.Target) continue;
        // Nil passes without the check, as it is a valid answer but no record.
        if (pointer.Target != kNilId && !Alive(before.Of(pointer.Target))) continue;
        // The strict comparison keeps the earlier of two equals: a cursor replaces a local pointer
        // found first, but a second local does not.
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

}  // namespace

std::vector<Question> MakeQuestions(const Replay& replay) {
    std::vector<Question> questions;
    const std::size_t n = replay.Size();
    if (n < 3) return questions;
    Before before(replay);
    std::vector<Question> frees;
    // Starts at 1 because a question is asked over the picture of the step before.
    for (std::size_t i = 1; i < n; ++i) {
        before.Enter(i);
        if (replay.Steps[i].What == ReplayStep::Kind::StepMark) {
            std::optional<Question> asked = AskChange(replay, before, i, frees);
            if (!asked) asked = AskMove(replay, before, i);
            if (asked) questions.push_back(*asked);
        }
        // Applied for steps that ask nothing too, or later comparisons would use stale records.
        before.Apply(i);
    }
    // A free is asked in place of whatever else its step would ask.
    std::vector<Question> merged;
    merged.reserve(questions.size() + frees.size());
    // The frees were found in the order they happen, but the merge needs them in the order they
    // are asked, and a later free may have been picked earlier.
    std::sort(frees.begin(), frees.end(), [](const Question& a, const Question& b) { return a.Step < b.Step; });
    std::size_t f = 0;
    // Merges two lists sorted by step. Questions at 2, 5 and 8 with frees at 3, 5 and 5 give 2, 3,
    // 5 and 8: the free replaces the question at 5, and the second free there is dropped.
    for (const Question& question : questions) {
        while (f < frees.size() && frees[f].Step < question.Step) {
            if (merged.empty() || merged.back().Step != frees[f].Step) merged.push_back(frees[f]);
            ++f;
        }
        // The question is dropped, but the free stays in its list; the next round or the loop
        // after this one adds it.
        if (f < frees.size() && frees[f].Step == question.Step) continue;
        merged.push_back(question);
    }
    for (; f < frees.size(); ++f)
        if (merged.empty() || merged.back().Step != frees[f].Step) merged.push_back(frees[f]);
    return merged;
}

std::vector<RecordId> Choices(const StepView& before, const Question& question) {
    std::vector<RecordId> choices;
    // Step 0 has no picture before it to choose from.
    if (question.Step == 0) return choices;
    for (const HeapRecord& record : before.Shown.Records)
        if (IsAlive(record)) choices.push_back(record.Id);
    // Work records join the choices here because a write, link or move can have one as its answer.
    if (question.Kind != QuestionKind::Free)
        for (const WorkItem& item : before.Shown.WorkItems)
            if (item.IsRecord && IsAlive(item.Record)) choices.push_back(item.Record.Id);
    return choices;
}

// The other two kinds have a record as their answer, so nil would be a wrong choice there by
// definition.
bool NilChoosable(const Question& question) {
    return question.Kind == QuestionKind::Move || question.Kind == QuestionKind::Link;
}

}  // namespace heapview
