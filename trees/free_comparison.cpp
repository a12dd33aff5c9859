#include "trees/free_comparison.h"

#include <atomic>
#include <iterator>
#include <utility>
#include <vector>

#include "frame/record_heap.h"
#include "heapview/model.h"
#include "trees/bst_shape.h"
#include "trees/free_peaks.h"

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

constexpr const char* kWayNames[] = {"rekurze", "zásobník", "fronta"};

int Peak(const heapview::Replay* replay) {
    return replay && replay->Size() > 0 ? replay->WorkPeak(replay->Size() - 1) : 0;
}

const char* KindName(TreeKind kind) {
    switch (kind) {
        case TreeKind::Random: return "náhodný strom";
        case TreeKind::Ascending: return "vzestupné hodnoty";
        case TreeKind::Complete: return "úplný strom";
    }
    return "";
}

heapview::Comparison Compare(const TBSTNode* root) {
    heapview::Comparison shown;
    if (!root) return shown;
    const FreeComparison comparison = CompareFreeing(root);
    // A copy that could not be had leaves its way out, not the others.
    for (std::size_t s = 0; s < comparison.Ways.size(); ++s)
        if (const auto& way = comparison.Ways[s]) {
            shown.Ways.push_back({kWayNames[s], way, Peak(way.get())});
            shown.Nodes = static_cast<int>(way->Initial.size());
        }
    shown.PeaksLine = PeaksLine(comparison);
    return shown;
}

std::vector<heapview::PeakCurve> Curves(const heapview::CurveProgress& progress, const std::atomic<bool>& cancel) {
    std::vector<heapview::PeakCurve> curves;
    for (const PeakSeries& series : PeakCurves(kPlotSizes, kPlotTrials, progress, &cancel))
        for (std::size_t s = 0; s < std::size(kWayNames); ++s) {
            heapview::PeakCurve curve{KindName(series.Kind), kWayNames[s], {}};
            for (const PeakPoint& point : series.Points) curve.Points.push_back({point.Nodes, point.Peak[s]});
            curves.push_back(std::move(curve));
        }
    return curves;
}

}  // namespace

FreeComparison CompareFreeing(const TBSTNode* root) {
    FreeComparison comparison;
    for (std::size_t s = 0; s < comparison.Ways.size(); ++s) comparison.Ways[s] = Record(*comparison.Strategies[s], root);
    return comparison;
}

std::string PeaksLine(const FreeComparison& comparison) {
    const auto peak = [&](std::size_t s) { return Peak(comparison.Ways[s].get()); };
    return "Nejvíc naráz: rekurze " + std::to_string(peak(0)) + " volání, zásobník " + Cells(peak(1)) +
           ", fronta " + Cells(peak(2));
}

heapview::ComparisonSource ComparisonPages(TBSTNode* const* root) {
    return {[root] { return Compare(*root); }, Curves};
}

}  // namespace trees
