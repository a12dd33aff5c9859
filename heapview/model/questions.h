// The questions a replay asks a student who predicts its steps ("Hádej"):
// made from what the recording already knows, each asked just before the step
// that answers it, over the picture of the step before. Seven kinds:
//
//   Free      which node is freed next: a node of a destroy, the record a
//             delete removes, the node a stack or queue gives. It is asked
//             where the code picks the node: before the step from which a
//             pointer names it until it is freed (T := Top.Node, D :=
//             Current), or before the free itself where none did.
//   Write     which record a value is written into, over one it held (the
//             sorted list's copy and exchange).
//   Link      where a link of a record already there will point (N.Next,
//             Parent.Left, Rear.Next), or nil.
//   Move      where a pointer moves (Current walking on, the call opened or
//             returned to), or nil.
//   Decision  which way the code goes where its step mark declares a
//             decision between named ways (frame::Decision): answered by one
//             of the options, in the structure's own words. The decision
//             is what the line decides; the move or link it makes follows
//             from it, so that the step asks the decision instead.
//   WorkHead  which node the head of the work memory holds after the step
//             (the top of a stack, the front of a queue), answered by a node.
//   WorkCount how many items the work memory holds after the step, answered
//             by a number.
//
// A step asks one question at most: the free its code picks there before
// anything else, then the decision it declares, then a write or a link it
// makes, then a move; the work memory's questions take the place of a move
// at the few steps they are asked (work_questions.h). A record the step itself
// allocates is no answer: nobody could point at it before it exists. Nor is
// a question asked whose answer is the only one the view offers (the last
// node of a destroy): it would be a point for nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "frame/operation_code.h"
#include "heapview/model/record.h"
#include "heapview/model/replay.h"
#include "heapview/model/step_view.h"

namespace heapview {

enum class QuestionKind : std::uint8_t { Free, Write, Link, Move, Decision, WorkHead, WorkCount };

// An answer: for a question answered in the picture a record's id, kNilId
// for nil; for a Decision the place of its option, from 0; for a WorkCount
// the number.
using Choice = std::uint64_t;

// How a question is answered: by a place in the picture, by one of a
// decision's options, or by a number.
enum class AnswerForm : std::uint8_t { Place, Option, Number };
AnswerForm FormOf(QuestionKind kind);

struct Question {
    std::size_t Step = 0;  // the step that answers it
    QuestionKind Kind = QuestionKind::Move;
    Choice Answer = kNilId;
    // Move: the pointer; Link: the pointer at the record (or empty, when none
    // points at it) and Field, the link.
    std::string_view Pointer;
    std::string_view Field;
    RecordId Owner = kNilId;  // Link: the record whose link it is
    std::int32_t Value = 0;   // Write: the value written
    const frame::Decision* Decides = nullptr;  // Decision: what the step decides
};

// The questions of a replay, in the order of their steps.
std::vector<Question> MakeQuestions(const Replay& replay);

// What can be chosen in the picture as the answer, over the picture of the
// step before the question's: the records drawn, alive (nodes only for a
// Free or WorkHead question).
std::vector<RecordId> Choices(const StepView& before, const Question& question);
// Whether nil, the empty place, can be chosen.
bool NilChoosable(const Question& question);
// How many answers the view offers over the picture of the step before the
// question's: its places with nil among them, or a decision's options; a
// number can be any of many. A question offered fewer than two is not asked.
std::size_t AnswersOffered(const StepView& before, const Question& question);
inline constexpr std::size_t kManyAnswers = ~std::size_t{0};

}  // namespace heapview
