#include "heapview/questions.h"

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <unordered_set>

namespace heapview {
namespace {

bool Alive(const HeapRecord& record) { return record.State != RecordState::Freed; }

// The pointer that names `id` at a step: the operation's own first.
const HeapPointer* Naming(std::span<const HeapPointer> pointers, RecordId id) {
    const HeapPointer* found = nullptr;
    for (const HeapPointer& pointer : pointers)
        if (pointer.Target == id && (!found || (pointer.Local && !found->Local))) found = &pointer;
    return found;
}

RecordId TargetOf(std::span<const HeapPointer> pointers, std::string_view name) {
    for (const HeapPointer& pointer : pointers)
        if (pointer.Name == name) return pointer.Target;
    return kNilId;
}

// Where the code picked the record freed at step `freed`: the latest step
// from which a pointer named it without a break until the free (T := Top.Node
// before uvolni T); the free itself where every pointer at it did so from
// before the operation, or none does.
std::size_t PickedAt(const Replay& replay, std::size_t freed, RecordId id) {
    std::size_t picked = freed;
    bool found = false;
    for (const HeapPointer& pointer : replay.Pointers(freed - 1)) {
        if (pointer.Target != id) continue;
        std::size_t from = freed - 1;
        while (from > 0 && TargetOf(replay.Pointers(from - 1), pointer.Name) == id) --from;
        if (from == 0) continue;  // it named the record before the operation
        if (!found || from > picked) picked = from;
        found = true;
    }
    return picked;
}

bool SameRun(const PoolRun& a, const PoolRun& b) {
    return a.Chunk == b.Chunk && a.First == b.First && a.Count == b.Count;
}

// Which pointer's move a step asks about: the cursor first, then the
// window's others, then the operation's own in the order it declares them.
int MovePriority(const HeapPointer& pointer) { return pointer.Cursor ? 0 : pointer.Local ? 2 : 1; }

}  // namespace

std::vector<Question> MakeQuestions(const Replay& replay) {
    std::vector<Question> questions;
    const std::size_t n = replay.Size();
    if (n < 3) return questions;
    // The records as they stood at the step before, kept up to date step by step.
    std::unordered_map<RecordId, HeapRecord> before;
    before.reserve(replay.Initial.size() + n);
    for (const HeapRecord& record : replay.Initial) before.emplace(record.Id, record);
    std::vector<const Question*> byStep(n, nullptr);
    std::vector<Question> frees;
    std::unordered_set<RecordId> allocatedHere;

    for (std::size_t i = 1; i < n; ++i) {
        const ReplayStep& step = replay.Steps[i];
        const std::span<const HeapRecord> changed = replay.Changed(i);
        allocatedHere.clear();
        for (const HeapRecord& record : changed)
            if (!before.contains(record.Id)) allocatedHere.insert(record.Id);
        if (step.What == ReplayStep::Kind::Mark) {
            const std::span<const HeapPointer> was = replay.Pointers(i - 1);
            const std::span<const HeapPointer> now = replay.Pointers(i);
            std::optional<Question> asked;
            for (const HeapRecord& record : changed) {
                const auto found = before.find(record.Id);
                if (found == before.end() || allocatedHere.contains(record.Id)) continue;
                const HeapRecord& old = found->second;
                if (!Alive(old)) continue;
                const bool cell = std::any_of(replay.Types.begin(), replay.Types.end(), [&](const RecordType& t) {
                    return t.Name == record.Type && t.Role == RecordRole::WorkCell;
                });
                if (!Alive(record)) {
                    if (cell) continue;
                    Question free;
                    free.Kind = QuestionKind::Free;
                    free.Answer = record.Id;
                    free.Step = PickedAt(replay, i, record.Id);
                    frees.push_back(free);
                    continue;
                }
                if (record.HasValue && record.Value != old.Value && (!asked || asked->Kind != QuestionKind::Write)) {
                    Question write;
                    write.Kind = QuestionKind::Write;
                    write.Step = i;
                    write.Answer = record.Id;
                    write.Value = record.Value;
                    asked = write;
                    continue;
                }
                for (std::size_t l = 0; l < record.LinkCount && l < old.LinkCount && !asked; ++l) {
                    const RecordId target = record.Links[l].Target;
                    if (target == old.Links[l].Target || allocatedHere.contains(target)) continue;
                    Question link;
                    link.Kind = QuestionKind::Link;
                    link.Step = i;
                    link.Answer = target;
                    link.Owner = record.Id;
                    link.Field = record.Links[l].Name;
                    if (const HeapPointer* naming = Naming(was, record.Id)) link.Pointer = naming->Name;
                    asked = link;
                }
            }
            // A step that moves no pointer shares the pointers of the step before.
            const bool anyMoved = !SameRun(step.PointerRun, replay.Steps[i - 1].PointerRun);
            if (!asked && anyMoved) {
                const HeapPointer* moved = nullptr;
                for (std::size_t k = 0; k < now.size(); ++k) {
                    const HeapPointer& pointer = now[k];
                    if (allocatedHere.contains(pointer.Target) || pointer.Target == kDanglingId) continue;
                    // Mostly the same pointers in the same places; else look the name up.
                    const HeapPointer* previous = k < was.size() && was[k].Name == pointer.Name ? &was[k] : nullptr;
                    if (!previous)
                        for (const HeapPointer& p : was)
                            if (p.Name == pointer.Name && p.Local == pointer.Local) previous = &p;
                    if (!previous || previous->Target == pointer.Target) continue;
                    if (pointer.Target != kNilId) {
                        const auto target = before.find(pointer.Target);
                        if (target == before.end() || !Alive(target->second)) continue;
                    }
                    if (!moved || MovePriority(pointer) < MovePriority(*moved)) moved = &pointer;
                }
                if (moved) {
                    Question move;
                    move.Kind = QuestionKind::Move;
                    move.Step = i;
                    move.Answer = moved->Target;
                    move.Pointer = moved->Name;
                    asked = move;
                }
            }
            if (asked) questions.push_back(*asked);
        }
        for (const HeapRecord& record : changed) before.insert_or_assign(record.Id, record);
    }

    // A free is asked in place of whatever else its step would ask.
    std::vector<Question> merged;
    merged.reserve(questions.size() + frees.size());
    std::sort(frees.begin(), frees.end(), [](const Question& a, const Question& b) { return a.Step < b.Step; });
    std::size_t f = 0;
    for (const Question& question : questions) {
        while (f < frees.size() && frees[f].Step < question.Step) {
            if (merged.empty() || merged.back().Step != frees[f].Step) merged.push_back(frees[f]);
            ++f;
        }
        if (f < frees.size() && frees[f].Step == question.Step) continue;
        merged.push_back(question);
    }
    for (; f < frees.size(); ++f)
        if (merged.empty() || merged.back().Step != frees[f].Step) merged.push_back(frees[f]);
    return merged;
}

std::vector<RecordId> Choices(const Replay& replay, const Question& question) {
    std::vector<RecordId> choices;
    if (question.Step == 0) return choices;
    const HeapSnapshot shown = replay.At(question.Step - 1);
    for (const HeapRecord& record : shown.Records)
        if (Alive(record)) choices.push_back(record.Id);
    if (question.Kind != QuestionKind::Free)
        for (const HeapRecord& cell : shown.Cells)
            if (Alive(cell)) choices.push_back(cell.Id);
    return choices;
}

bool NilChoosable(const Question& question) {
    return question.Kind == QuestionKind::Move || question.Kind == QuestionKind::Link;
}

Exercise::Exercise(std::vector<Question> questions)
    : questions_(std::move(questions)), verdicts_(questions_.size(), Verdict::Open), chosen_(questions_.size(), kNilId) {}

const Question* Exercise::At(std::size_t step) const {
    const auto found = std::lower_bound(questions_.begin(), questions_.end(), step,
                                        [](const Question& q, std::size_t s) { return q.Step < s; });
    return found != questions_.end() && found->Step == step ? &*found : nullptr;
}

std::size_t Exercise::IndexOf(const Question& question) const {
    return static_cast<std::size_t>(&question - questions_.data());
}

Exercise::Verdict Exercise::VerdictOf(const Question& question) const { return verdicts_[IndexOf(question)]; }

RecordId Exercise::Chosen(const Question& question) const { return chosen_[IndexOf(question)]; }

Exercise::Verdict Exercise::Answer(const Question& question, RecordId chosen) {
    const std::size_t i = IndexOf(question);
    if (verdicts_[i] != Verdict::Open) return verdicts_[i];
    chosen_[i] = chosen;
    verdicts_[i] = chosen == question.Answer ? Verdict::Right : Verdict::Wrong;
    return verdicts_[i];
}

void Exercise::Show(const Question& question) {
    const std::size_t i = IndexOf(question);
    if (verdicts_[i] == Verdict::Open) verdicts_[i] = Verdict::Shown;
}

int Exercise::RightFirstTime() const {
    return static_cast<int>(std::count(verdicts_.begin(), verdicts_.end(), Verdict::Right));
}

int Exercise::Answered() const {
    return static_cast<int>(verdicts_.size() - static_cast<std::size_t>(std::count(verdicts_.begin(), verdicts_.end(), Verdict::Open)));
}

}  // namespace heapview
