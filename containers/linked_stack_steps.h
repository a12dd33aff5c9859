// The linked stack's operations as a replay shows them: each operation's code
// in the stack's own terms, and the points where it reports a step.
#pragma once

#include <string_view>

#include "frame/step_trace.h"

namespace containers::linked_stack_steps {

using frame::OperationCode;
using frame::StepMark;

// The marks below refer to these lines by number from 1, so inserting or moving a line means
// renumbering them and realigning kPushSets.
inline constexpr std::string_view kPushLines[] = {
    "N := nový TStackNode;  N.Value := v",
    "N.Next := Top",
    "Top := N",
};
inline constexpr std::string_view kPushSets[] = {"N.Value", "N.Next", ""};
inline constexpr OperationCode kPush{"Push(Top, v)", kPushLines, false, {}, kPushSets};
inline constexpr StepMark PushNew{&kPush, 1, "Alokován nový uzel {N} s hodnotou {0}."};
inline constexpr StepMark PushLink{&kPush, 2, "Nový uzel ukazuje přes Next na dosavadní vrchol {Top}."};
inline constexpr StepMark PushOnEmpty{&kPush, 2, "Zásobník je prázdný: nový uzel {N} bude jediný, jeho Next je nil."};
inline constexpr StepMark PushTop{&kPush, 3, "Top teď ukazuje na nový uzel {N}: je na vrcholu."};

inline constexpr std::string_view kPopLines[] = {
    "když Top = nil:  vrať 0",
    "N := Top",
    "Top := N.Next",
    "v := N.Value;  uvolni N;  vrať v",
};
inline constexpr std::string_view kPopSets[] = {"", "", "", "v"};
inline constexpr OperationCode kPop{"Pop(Top)", kPopLines, false, {}, kPopSets};
inline constexpr StepMark PopEmpty{&kPop, 1, "Zásobník je prázdný: vracím 0."};
inline constexpr StepMark PopTake{&kPop, 2, "Beru vrchol {N}.", frame::CallEdge::None,
                                   "Zásobník vydá vrchol, naposledy vložený uzel: {N}."};
inline constexpr StepMark PopUnlink{&kPop, 3, "Top se posouvá na {Top}, uzel pod vrcholem."};
inline constexpr StepMark PopUnlinkLast{&kPop, 3, "Pod vrcholem nic není: Top je nil, zásobník bude prázdný."};
// Reported after the free, so {N} names a record already released, while {0} is the value saved
// from it.
inline constexpr StepMark PopFree{&kPop, 4, "Pamatuji si hodnotu {0} a uvolňuji {N}."};

}  // namespace containers::linked_stack_steps
