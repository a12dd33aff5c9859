// Where a replay asks what its work memory holds, and the answers: a few
// steps of an operation that declares work memory (a destroy by a stack or a
// queue of work cells, or by recursion), not every step, where predicting the
// memory teaches what sets the ways of freeing apart:
//
//   WorkCount  once, at the last step that takes the memory to a new most,
//              of three or more: how far the memory grows is what the
//              comparison of the ways measures.
//   WorkHead   where the memory takes in a second item straight after a
//              first (the two children of one node) and then holds three or
//              more: the newest goes on top of a stack, while the front of a
//              queue stays an older one. Here LIFO and FIFO part, which is
//              why the two free the tree in different orders. The first
//              two such steps the count left; not for open calls, whose
//              innermost call's node is what the Move questions of
//              recursion ask already.
//
// Either takes the place of a Move question at its step, never of another
// kind: the free, write, link or decision a step makes is its point.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "heapview/model/questions.h"
#include "heapview/model/records_before.h"
#include "heapview/model/replay.h"

namespace heapview {

class WorkQuestions {
public:
    explicit WorkQuestions(const Replay& replay);

    // Step i read (applied already): notes whether it may ask the head.
    void Note(const RecordsBefore& records, std::size_t i);
    // Puts the questions into the replay's others, sorted by step, where
    // `asked` allows them.
    void AddTo(std::vector<Question>& questions, const std::function<bool(const Question&)>& asked) const;

private:
    const Replay& replay_;
    bool heads_ = false;  // a memory of work records, whose head holds a node
    std::vector<Question> headAt_;
};

}  // namespace heapview
