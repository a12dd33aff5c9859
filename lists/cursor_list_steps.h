// The cursor list's operations as a replay shows them: each operation's code
// in the list's own terms, and the points where the operation reports a step.
#pragma once

#include <string_view>

#include "frame/step_trace.h"

namespace lists::cursor_list_steps {

using frame::OperationCode;
using frame::StepMark;

// The marks below refer to these lines by number, counted from 1, so adding or moving a line means
// renumbering the marks after it.
inline constexpr std::string_view kInsertLines[] = {
    "N := nový TDListNode;  N.Value := v",
    "když Current ≠ nil:",
    "    když Current.Prev ≠ nil:  Current.Prev.Next := N",
    "    N.Prev := Current.Prev",
    "    N.Next := Current",
    "    Current.Prev := N",
    "jinak:  N.Prev := nil;  N.Next := nil",
    "Current := N",
};
inline constexpr std::string_view kInsertSets[] = {"N.Value", "", "", "N.Prev", "N.Next", "", "N.Prev N.Next", ""};
inline constexpr OperationCode kInsert{"InsertBeforeCursor(v)", kInsertLines, false, {}, kInsertSets};
// {N} is the name of a watched variable, while {0} is the first number handed to MarkStep, here v.
inline constexpr StepMark InsertNew{&kInsert, 1, "Alokován nový uzel {N} s hodnotou {0}."};
inline constexpr StepMark InsertPrevNext{&kInsert, 3, "Předchůdce kurzoru teď ukazuje přes Next na nový uzel {N}."};
inline constexpr StepMark InsertNoPrev{&kInsert, 3, "Kurzor {Current} nemá předchůdce: na nový uzel zatím nic neukazuje."};
inline constexpr StepMark InsertNewPrev{&kInsert, 4, "Nový uzel ukazuje přes Prev na předchůdce kurzoru."};
inline constexpr StepMark InsertNewFirst{&kInsert, 4,
                                         "Kurzor {Current} nemá předchůdce: nový uzel {N} bude první, jeho Prev je nil."};
inline constexpr StepMark InsertNewNext{&kInsert, 5, "Nový uzel ukazuje přes Next na kurzor {Current}."};
inline constexpr StepMark InsertCursorPrev{&kInsert, 6, "Kurzor {Current} ukazuje přes Prev na nový uzel {N}."};
inline constexpr StepMark InsertAlone{&kInsert, 7, "Seznam byl prázdný: nový uzel nemá sousedy."};
inline constexpr StepMark InsertCursor{&kInsert, 8, "Kurzor se přesouvá na nový uzel {N}."};

inline constexpr std::string_view kMovePrevLines[] = {
    "když Current ≠ nil a Current.Prev ≠ nil:",
    "    Current := Current.Prev",
};
inline constexpr OperationCode kMovePrev{"MovePrev", kMovePrevLines};
inline constexpr StepMark MovePrevStays{&kMovePrev, 1, "Před kurzorem už žádný uzel není: kurzor zůstává na {Current}."};
// Names the node arrived at, so the text fits only once Current has changed.
inline constexpr StepMark MovePrevMoved{&kMovePrev, 2, "Kurzor se posouvá přes Prev na {Current}."};

inline constexpr std::string_view kDeleteLines[] = {
    "když Current = nil:  konec",
    "D := Current;  P := D.Prev;  N := D.Next",
    "když P ≠ nil a N ≠ nil:",
    "    P.Next := N",
    "    N.Prev := P",
    "    Current := N",
    "jinak když N ≠ nil:  N.Prev := nil;  Current := N",
    "jinak když P ≠ nil:  P.Next := nil;  Current := P",
    "jinak:  Current := nil",
    "uvolni D",
};
inline constexpr OperationCode kDelete{"DeleteAtCursor", kDeleteLines};
inline constexpr StepMark DeleteEmpty{&kDelete, 1, "Seznam je prázdný: není co mazat."};
// The first text names D, P and N, so it is marked after all three are read; the second names D
// alone and does not mention the neighbours.
inline constexpr StepMark DeleteChosen{&kDelete, 2, "Mažu uzel {D}; předchůdce {P}, následník {N}.",
                                        frame::CallEdge::None, "Maže se uzel pod kurzorem: {D}."};
inline constexpr StepMark DeletePrevNext{&kDelete, 4, "Předchůdce {P} teď přes Next přeskakuje mazaný uzel na {N}."};
inline constexpr StepMark DeleteNextPrev{&kDelete, 5, "Následník {N} teď přes Prev přeskakuje mazaný uzel na {P}."};
inline constexpr StepMark DeleteToNext{&kDelete, 6, "Kurzor přechází na následníka {N}."};
// Covers two writes, the successor's Prev and the cursor, and is marked after both.
inline constexpr StepMark DeleteFirst{&kDelete, 7, "Mazaný uzel byl první: kurzor přechází na následníka {N}."};
inline constexpr StepMark DeleteLast{&kDelete, 8, "Mazaný uzel byl poslední: kurzor přechází na předchůdce {P}."};
inline constexpr StepMark DeleteOnly{&kDelete, 9, "Mazaný uzel byl jediný: seznam je prázdný."};
// Marked after the free; the text relies on D still holding the address of the freed node.
inline constexpr StepMark DeleteFree{&kDelete, 10, "Uvolňuji mazaný uzel {D}."};

// Each loop is a single line here, so its mark repeats once per freed node: for two nodes before
// the start, FreeBefore comes twice.
inline constexpr std::string_view kFreeLines[] = {
    "když node = nil:  konec",
    "p := node.Prev",
    "dokud p ≠ nil:  before := p.Prev;  uvolni p;  p := before",
    "n := node.Next",
    "dokud n ≠ nil:  after := n.Next;  uvolni n;  n := after",
    "uvolni node",
};
inline constexpr std::string_view kFreeWrites[] = {"", "", "", "", "", ""};
inline constexpr OperationCode kFree{"FreeList(node)", kFreeLines, true, kFreeWrites};
inline constexpr StepMark FreeStart{&kFree, 2, "Nejdřív uvolním uzly před {node}, od nejbližšího."};
// Has to be marked before p moves on to before; afterwards {p} and {before} would name the same
// node.
inline constexpr StepMark FreeBefore{&kFree, 3, "Uvolňuji {p}; předtím si pamatuji jeho předchůdce {before}."};
inline constexpr StepMark FreeTurn{&kFree, 4, "Teď uzly za {node}, od nejbližšího."};
inline constexpr StepMark FreeAfter{&kFree, 5, "Uvolňuji {n}; předtím si pamatuji jeho následníka {after}."};
// Comes last in the operation, after both loops, and also when the node had no neighbours at all.
inline constexpr StepMark FreeNode{&kFree, 6, "Nakonec uvolňuji uzel {node}, od kterého jsem začal."};

}  // namespace lists::cursor_list_steps
