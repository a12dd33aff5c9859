// The sorted list's operations as a replay shows them: each operation's code
// in the list's own terms, and the points where the operation reports a step.
#pragma once

#include <string_view>

#include "frame/step_trace.h"

namespace lists::sorted_list_steps {

using frame::OperationCode;
using frame::StepMark;

inline constexpr std::string_view kInsertLines[] = {
    "N := nový TSListNode",
    "když Head = nil:  N.Value := v;  N.Next := nil;  Head := N;  Current := N;  konec",
    "Current := Head",
    "dokud v ≥ Current.Value a Current.Next ≠ nil:  Current := Current.Next",
    "když v ≥ Current.Value:                { na konec }",
    "    Current.Next := N;  N.Value := v;  N.Next := nil;  Current := N",
    "jinak když Current = Head:             { na začátek }",
    "    N.Value := v;  N.Next := Head;  Head := N;  Current := N",
    "jinak:                                 { před Current, výměnou hodnot }",
    "    N.Next := Current.Next",
    "    N.Value := Current.Value",
    "    Current.Next := N",
    "    Current.Value := v",
};
inline constexpr std::string_view kInsertSets[] = {"", "N.Value N.Next", "", "", "", "N.Value N.Next", "", "N.Value N.Next",
                                                   "", "N.Next", "N.Value", "", ""};
inline constexpr OperationCode kInsert{"InsertSorted(v)", kInsertLines, false, {}, kInsertSets};
inline constexpr StepMark InsertNew{&kInsert, 1, "Alokován nový uzel {N} pro hodnotu {0}."};
inline constexpr StepMark InsertFirst{&kInsert, 2, "Seznam byl prázdný: {N} s hodnotou {0} je jeho jediný uzel."};
inline constexpr StepMark InsertWalkStart{&kInsert, 3, "Hledám místo pro {0} od začátku seznamu, z {Current}."};
inline constexpr StepMark InsertWalkOn{&kInsert, 4, "Porovnávám {0} s {1}: {0} ≥ {1}, jdu dál na {Current}.",
                                        frame::CallEdge::None,
                                        "{0} ≥ {1} a seznam pokračuje: nová hodnota patří až za {1}, Current jde na {Current}."};
inline constexpr StepMark InsertWalkStop{&kInsert, 4, "Porovnávám {0} s {1}: zastavuji na {Current}."};
inline constexpr StepMark InsertAppend{&kInsert, 6, "{0} nepatří před žádnou hodnotu: připojuji {N} na konec."};
inline constexpr StepMark InsertPrepend{&kInsert, 8, "{0} je menší než první hodnota: {N} je nový začátek seznamu."};
inline constexpr StepMark InsertLinkNew{&kInsert, 10, "Nový uzel {N} ukazuje tam, kam dosud ukazoval {Current}."};
inline constexpr StepMark InsertCopyValue{&kInsert, 11, "Hodnota {0} z {Current} se kopíruje do nového uzlu {N} za ním.",
                                           frame::CallEdge::None,
                                           "Nový uzel stojí za kurzorem, a tak do něj přejde hodnota kurzoru {0}: do {N}."};
inline constexpr StepMark InsertLinkCurrent{&kInsert, 12, "{Current} teď ukazuje přes Next na nový uzel {N}."};
inline constexpr StepMark InsertExchange{&kInsert, 13, "Do {Current} se zapisuje {0}: nová hodnota stojí před {1}, ač nový uzel je až za ním.",
                                          frame::CallEdge::None,
                                          "Nová hodnota {0} patří před {1}, a tak se zapíše do kurzoru {Current}, ne do nového uzlu."};

inline constexpr std::string_view kGoHeadLines[] = {
    "Current := Head",
};
inline constexpr OperationCode kGoHead{"GoHead", kGoHeadLines};
inline constexpr StepMark GoHeadMoved{&kGoHead, 1, "Kurzor se vrací na začátek seznamu, na {Current}."};

inline constexpr std::string_view kDeleteLines[] = {
    "když Current = nil:  konec",
    "když Current = Head:",
    "    Head := Current.Next;  uvolni starý Current;  Current := Head",
    "jinak když Current.Next ≠ nil:          { zkopírovat následníka }",
    "    S := Current.Next",
    "    Current.Value := S.Value",
    "    Current.Next := S.Next",
    "    uvolni S",
    "jinak:                                  { poslední: hledat předchůdce }",
    "    P := Head;  dokud P.Next ≠ Current:  P := P.Next",
    "    P.Next := nil;  uvolni Current;  Current := P",
};
inline constexpr OperationCode kDelete{"DeleteAtCursor", kDeleteLines};
inline constexpr StepMark DeleteEmpty{&kDelete, 1, "Seznam je prázdný: není co mazat."};
inline constexpr StepMark DeleteHead{&kDelete, 3, "Mažu první uzel {Current}: Head se posouvá na {Head}."};
inline constexpr StepMark DeleteHeadDone{&kDelete, 3, "Kurzor je na novém začátku {Current}."};
inline constexpr StepMark DeleteOnlyDone{&kDelete, 3, "Smazaný uzel byl jediný: seznam je prázdný, kurzor je nil."};
inline constexpr StepMark DeleteSuccessor{&kDelete, 5, "Uzel {Current} nemá předchůdce po ruce: místo něj smažu jeho následníka {S}.",
                                           frame::CallEdge::None,
                                           "Bez předchůdce nejde kurzor vyjmout: kurzor převezme hodnotu následníka a smaže se následník {S}."};
inline constexpr StepMark DeleteCopyValue{&kDelete, 6, "Hodnota {0} následníka {S} se kopíruje do {Current}.",
                                           frame::CallEdge::None,
                                           "Kurzor {Current} převezme hodnotu {0} svého následníka, jehož uzel se pak smaže."};
inline constexpr StepMark DeleteSkip{&kDelete, 7, "{Current} teď přes Next přeskakuje {S}."};
inline constexpr StepMark DeleteFreeSuccessor{&kDelete, 8, "Uvolňuji následníka {S}."};
inline constexpr StepMark DeleteSearch{&kDelete, 10, "Mažu poslední uzel {Current}: hledám jeho předchůdce od začátku, teď {P}."};
inline constexpr StepMark DeleteLast{&kDelete, 11, "{P} je nový konec seznamu; uvolňuji {Current}."};
inline constexpr StepMark DeleteLastDone{&kDelete, 11, "Kurzor přechází na nový konec {Current}."};

inline constexpr std::string_view kFreeLines[] = {
    "dokud node ≠ nil:",
    "    next := node.Next;  uvolni node;  node := next",
};
inline constexpr std::string_view kFreeWrites[] = {"", ""};
inline constexpr OperationCode kFree{"FreeList(node)", kFreeLines, true, kFreeWrites};
inline constexpr StepMark FreeNode{&kFree, 2, "Uvolňuji {node}; předtím si pamatuji jeho následníka {next}."};

}  // namespace lists::sorted_list_steps
