// A student's answers to the questions of one replay, first tries counted:
// for each question the first answer given, the right one, and whether the
// first was right, kept until the exercise is tried again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "heapview/model/questions.h"

namespace heapview {

class Exercise {
public:
    enum class Verdict : std::uint8_t { Open, Correct, Wrong, Shown };

    explicit Exercise(std::vector<Question> questions);

    const std::vector<Question>& Questions() const { return questions_; }
    // The question asked before step, or nullptr.
    const Question* At(std::size_t step) const;
    // Open until answered rightly, shown, or answered wrongly once.
    Verdict VerdictOf(const Question& question) const;
    // The first answer given; kNilId while none was.
    Choice Chosen(const Question& question) const;
    // The first answer given, or nothing while open or where the answer was
    // shown before any was given.
    std::optional<Choice> FirstAnswer(const Question& question) const;
    bool RightAtFirst(const Question& question) const { return VerdictOf(question) == Verdict::Correct; }

    // Answers an open question; the first answer is the one that counts.
    Verdict Answer(const Question& question, Choice chosen);
    // Gives the answer away ("Ukaž").
    void Show(const Question& question);
    // Every question open again, nothing answered: the same questions, in
    // the same order, the score back at nothing.
    void Restart();

    int RightFirstTime() const;
    int Answered() const;  // answered or shown
    bool Done() const { return Answered() == static_cast<int>(questions_.size()); }
    // The questions not answered rightly at the first try, wrong or shown,
    // in the order they were asked.
    std::vector<const Question*> Missed() const;

private:
    std::size_t IndexOf(const Question& question) const;

    std::vector<Question> questions_;
    std::vector<Verdict> verdicts_;
    std::vector<Choice> chosen_;
};

}  // namespace heapview
