#include "heapview/model/stepper.h"

#include <algorithm>
#include <utility>

namespace heapview {

void Stepper::Show(std::shared_ptr<const Replay> replay, std::size_t step) {
    if (!replay || replay->Size() == 0) {
        replay_.reset();
        reader_.reset();
        exercise_.reset();
        asked_ = nullptr;
        step_ = 0;
        return;
    }
    if (replay_ != replay) {
        asked_ = nullptr;
        exercise_.reset();
        reader_.reset();
        replay_ = std::move(replay);
        if (guessing_) {
            step = 0;
            StartExercise();
        }
    }
    GoTo(step);
}

ReplayReader* Stepper::Reader() {
    if (!replay_) return nullptr;
    if (!reader_) reader_.emplace(replay_);
    return &*reader_;
}

void Stepper::GoTo(std::size_t step) {
    asked_ = nullptr;
    step_ = replay_ ? std::min(step, replay_->Size() - 1) : 0;
}

void Stepper::Back() {
    if (!replay_) return;
    if (asked_)
        GoTo(step_);
    else if (step_ > 0)
        GoTo(step_ - 1);
}

bool Stepper::Forward() {
    if (!replay_) return false;
    if (asked_) {
        if (!Waiting()) GoTo(asked_->Step);
        return true;
    }
    if (AtEnd()) return false;
    if (const Question* question = exercise_ ? exercise_->At(step_ + 1) : nullptr;
        question && exercise_->VerdictOf(*question) == Exercise::Verdict::Open) {
        Ask(*question);
        return true;
    }
    GoTo(step_ + 1);
    return true;
}

void Stepper::Last() {
    if (!replay_ || Waiting()) return;
    if (const Question* question = Ahead(Size())) {
        Ask(*question);
        return;
    }
    GoTo(Size() - 1);
}

const Question* Stepper::Ahead(std::size_t until) const {
    if (!exercise_) return nullptr;
    for (const Question& question : exercise_->Questions())
        if (question.Step > step_ && question.Step <= until && exercise_->VerdictOf(question) == Exercise::Verdict::Open)
            return &question;
    return nullptr;
}

void Stepper::Ask(const Question& question) {
    if (question.Step - 1 != step_ || asked_) GoTo(question.Step - 1);
    asked_ = &question;
}

Exercise::Verdict Stepper::Answer(Choice chosen) {
    if (!Waiting()) return Exercise::Verdict::Open;
    const Question& question = *asked_;
    const Exercise::Verdict verdict = exercise_->Answer(question, chosen);
    if (onAnswered_) onAnswered_(*Reader(), question, *exercise_);
    if (verdict == Exercise::Verdict::Correct) GoTo(question.Step);
    return verdict;
}

void Stepper::ShowAnswer() {
    if (!Waiting()) return;
    exercise_->Show(*asked_);
    if (onAnswered_) onAnswered_(*Reader(), *asked_, *exercise_);
}

void Stepper::Retry() {
    if (!replay_ || !exercise_) return;
    exercise_->Restart();
    GoTo(0);
}

void Stepper::SetGuessing(bool guessing) {
    if (guessing == guessing_) return;
    guessing_ = guessing;
    asked_ = nullptr;
    exercise_.reset();
    if (guessing) StartExercise();
}

void Stepper::StartExercise() {
    if (!replay_) return;
    std::vector<Question> questions = MakeQuestions(*replay_);
    if (asks_ == Asks::Frees)
        std::erase_if(questions, [](const Question& question) { return question.Kind != QuestionKind::Free; });
    exercise_.emplace(std::move(questions));
}

}  // namespace heapview
