// One step of a way of freeing as a pane of "Porovnání" draws it: the tree's
// nodes where a compact drawing puts them (tidy_tree.h), each with its value,
// its place in the order they are freed and how it stands at the step; and
// the work memory the step holds, head first. Read from the step the replay
// shows, so that the drawing says what the step's own texts say.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "heapview/model/record.h"
#include "heapview/model/snapshot.h"

namespace trees {

struct FigureNode {
    heapview::RecordId Id = heapview::kNilId;
    std::int32_t Value = 0;
    int Order = 0;  // its place in the order the way frees the nodes, from 1
    double X = 0;   // in node widths (tidy_tree.h)
    int Depth = 0;
    int Parent = -1;  // its place in the figure's nodes; -1 for the root
    // At the step:
    bool Freed = false;    // a ghost
    bool Waiting = false;  // held by the work memory, to be freed later
    bool InHand = false;   // the node the way works on
    bool Marked = false;   // the step freed it
};

// An item of the work memory: a cell holding a node, or a call open for one.
struct FigureCell {
    heapview::RecordId Holds = heapview::kNilId;
    std::int32_t Value = 0;  // the node's
    bool Marked = false;     // the step made it
};

struct ComparedFigure {
    std::vector<FigureNode> Nodes;  // each parent before its children
    double Width = 0;               // the rightmost node's X
    int Depths = 0;
    // The work memory: open calls or cells, head first (the top of a stack,
    // the front of a queue, the innermost call); the most the replay ever
    // holds, for which the drawing keeps room; and its heading ("3 buňky").
    bool Calls = false;
    std::vector<FigureCell> Cells;
    int Room = 0;
    std::string Heading;
    std::string WidestHeading;  // the widest the heading may be, for its room
    std::string Head;           // what its first item is called: "vrchol", "čelo", "nejhlubší"
};

// The tree as the replay's first step shows it, placed once for all its
// steps, so that no node moves while the replay is stepped; `room` is the
// most work memory the replay holds at once.
ComparedFigure FigureShape(const heapview::HeapSnapshot& first, int room);
// The figure of a step of the same replay: each node's state and the work
// memory as the step has them. A node the step no longer shows is freed.
void ShowStep(ComparedFigure& figure, const heapview::HeapSnapshot& step);

// A sentence of the step with each node it names by its number followed by
// its value, since the drawing shows the nodes by their values: "Uvolňuji
// uzel #13 (59)." A number followed by a value already is left as it is.
std::string WithValues(std::string_view sentence, const ComparedFigure& figure);

}  // namespace trees
