#include "trees/free_comparison.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "frame/record_heap.h"
#include "heapview/model/model.h"
#include "trees/bst_shape.h"

namespace trees {
namespace {

// The same shape and values, node by node in the order a walk from the root
// meets them (the root first, a left subtree before its right), without
// recursion; nil when a node could not be had (what was copied is freed).
TBSTNode* Copy(const TBSTNode* root) {
    if (!root) return nullptr;
    struct Pending {
        const TBSTNode* From;
        TBSTNode** Into;
    };
    TBSTNode* copy = nullptr;
    std::vector<Pending> pending{{root, &copy}};
    while (!pending.empty()) {
        const Pending p = pending.back();
        pending.pop_back();
        TBSTNode* node = frame::NewRecord<TBSTNode>();
        if (!node) {
            work_stack::FreeTree(copy);
            return nullptr;
        }
        node->Value = p.From->Value;
        *p.Into = node;
        if (p.From->Right) pending.push_back({p.From->Right, &node->Right});
        if (p.From->Left) pending.push_back({p.From->Left, &node->Left});
    }
    return copy;
}

int Peak(const heapview::Replay& replay) { return replay.Size() > 0 ? replay.WorkPeak(replay.Size() - 1) : 0; }

}  // namespace

std::shared_ptr<const heapview::Replay> RecordDestroy(const FreeStrategy& strategy, TBSTNode*& Root,
                                                      TBSTNode*& Current) {
    heapview::HeapModel model([&](heapview::HeapSnapshot& out) { DescribeTree(&Root, &Current, out); });
    model.BeginOperation("Zruš strom");
    if (Root || !strategy.GuardEmptyTree) strategy.FreeTree(Root);
    Root = Current = nullptr;
    model.EndOperation();
    return model.LastDestroy();
}

FreeComparison CompareFreeing(const TBSTNode* root) {
    FreeComparison comparison;
    if (!root) return comparison;
    for (const FreeStrategy* strategy : kFreeStrategies) {
        const frame::PrivateHeap heap;
        TBSTNode* copy = Copy(root);
        if (!copy) continue;
        TBSTNode* cursor = copy;
        std::shared_ptr<const heapview::Replay> destroy = RecordDestroy(*strategy, copy, cursor);
        if (!destroy) continue;
        comparison.Nodes = static_cast<int>(destroy->Initial.size());
        std::vector<std::size_t> steps;
        for (std::size_t index = 0; index < destroy->Ids.size(); ++index)
            if (const int step = destroy->FreedStep(static_cast<heapview::RecordIndex>(index));
                step > 0 && destroy->Types[destroy->IdTypes[index]].Role == heapview::RecordRole::Node)
                steps.push_back(static_cast<std::size_t>(step) - 1);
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
