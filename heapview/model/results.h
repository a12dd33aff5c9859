// The results a student hands in ("Uložit výsledky…"): every question
// answered or shown while guessing since the view was made, in the order
// answered, across every replay stepped with guessing, each once, with the
// answer of its first try. A question asked again, after "Zkusit znovu" or
// when its operation is replayed anew, keeps the first answer it had: the
// teacher sees what the student predicted, not what was learnt from the
// answer shown.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "heapview/model/exercise.h"
#include "heapview/model/questions.h"
#include "heapview/model/replay.h"

namespace heapview {

class ReplayReader;

// One question as results list it, its texts made when it was first
// answered, so that they stay whatever becomes of its replay.
struct Result {
    std::string Operation;  // "Přidej prvek", or as the page names it: "Porovnání: zásobník"
    std::size_t Step = 0;   // the step that answers it, counted from 1, as "krok 5" says
    std::string Question;   // "Kam se posune Current?"
    std::string FirstAnswer;  // the first answer, "#3, 70"; empty where it was shown instead
    std::string RightAnswer;  // "#4, 81"
    bool RightAtFirst = false;
    bool operator==(const Result&) const = default;
};

class Results {
public:
    // Notes the question as the exercise has it now, unless the reader's
    // replay had it noted already. `operation` names the operation where the
    // replay's own name would not tell it from another's.
    void Note(ReplayReader& reader, const Question& question, const Exercise& exercise,
              std::string_view operation = {});
    // As noted, in order; a test adds its own.
    void Add(Result result) { listed_.push_back(std::move(result)); }

    const std::vector<Result>& Listed() const { return listed_; }
    bool Empty() const { return listed_.empty(); }
    int RightAtFirst() const;
    int Asked() const { return static_cast<int>(listed_.size()); }

private:
    // The steps of each replay whose question is noted. A replay is known by
    // its owner, which stays unique while a weak pointer to it lives, even
    // once the history has let the replay go.
    std::map<std::weak_ptr<const Replay>, std::set<std::size_t>, std::owner_less<std::weak_ptr<const Replay>>>
        noted_;
    std::vector<Result> listed_;
};

// What a page of results and a worksheet say at their head, and each row
// of the results file: who hands them in, the program, and what set the
// questions.
struct ResultsHeading {
    std::string Student;  // as typed: "Jana Nováková"; none on a worksheet
    std::string Program;  // "bstpile"
    std::string Source;   // SourceText
    std::string Date;     // "14. 3. 2025 10:42"
};

// What set the questions, so that the teacher knows which they were: a
// lesson by its title and file, "lekce „Rušení stromu“ (strom.lekce)", else
// the seed, "semínko 7", else "náhodné hodnoty".
std::string SourceText(std::string_view lessonTitle, std::string_view lessonFile, std::optional<std::uint32_t> seed);

// "napoprvé správně 7 z 9 otázek".
std::string ResultsScore(const Results& results);
// "7 z 9".
std::string RightOutOfAsked(const Results& results);
// What the first answer of a question shown before any was given reads.
inline constexpr std::string_view kShownAnswer = "(ukázáno)";
// "ano" or "ne".
std::string_view YesNo(bool yes);

}  // namespace heapview
