#include "trees/free_comparison.h"

#include <utility>
#include <vector>

#include "frame/record_heap.h"
#include "heapview/model.h"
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

std::shared_ptr<const heapview::Replay> Record(const FreeStrategy& strategy, const TBSTNode* root) {
    const frame::PrivateHeap heap;
    TBSTNode* Root = Copy(root);
    TBSTNode* Current = Root;
    if (!Root) return nullptr;
    heapview::HeapModel model([&](heapview::HeapSnapshot& out) { DescribeTree(&Root, &Current, out); });
    model.BeginOperation("Zruš strom");
    strategy.FreeTree(Root);
    Root = Current = nullptr;
    model.EndOperation();
    return model.LastDestroy();
}

// "1 buňka", "3 buňky", "5 buněk".
std::string Cells(int n) {
    const char* word = n == 1 ? "buňka" : n >= 2 && n <= 4 ? "buňky" : "buněk";
    return std::to_string(n) + " " + word;
}

}  // namespace

FreeComparison CompareFreeing(const TBSTNode* root) {
    FreeComparison comparison;
    for (std::size_t s = 0; s < comparison.Ways.size(); ++s) comparison.Ways[s] = Record(*comparison.Strategies[s], root);
    return comparison;
}

std::string PeaksLine(const FreeComparison& comparison) {
    const auto peak = [&](std::size_t s) {
        const heapview::Replay* replay = comparison.Ways[s].get();
        return replay && replay->Size() > 0 ? replay->WorkPeak(replay->Size() - 1) : 0;
    };
    return "Nejvíc naráz: rekurze " + std::to_string(peak(0)) + " volání, zásobník " + Cells(peak(1)) +
           ", fronta " + Cells(peak(2));
}

}  // namespace trees
