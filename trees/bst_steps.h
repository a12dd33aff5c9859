// The binary search tree's operations as a replay shows them: each
// operation's code in the tree's own terms, and the points where the
// operation reports a step.
#pragma once

#include <cstdint>
#include <string_view>

#include "frame/step_trace.h"

namespace trees::bst_steps {

using frame::OperationCode;
using frame::StepMark;

inline constexpr std::string_view kInsertLines[] = {
    "N := nový TBSTNode;  N.Value := v;  N.Left := nil;  N.Right := nil",
    "Current := Root;  Parent := nil",
    "dokud Current ≠ nil:",
    "    Parent := Current",
    "    když v < Current.Value:  Current := Current.Left   jinak:  Current := Current.Right",
    "když Parent = nil:  Root := N",
    "jinak když v < Parent.Value:  Parent.Left := N",
    "jinak:  Parent.Right := N",
    "Current := Root",
};
inline constexpr std::string_view kInsertSets[] = {"N.Value N.Left N.Right", "", "", "", "", "", "", "", ""};
inline constexpr OperationCode kInsert{"InsertValue(v)", kInsertLines, false, {}, kInsertSets};
// At each place the walk reaches, the insert decides: on to the left, on to
// the right, or here, where Current has come to nil.
inline constexpr std::string_view kWays[] = {"doleva", "doprava", "sem"};
inline constexpr frame::Decision kWhereNext{"Kam dál?", kWays};
inline constexpr std::uint8_t kLeft = 0, kRight = 1, kHere = 2;
inline constexpr StepMark InsertNew{&kInsert, 1, "Alokován nový list {N} s hodnotou {0}."};
inline constexpr StepMark InsertWalkStart{&kInsert, 2, "Hledám místo pro {0} od kořene {Current}."};
inline constexpr StepMark InsertIntoEmpty{&kInsert, 2, "Strom je prázdný: Current je nil, místo pro {0} je v kořeni."};
inline constexpr StepMark InsertLeft{&kInsert,
                                      5,
                                      "Porovnávám {0} s {1}: {0} < {1}, jdu doleva na {Current}.",
                                      frame::CallEdge::None,
                                      "{0} < {1}: menší hodnoty jsou vlevo, Current jde na {Current}.",
                                      &kWhereNext,
                                      kLeft};
inline constexpr StepMark InsertRight{&kInsert,
                                       5,
                                       "Porovnávám {0} s {1}: {0} ≥ {1}, jdu doprava na {Current}.",
                                       frame::CallEdge::None,
                                       "{0} ≥ {1}: větší i stejné hodnoty jsou vpravo, Current jde na {Current}.",
                                       &kWhereNext,
                                       kRight};
inline constexpr StepMark InsertRoot{&kInsert,
                                      6,
                                      "Strom byl prázdný: {N} je nový kořen.",
                                      frame::CallEdge::None,
                                      "Current je nil a Parent také: strom je prázdný, {N} se stává kořenem.",
                                      &kWhereNext,
                                      kHere};
inline constexpr StepMark InsertAsLeft{&kInsert,
                                        7,
                                        "{N} se stává levým potomkem {Parent}.",
                                        frame::CallEdge::None,
                                        "Current je nil: hledání skončilo, {N} patří sem, jako levý potomek {Parent}.",
                                        &kWhereNext,
                                        kHere};
inline constexpr StepMark InsertAsRight{&kInsert,
                                         8,
                                         "{N} se stává pravým potomkem {Parent}.",
                                         frame::CallEdge::None,
                                         "Current je nil: hledání skončilo, {N} patří sem, jako pravý potomek {Parent}.",
                                         &kWhereNext,
                                         kHere};
inline constexpr StepMark InsertBackToRoot{&kInsert, 9, "Kurzor se vrací na kořen {Root}."};

inline constexpr std::string_view kMoveLeftLines[] = {
    "když Current ≠ nil a Current.Left ≠ nil:",
    "    Current := Current.Left",
};
inline constexpr OperationCode kMoveLeft{"MoveLeft", kMoveLeftLines};
inline constexpr StepMark MoveLeftStays{&kMoveLeft, 1, "{Current} nemá levého potomka: kurzor zůstává."};
inline constexpr StepMark MoveLeftMoved{&kMoveLeft, 2, "Kurzor jde na levého potomka {Current}."};

inline constexpr std::string_view kMoveRightLines[] = {
    "když Current ≠ nil a Current.Right ≠ nil:",
    "    Current := Current.Right",
};
inline constexpr OperationCode kMoveRight{"MoveRight", kMoveRightLines};
inline constexpr StepMark MoveRightStays{&kMoveRight, 1, "{Current} nemá pravého potomka: kurzor zůstává."};
inline constexpr StepMark MoveRightMoved{&kMoveRight, 2, "Kurzor jde na pravého potomka {Current}."};

inline constexpr std::string_view kGoRootLines[] = {
    "Current := Root",
};
inline constexpr OperationCode kGoRoot{"GoRoot", kGoRootLines};
// {Root} needs the watch that GoRoot sets up, as the mark is given no values of its own.
inline constexpr StepMark GoRootMoved{&kGoRoot, 1, "Kurzor se vrací na kořen {Root}."};

}  // namespace trees::bst_steps
