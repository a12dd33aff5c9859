// A student's answers to the questions of one replay, first tries counted.
#pragma once

#include <cstddef>
#include <cstdint>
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
    RecordId Chosen(const Question& question) const;

    // Answers an open question; the first answer is the one that counts.
    Verdict Answer(const Question& question, RecordId chosen);
    // Gives the answer away ("Ukaž").
    void Show(const Question& question);

    int RightFirstTime() const;
    int Answered() const;  // answered or shown
    bool Done() const { return Answered() == static_cast<int>(questions_.size()); }

private:
    std::size_t IndexOf(const Question& question) const;

    std::vector<Question> questions_;
    std::vector<Verdict> verdicts_;
    std::vector<RecordId> chosen_;
};

}  // namespace heapview
