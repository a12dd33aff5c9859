/*
 * Copies a tree once per strategy, lets the strategy free its copy while a HeapModel records it,
 * and reduces the recording to a peak and a sorted list of freeing steps. CompareFreeing drives
 * this: it opens a private heap, calls Copy, then RecordDestroy, and reads the replay that comes
 * back. The source tree is only read. A strategy whose copy or recording comes back null is
 * skipped, so the result can hold fewer entries than kFreeStrategies.
 */
#include "trees/free_comparison.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "frame/record_heap.h"
#include "heapview/model/model.h"
#include "trees/bst_shape.h"

namespace trees {
namespace {

// The same shape and values, each node numbered as the node it copies, so
// that #3 names the same node in the tree, in its destroy and in every copy:
// made in the order of those numbers on the private heap, then linked. Without
// recursion; nil when a node could not be had (what was copied is freed).
TBSTNode* Copy(const TBSTNode* root, const frame::PrivateHeap& heap) {
    if (!root) return nullptr;
    std::vector<const TBSTNode*> originals;
    for (std::vector<const TBSTNode*> pending{root}; !pending.empty();) {
        const TBSTNode* node = pending.back();
        pending.pop_back();
        originals.push_back(node);
        if (node->Right) pending.push_back(node->Right);
        if (node->Left) pending.push_back(node->Left);
    }
    const auto byId = [](const TBSTNode* a, const TBSTNode* b) { return frame::IdOf(a) < frame::IdOf(b); };
    // Sorting by number serves twice: copies[k] pairs with originals[k], and copyOf can find a
    // node's partner by binary search.
    std::sort(originals.begin(), originals.end(), byId);
    std::vector<TBSTNode*> copies;
    copies.reserve(originals.size());
    for (const TBSTNode* original : originals) {
        // The number has to be set before the allocation that is to carry it.
        heap.NumberNext(frame::IdOf(original));
        TBSTNode* node = frame::NewRecord<TBSTNode>();
        if (!node) {
            for (TBSTNode* made : copies) frame::FreeRecord(made);
            return nullptr;
        }
        node->Value = original->Value;
        copies.push_back(node);
    }
    const auto copyOf = [&](const TBSTNode* original) -> TBSTNode* {
        if (!original) return nullptr;
        const auto at = std::lower_bound(originals.begin(), originals.end(), original, byId);
        return copies[static_cast<std::size_t>(at - originals.begin())];
    };
    for (std::size_t k = 0; k < originals.size(); ++k) {
        copies[k]->Left = copyOf(originals[k]->Left);
        copies[k]->Right = copyOf(originals[k]->Right);
    }
    return copyOf(root);
}

// An empty replay has no last step, and Size() - 1 would wrap around, hence the test.
int Peak(const heapview::Replay& replay) { return replay.Size() > 0 ? replay.WorkPeak(replay.Size() - 1) : 0; }

}  // namespace

std::shared_ptr<const heapview::Replay> RecordDestroy(const FreeStrategy& strategy, TBSTNode*& Root,
                                                      TBSTNode*& Current) {
    heapview::HeapModel model([&](heapview::HeapSnapshot& out) { DescribeTree(&Root, &Current, out); });
    model.BeginOperation("Zruš strom");
    // A guarded strategy is not called with nil; the recursion, for one, reads node->Left at once.
    if (Root || !strategy.GuardEmptyTree) strategy.FreeTree(Root);
    // FreeTree gets the pointer by value, so both variables still point at freed records here.
    // They are cleared before EndOperation because the model's callback reads them by reference.
    Root = Current = nullptr;
    model.EndOperation();
    return model.LastDestroy();
}

FreeComparison CompareFreeing(const TBSTNode* root) {
    FreeComparison comparison;
    if (!root) return comparison;
    for (const FreeStrategy* strategy : kFreeStrategies) {
        const frame::PrivateHeap heap;
        TBSTNode* copy = Copy(root, heap);
        if (!copy) continue;
        TBSTNode* cursor = copy;
        std::shared_ptr<const heapview::Replay> destroy = RecordDestroy(*strategy, copy, cursor);
        if (!destroy) continue;
        comparison.Nodes = static_cast<int>(destroy->Initial.size());
        // FreedStep is read as one-based, with zero meaning no such step, so 5 is stored as index
        // 4. The role test keeps freed work cells out of the list.
        std::vector<std::size_t> steps;
        for (std::size_t index = 0; index < destroy->Ids.size(); ++index)
            if (const int step = destroy->FreedStep(static_cast<heapview::RecordIndex>(index));
                step > 0 && destroy->Types[destroy->IdTypes[index]].Role == heapview::RecordRole::Node)
                steps.push_back(static_cast<std::size_t>(step) - 1);
        // The loop ran in record order, not in order of freeing; StepAt and FreedBy need the steps
        // ascending.
        std::sort(steps.begin(), steps.end());
        comparison.Strategies.push_back({strategy, destroy, Peak(*destroy), std::move(steps)});
    }
    return comparison;
}

std::string PeaksLine(const FreeComparison& comparison) {
    std::string line = "Nejvíc naráz:";
    for (std::size_t k = 0; k < comparison.Strategies.size(); ++k) {
        const ComparedStrategy& compared = comparison.Strategies[k];
        line.append(k > 0 ? ", " : " ").append(compared.Strategy->Name).append(" ");
        line.append(std::to_string(compared.Peak)).append(" ").append(compared.Strategy->Work->Items.Counted(compared.Peak));
    }
    return line;
}

}  // namespace trees
