// The three ways of freeing a tree as a replay shows them: each one's code in
// the tree's own terms, and the points where it reports a step.
#pragma once

#include <string_view>

#include "frame/nouns.h"
#include "frame/step_trace.h"

namespace trees::free_tree_steps {

using frame::CallEdge;
using frame::OperationCode;
using frame::StepMark;
using frame::WorkMemory;
using frame::WorkOrder;

// The second value of each StepMark counts from 1 into its operation's lines, so adding or moving
// a line here means renumbering the marks below: RecursionFree's 4 is the line that frees the
// node. That line has to stay last, because both child pointers are read from the node before it
// goes.
inline constexpr std::string_view kRecursionLines[] = {
    "FreeTree(node):",
    "    když node.Left ≠ nil:  FreeTree(node.Left)",
    "    když node.Right ≠ nil:  FreeTree(node.Right)",
    "    uvolni node;  návrat",
};
// One entry for each line of the code above, in the same order; a line added there needs one here
// too.
inline constexpr std::string_view kRecursionWrites[] = {"", "", "", ""};
inline constexpr OperationCode kRecursion{"FreeTree(node) rekurzí", kRecursionLines, true, kRecursionWrites};
inline constexpr WorkMemory kRecursionWork{WorkOrder::OpenCalls,   frame::WorkShape::Column, "Otevřená volání",
                                           "Otevřených volání",   "Nejhlubší rekurze",      "Žádné otevřené volání.",
                                           frame::nouns::Call,    "FreeTree"};
// Each call opens with this mark and closes with RecursionFree, so the Enter and Leave edges pair
// up. For a root 2 with children 1 and 3 the calls open in the order 2, 1, 3 and the nodes are
// freed as 1, 3, 2.
inline constexpr StepMark RecursionEnter{&kRecursion, 1, "Volám FreeTree({node}).", CallEdge::Enter,
                                          "Rekurze jde nejdřív do levého podstromu, pak do pravého: volá FreeTree({node})."};
inline constexpr StepMark RecursionLeft{&kRecursion, 2, "{node} má levého potomka: nejdřív uvolním levý podstrom."};
inline constexpr StepMark RecursionNoLeft{&kRecursion, 2, "{node} nemá levého potomka."};
inline constexpr StepMark RecursionRight{&kRecursion, 3, "{node} má pravého potomka: teď uvolním pravý podstrom."};
inline constexpr StepMark RecursionNoRight{&kRecursion, 3, "{node} nemá pravého potomka."};
inline constexpr StepMark RecursionFree{&kRecursion, 4, "Uvolňuji {node}; volání se pak vrací o úroveň výš.",
                                         CallEdge::Leave,
                                         "Rekurze uvolní uzel až po obou jeho podstromech: teď {node}."};

// The cell is unlinked and freed before the children's cells are made, so T must hold its node by
// then. T itself goes last, since its Left and Right are still to be read. The right child is
// pushed after the left and so taken first: 2 with children 1 and 3 is freed as 2, 3, 1.
inline constexpr std::string_view kStackLines[] = {
    "když node ≠ nil:  Top := nová buňka(node, nil)",
    "dokud Top ≠ nil:",
    "    T := Top.Node;  C := Top;  Top := Top.Next;  uvolni C",
    "    když T.Left ≠ nil:  Top := nová buňka(T.Left, Top)",
    "    když T.Right ≠ nil:  Top := nová buňka(T.Right, Top)",
    "    uvolni T",
};
inline constexpr std::string_view kStackWrites[] = {"", "", "", "", "", ""};
// The three lines that make a cell name both its fields, by way of Top, which already points to
// the new cell once the line has run.
inline constexpr std::string_view kStackSets[] = {"Top.Node Top.Next", "", "", "Top.Node Top.Next", "Top.Node Top.Next", ""};
inline constexpr OperationCode kStack{"FreeTree(node) zásobníkem buněk", kStackLines, true, kStackWrites, kStackSets};
inline constexpr WorkMemory kStackWork{WorkOrder::TopFirst,     frame::WorkShape::Column,       "Zásobník buněk",
                                       "Buněk TWorkCell",       "Nejvíc buněk TWorkCell naráz", "Zásobník buněk je prázdný.",
                                       frame::nouns::WorkCell};
inline constexpr StepMark StackFirst{&kStack, 1, "Na zásobník dávám buňku s kořenem {node}."};
// C and T are filled before Top moves on, so the message can still name the cell and its node
// afterwards.
inline constexpr StepMark StackTake{&kStack, 3, "Beru a uvolňuji buňku {C} z vrcholu: na řadě je uzel {T}.",
                                     CallEdge::None,
                                     "Zásobník vydá naposledy vloženou buňku: {C} s uzlem {T}."};
inline constexpr StepMark StackPushLeft{&kStack, 4, "Na vrchol dávám buňku {Top} s levým potomkem {T.Left}."};
inline constexpr StepMark StackNoLeft{&kStack, 4, "{T} nemá levého potomka."};
inline constexpr StepMark StackPushRight{&kStack, 5, "Na vrchol dávám buňku {Top} s pravým potomkem {T.Right}."};
inline constexpr StepMark StackNoRight{&kStack, 5, "{T} nemá pravého potomka."};
inline constexpr StepMark StackFree{&kStack, 6, "Uvolňuji uzel {T}."};

// Cells join behind Rear and leave at Front, so the first line has to set both to the root's cell.
// In a complete tree of seven nodes the queue grows to 4 cells, the whole bottom level, where the
// stack of cells never holds more than 3.
inline constexpr std::string_view kQueueLines[] = {
    "když node ≠ nil:  Front := nová buňka(node);  Rear := Front",
    "dokud Front ≠ nil:",
    "    T := Front.Node;  C := Front;  Front := Front.Next;  uvolni C",
    "    když T.Left ≠ nil:  přidej buňku(T.Left) za Rear",
    "    když T.Right ≠ nil:  přidej buňku(T.Right) za Rear",
    "    uvolni T",
};
// The two appending lines name Rear, as it moves on to the cell just added.
inline constexpr std::string_view kQueueWrites[] = {"", "", "", "Rear", "Rear", ""};
// Even the first cell is named through Rear, which works because Front and Rear are then the same
// cell.
inline constexpr std::string_view kQueueSets[] = {"Rear.Node Rear.Next", "", "", "Rear.Node Rear.Next", "Rear.Node Rear.Next", ""};
inline constexpr OperationCode kQueue{"FreeTree(node) frontou buněk", kQueueLines, true, kQueueWrites, kQueueSets};
inline constexpr WorkMemory kQueueWork{WorkOrder::FrontFirst,   frame::WorkShape::Row,          "Fronta buněk",
                                       "Buněk TWorkCell",       "Nejvíc buněk TWorkCell naráz", "Fronta buněk je prázdná.",
                                       frame::nouns::WorkCell};
inline constexpr StepMark QueueFirst{&kQueue, 1, "Do fronty dávám buňku s kořenem {node}."};
inline constexpr StepMark QueueTake{&kQueue, 3, "Beru a uvolňuji buňku {C} z čela fronty: na řadě je uzel {T}.",
                                     CallEdge::None,
                                     "Fronta vydá nejdříve vloženou buňku: {C} s uzlem {T}."};
// Rear is named after the append, so it stands for the new cell and not for the one before it.
inline constexpr StepMark QueueAppendLeft{&kQueue, 4, "Na konec fronty řadím buňku {Rear} s levým potomkem {T.Left}."};
inline constexpr StepMark QueueNoLeft{&kQueue, 4, "{T} nemá levého potomka."};
inline constexpr StepMark QueueAppendRight{&kQueue, 5, "Na konec fronty řadím buňku {Rear} s pravým potomkem {T.Right}."};
inline constexpr StepMark QueueNoRight{&kQueue, 5, "{T} nemá pravého potomka."};
inline constexpr StepMark QueueFree{&kQueue, 6, "Uvolňuji uzel {T}."};

// When no work cell can be had, a subtree is freed without any.
inline constexpr std::string_view kWithoutCellsLines[] = {
    "dokud node ≠ nil:",
    "    když node.Left ≠ nil:  L := node.Left;  node.Left := L.Right;  L.Right := node;  node := L",
    "    jinak:  R := node.Right;  uvolni node;  node := R",
};
inline constexpr std::string_view kWithoutCellsWrites[] = {"", "node L", ""};
// There is no WorkMemory for this one: it keeps its place in the tree's own pointers, turning left
// children up until the current node has none.
inline constexpr OperationCode kWithoutCells{"uvolnění podstromu bez buněk", kWithoutCellsLines, true, kWithoutCellsWrites};
// With node 2, left child 1 and right child 3, the turn hangs 2 under 1 as its right child and
// goes on from 1. L's old right subtree becomes node's left one, so no node is lost.
inline constexpr StepMark WithoutCellsRotate{&kWithoutCells, 2,
                                              "Buňka nejde alokovat: levého potomka {node} otáčím nahoru."};
// The right child is read before the node is freed, then becomes the next node. In the same
// example the nodes go as 1, 2, 3.
inline constexpr StepMark WithoutCellsFree{&kWithoutCells, 3, "Uzel {node} nemá levého potomka: uvolňuji ho."};

}  // namespace trees::free_tree_steps
