// A replay's questions for paper ("Uložit pracovní list…"): the questions
// guessing asks of it, in order, each as the view asks it, with how it is
// answered on paper (a blank for a record or nil, the options to circle, a
// box for a number) and, for the answer key, the right answer and why; and
// the code it runs and the records it allocates, whose numbers the structure
// drawn before it cannot show.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "frame/operation_code.h"
#include "heapview/model/questions.h"
#include "heapview/model/replay.h"

namespace heapview {

struct WorksheetQuestion {
    std::size_t Step = 0;  // the step that answers it, counted from 1
    std::string Text;      // "Kam se posune Current?"
    AnswerForm Form = AnswerForm::Place;
    std::vector<std::string> Options;  // a decision's, in order
    std::string Answer;                // "#3, 70", "doleva", "4"
    std::string Why;
};

struct Worksheet {
    std::string Operation;  // "Přidej prvek"
    std::vector<WorksheetQuestion> Questions;
    // "Operace přidělí nový záznam #7.", or empty where it allocates none.
    std::string Allocated;
    // The code the operation runs, each once, in the order its steps reach it.
    std::vector<const frame::OperationCode*> Codes;
};

Worksheet MakeWorksheet(const std::shared_ptr<const Replay>& replay);

// So many allocated records are named; more are counted.
inline constexpr std::size_t kNamedAllocations = 12;

}  // namespace heapview
