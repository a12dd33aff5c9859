#include "heapview/model/work_questions.h"

#include <algorithm>

namespace heapview {
namespace {

// Fewer items than this are seen at a glance: no question of them.
constexpr int kLeastAsked = 3;
constexpr std::size_t kHeadQuestions = 2;

// The question asked at the step, or nullptr.
Question* At(std::vector<Question>& questions, std::size_t step) {
    const auto found = std::lower_bound(questions.begin(), questions.end(), step,
                                        [](const Question& q, std::size_t s) { return q.Step < s; });
    return found != questions.end() && found->Step == step ? &*found : nullptr;
}

// Asks the question at its step where nothing but a Move is asked there.
bool Put(std::vector<Question>& questions, const Question& question) {
    if (Question* there = At(questions, question.Step)) {
        if (there->Kind != QuestionKind::Move) return false;
        *there = question;
        return true;
    }
    const auto before = std::lower_bound(questions.begin(), questions.end(), question.Step,
                                         [](const Question& q, std::size_t s) { return q.Step < s; });
    questions.insert(before, question);
    return true;
}

bool Replaceable(std::vector<Question>& questions, std::size_t step) {
    const Question* there = At(questions, step);
    return !there || there->Kind == QuestionKind::Move;
}

}  // namespace

WorkQuestions::WorkQuestions(const Replay& replay)
    : replay_(replay), heads_(replay.Work && replay.Work->Order != frame::WorkOrder::OpenCalls && replay.WorkType()) {}

void WorkQuestions::Note(const RecordsBefore& records, std::size_t i) {
    // The first few steps that may ask are kept: the count takes one at most.
    if (!heads_ || headAt_.size() > kHeadQuestions || i < 2 || replay_.Steps[i].What != ReplayStep::Kind::StepMark)
        return;
    const int now = replay_.WorkInUse(i);
    if (now < kLeastAsked || now <= replay_.WorkInUse(i - 1) || replay_.WorkInUse(i - 1) <= replay_.WorkInUse(i - 2))
        return;
    Question head;
    head.Kind = QuestionKind::WorkHead;
    head.Step = i;
    head.Answer = records.HeadHolds();
    if (head.Answer != kNilId) headAt_.push_back(head);
}

void WorkQuestions::AddTo(std::vector<Question>& questions, const std::function<bool(const Question&)>& asked) const {
    if (!replay_.Work) return;
    // The steps that take the memory to a new most, the last one allowed.
    int most = replay_.WorkInUse(0);
    std::size_t countAt = 0;
    for (std::size_t i = 1; i < replay_.Size(); ++i) {
        const int now = replay_.WorkInUse(i);
        if (now <= most) continue;
        most = now;
        if (now >= kLeastAsked && replay_.Steps[i].What == ReplayStep::Kind::StepMark && Replaceable(questions, i))
            countAt = i;
    }
    if (countAt > 0) {
        Question count;
        count.Kind = QuestionKind::WorkCount;
        count.Step = countAt;
        count.Answer = static_cast<Choice>(replay_.WorkInUse(countAt));
        if (asked(count)) Put(questions, count);
    }
    std::size_t heads = 0;
    for (const Question& head : headAt_)
        if (heads < kHeadQuestions && asked(head) && Put(questions, head)) ++heads;
}

}  // namespace heapview
