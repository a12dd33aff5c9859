#include "heapview/model/exercise.h"

#include <algorithm>
#include <utility>

namespace heapview {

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

Choice Exercise::Chosen(const Question& question) const { return chosen_[IndexOf(question)]; }

std::optional<Choice> Exercise::FirstAnswer(const Question& question) const {
    const Verdict verdict = VerdictOf(question);
    if (verdict == Verdict::Open || verdict == Verdict::Shown) return std::nullopt;
    return Chosen(question);
}

Exercise::Verdict Exercise::Answer(const Question& question, Choice chosen) {
    const std::size_t i = IndexOf(question);
    if (verdicts_[i] != Verdict::Open) return verdicts_[i];
    chosen_[i] = chosen;
    verdicts_[i] = chosen == question.Answer ? Verdict::Correct : Verdict::Wrong;
    return verdicts_[i];
}

void Exercise::Show(const Question& question) {
    const std::size_t i = IndexOf(question);
    if (verdicts_[i] == Verdict::Open) verdicts_[i] = Verdict::Shown;
}

void Exercise::Restart() {
    std::fill(verdicts_.begin(), verdicts_.end(), Verdict::Open);
    std::fill(chosen_.begin(), chosen_.end(), kNilId);
}

int Exercise::RightFirstTime() const {
    return static_cast<int>(std::count(verdicts_.begin(), verdicts_.end(), Verdict::Correct));
}

int Exercise::Answered() const {
    return static_cast<int>(verdicts_.size() -
                            static_cast<std::size_t>(std::count(verdicts_.begin(), verdicts_.end(), Verdict::Open)));
}

std::vector<const Question*> Exercise::Missed() const {
    std::vector<const Question*> missed;
    for (std::size_t i = 0; i < questions_.size(); ++i)
        if (verdicts_[i] == Verdict::Wrong || verdicts_[i] == Verdict::Shown) missed.push_back(&questions_[i]);
    return missed;
}

}  // namespace heapview
