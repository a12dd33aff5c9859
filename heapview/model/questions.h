// The questions a replay asks a student who predicts its steps ("Hádej"):
// made from what the recording already knows, each asked just before the step
// that answers it, over the picture of the step before. Four kinds:
//
//   Free   which node is freed next: a node of a destroy, the record a delete
//          removes, the node a stack or queue gives. It is asked where the
//          code picks the node: before the step from which a pointer names it
//          until it is freed (T := Top.Node, D := Current), or before the free
//          itself where none did.
//   Write  which record a value is written into, over one it held (the sorted
//          list's copy and exchange).
//   Link   where a link of a record already there will point (N.Next,
//          Parent.Left, Rear.Next), or nil.
//   Move   where a pointer moves (Current walking on, the call opened or
//          returned to), or nil.
//
// A step asks one question at most, the first of these kinds it has. A
// record the step itself allocates is no answer: nobody could point at it
// before it exists.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "heapview/model/record.h"
#include "heapview/model/replay.h"
#include "heapview/model/step_view.h"

namespace heapview {

enum class QuestionKind : std::uint8_t { Free, Write, Link, Move };

struct Question {
    std::size_t Step = 0;  // the step that answers it
    QuestionKind Kind = QuestionKind::Move;
    RecordId Answer = kNilId;  // kNilId: the empty place, nil
    // Move: the pointer; Link: the pointer at the record (or empty, when none
    // points at it) and Field, the link.
    std::string_view Pointer;
    std::string_view Field;
    RecordId Owner = kNilId;  // Link: the record whose link it is
    std::int32_t Value = 0;   // Write: the value written
};

// The questions of a replay, in the order of their steps.
std::vector<Question> MakeQuestions(const Replay& replay);

// What can be chosen as the answer, over the picture of the step before the
// question's: the records drawn (nodes only for a Free question), alive.
std::vector<RecordId> Choices(const StepView& before, const Question& question);
// Whether nil, the empty place, can be chosen.
bool NilChoosable(const Question& question);

}  // namespace heapview
