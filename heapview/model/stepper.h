// Steps through one replay for one viewer, and, while guessing, stops before
// each question and keeps its exercise: which step is shown, which question
// is open, what was answered. Plain code: the replay page, each pane of a
// comparison and the handout each step with one, and show what it says.
//
// Guessing, stepping forward stops before each question of the replay not
// answered yet: the question is asked over the step before the one that
// answers it, and the replay goes on once it is answered or shown. Back
// from a question returns to the step it stood over. Trying again starts the
// same questions over from the start of the same replay.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "heapview/model/exercise.h"
#include "heapview/model/questions.h"
#include "heapview/model/replay.h"
#include "heapview/model/replay_reader.h"
#include "heapview/model/step_view.h"

namespace heapview {

class Stepper {
public:
    // Which questions a guessing stepper asks: all of them, or only which
    // node goes next (the question that sets ways of freeing apart).
    enum class Asks : std::uint8_t { All, Frees };
    explicit Stepper(Asks asks = Asks::All) : asks_(asks) {}

    // Shows the replay at the step; a replay other than the one shown is a
    // new exercise, taken from its start while guessing. Without a replay,
    // shows nothing.
    void Show(std::shared_ptr<const Replay> replay, std::size_t step);
    const Replay* Shown() const { return replay_.get(); }
    const std::shared_ptr<const Replay>* SharedReplay() const { return replay_ ? &replay_ : nullptr; }
    // The replay's reader, made the first time a step is read: a replay shown
    // on a page nobody sees yet costs no reading.
    ReplayReader* Reader();
    std::size_t Size() const { return replay_ ? replay_->Size() : 0; }

    std::size_t Step() const { return step_; }
    // The step shown, whole.
    const StepView& View() { return Reader()->Step(step_); }
    bool AtStart() const { return step_ == 0; }
    bool AtEnd() const { return step_ + 1 >= Size(); }

    // To a step, leaving the open question.
    void GoTo(std::size_t step);
    void First() { GoTo(0); }
    void Back();
    // A step forward, or to the question before it; false at the end.
    bool Forward();
    // To the end, or to the first question ahead not answered yet.
    void Last();

    void SetGuessing(bool guessing);
    bool Guessing() const { return guessing_; }
    const Exercise* CurrentExercise() const { return exercise_ ? &*exercise_ : nullptr; }
    // The question open now, asked before step Step() + 1, or nullptr.
    const Question* Asked() const { return asked_; }
    // An open question holds the replay until it is answered or shown.
    bool Waiting() const { return asked_ && exercise_->VerdictOf(*asked_) == Exercise::Verdict::Open; }
    // The first question not answered yet after the step shown, up to step `until`.
    const Question* Ahead(std::size_t until) const;
    // Asks it, over the step before the one that answers it.
    void Ask(const Question& question);
    // Answers the open question (a record's id, kNilId for nil, an option's
    // place or a number, as its kind asks); a right answer shows the step
    // that answers it.
    Exercise::Verdict Answer(Choice chosen);
    // Gives the open question's answer away.
    void ShowAnswer();
    // Guessing, asks the same questions again from the replay's start, with
    // nothing answered yet ("Zkusit znovu").
    void Retry();
    // Told each time a question leaves open, answered or shown, with the
    // exercise it is in: what results note (results.h).
    using OnAnswered = std::function<void(ReplayReader& reader, const Question& question, const Exercise& exercise)>;
    void SetOnAnswered(OnAnswered onAnswered) { onAnswered_ = std::move(onAnswered); }

private:
    void StartExercise();

    Asks asks_;
    std::shared_ptr<const Replay> replay_;
    std::optional<ReplayReader> reader_;
    std::size_t step_ = 0;
    bool guessing_ = false;
    std::optional<Exercise> exercise_;
    const Question* asked_ = nullptr;
    OnAnswered onAnswered_;
};

}  // namespace heapview
