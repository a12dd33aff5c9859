/*
 * Grows trees of four kinds, frees each one by a real strategy and measures the work memory used
 * at its highest. PeakCurves drives the measurement: for each size, kind and trial it calls
 * GrowTree and then PeakWork once per strategy, and averages the results. PeakWork does its
 * counting through PeakCounter, which listens to heap events and step marks while the strategy
 * runs. Freeing consumes the tree, so each strategy gets a newly grown one, and the same seed
 * makes these alike.
 */
#include "trees/free_peaks.h"

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

#include "frame/record_heap.h"
#include "frame/step_trace.h"
#include "frame/value_source.h"

namespace trees {
namespace {

// Counts the recursion's open calls and the live work cells as the strategy
// runs, and keeps the most of each.
class PeakCounter : public frame::HeapObserver, public frame::StepObserver {
public:
    // Takes the place of the current step observer and keeps it for the destructor to put back, so
    // counters must end in the reverse order of their creation.
    PeakCounter() : previous_(frame::SetStepObserver(this)) { frame::RecordHeap::AddObserver(this); }
    ~PeakCounter() override {
        frame::RecordHeap::RemoveObserver(this);
        frame::SetStepObserver(previous_);
    }
    PeakCounter(const PeakCounter&) = delete;
    PeakCounter& operator=(const PeakCounter&) = delete;

    void OnHeapEvent(const frame::HeapEvent& event) override {
        // Tree nodes are records too, and freeing them must not lower the cell count.
        if (event.Type != TWorkCell::TypeName) return;
        cells_ += event.Kind == frame::HeapEventKind::Allocated ? 1 : -1;
        mostCells_ = std::max(mostCells_, cells_);
    }
    void OnStepMark(const frame::StepMark& point, std::span<const std::int32_t>) override {
        // The call is counted before the maximum is taken, so three nested calls give 3.
        if (point.Call == frame::CallEdge::Enter) mostCalls_ = std::max(mostCalls_, ++calls_);
        if (point.Call == frame::CallEdge::Leave) --calls_;
    }
    // One counter serves every strategy: the recursion makes no work cells, so its figure comes
    // from the calls.
    int Peak() const { return std::max(mostCalls_, mostCells_); }

private:
    frame::StepObserver* previous_;
    int calls_ = 0, mostCalls_ = 0, cells_ = 0, mostCells_ = 0;
};

// Frees the records grown so far when a node could not be had.
void FreeNodes(std::vector<TBSTNode*>& nodes) {
    // The records are freed one by one from the list, without following links, so it does not
    // matter how far the tree was linked.
    for (TBSTNode* node : nodes) frame::FreeRecord(node);
    nodes.clear();
}

// A path to the right: 1, 2, ..., n, as adding them in that order makes it.
TBSTNode* GrowPath(int n) {
    std::vector<TBSTNode*> nodes;
    for (int i = 1; i <= n; ++i) {
        TBSTNode* node = frame::NewRecord<TBSTNode>();
        if (!node) {
            FreeNodes(nodes);
            return nullptr;
        }
        node->Value = i;
        if (!nodes.empty()) nodes.back()->Right = node;
        nodes.push_back(node);
    }
    return nodes.empty() ? nullptr : nodes.front();
}

// Every level full but the last, filled from the left: the nodes in heap order
// (children of k at 2k and 2k + 1), valued 1..n in order so that it is a
// search tree.
TBSTNode* GrowComplete(int n) {
    // Slot 0 stays unused so that the children of k are at 2k and 2k + 1.
    std::vector<TBSTNode*> nodes(static_cast<std::size_t>(n) + 1, nullptr);
    for (int k = 1; k <= n; ++k) {
        nodes[static_cast<std::size_t>(k)] = frame::NewRecord<TBSTNode>();
        if (!nodes[static_cast<std::size_t>(k)]) {
            // Leaves just the nodes already made: failing at k = 4 keeps slots 0 to 3, and
            // dropping the empty slot 0 leaves nodes 1 to 3.
            nodes.resize(static_cast<std::size_t>(k));
            nodes.erase(nodes.begin());
            FreeNodes(nodes);
            return nullptr;
        }
    }
    // Stops at the last node with a left child. With n = 6, node 3 gets 6 on the left and nothing
    // on the right, since 7 is past the end.
    for (int k = 1; 2 * k <= n; ++k) {
        nodes[static_cast<std::size_t>(k)]->Left = nodes[static_cast<std::size_t>(2 * k)];
        if (2 * k + 1 <= n) nodes[static_cast<std::size_t>(k)]->Right = nodes[static_cast<std::size_t>(2 * k + 1)];
    }
    // In order without recursion, numbering as it goes.
    std::vector<int> path;
    int value = 0;
    // A k above n stands for a missing child. With n = 3 the path is 1, 2; node 2 gets value 1, k
    // becomes 5, node 1 gets 2, k becomes 3, and node 3 gets 3.
    for (int k = 1; k <= n || !path.empty();) {
        for (; k <= n; k *= 2) path.push_back(k);
        k = path.back();
        path.pop_back();
        nodes[static_cast<std::size_t>(k)]->Value = ++value;
        k = 2 * k + 1;
    }
    return n > 0 ? nodes[1] : nullptr;
}

// A tree of the values inserted in their order, as the window inserts them.
TBSTNode* GrowByInserting(const std::vector<int>& values) {
    TBSTNode* Root = nullptr;
    TBSTNode* Current = nullptr;
    for (int value : values)
        if (!InsertValue(Root, Current, value)) {
            // This strategy does not recurse, and it can finish without work cells when none can
            // be had, as may be the case after a failed insertion.
            work_stack::FreeTree(Root);
            return nullptr;
        }
    return Root;
}

TBSTNode* GrowShuffled(int n, std::uint32_t seed) {
    std::vector<int> values(static_cast<std::size_t>(std::max(n, 0)));
    std::iota(values.begin(), values.end(), 1);
    std::shuffle(values.begin(), values.end(), std::mt19937(seed));
    return GrowByInserting(values);
}

TBSTNode* GrowRandom(int n, std::uint32_t seed) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> value(frame::kMinValue, frame::kMaxValue);
    std::vector<int> values(static_cast<std::size_t>(std::max(n, 0)));
    for (int& drawn : values) drawn = value(random);
    return GrowByInserting(values);
}

}  // namespace

std::string_view KindName(TreeKind kind) {
    switch (kind) {
        case TreeKind::Shuffled: return "náhodné pořadí hodnot 1..n";
        case TreeKind::Random: return "náhodné hodnoty 1–100 jako v programu";
        case TreeKind::Ascending: return "vzestupné hodnoty";
        case TreeKind::Complete: return "úplný strom";
    }
    return "";
}

std::string_view KindNote(TreeKind kind) {
    if (kind != TreeKind::Random) return "";
    return "Ve velkém stromě se hodnoty 1–100 opakují a stejné hodnoty tvoří dlouhé řetězy: strom je vyšší a užší "
           "než strom z různých hodnot, proto rekurze potřebuje víc a fronta nejvýš asi sto buněk.";
}

int PeakWork(const FreeStrategy& strategy, TBSTNode* root) {
    // The counter must exist before FreeTree starts, since it only hears events that come after
    // its construction.
    const PeakCounter counter;
    if (root || !strategy.GuardEmptyTree) strategy.FreeTree(root);
    return counter.Peak();
}

TBSTNode* GrowTree(TreeKind kind, int n, std::uint32_t seed) {
    // Watched by nobody while it grows: growing is not what is measured.
    frame::StepObserver* watching = frame::SetStepObserver(nullptr);
    TBSTNode* root = nullptr;
    switch (kind) {
        case TreeKind::Shuffled: root = GrowShuffled(n, seed); break;
        case TreeKind::Random: root = GrowRandom(n, seed); break;
        case TreeKind::Ascending: root = GrowPath(n); break;
        case TreeKind::Complete: root = GrowComplete(n); break;
    }
    frame::SetStepObserver(watching);
    return root;
}

std::vector<PeakSeries> PeakCurves(std::span<const int> sizes, int trials, const std::function<void(double)>& progress,
                                   const std::atomic<bool>* cancel) {
    const frame::PrivateHeap heap;
    std::vector<PeakSeries> series{
        {TreeKind::Shuffled, {}}, {TreeKind::Random, {}}, {TreeKind::Ascending, {}}, {TreeKind::Complete, {}}};
    // At least one trial, because the sums are divided by this number below.
    trials = std::max(trials, 1);
    // The two random kinds run `trials` times and the two fixed ones once: 13 sizes with 5 trials
    // make 13 * 12 = 156 progress calls.
    const double total = static_cast<double>(sizes.size()) * (2 * trials + 2);
    double done = 0;
    for (int n : sizes) {
        for (PeakSeries& kind : series) {
            const bool random = kind.Kind == TreeKind::Shuffled || kind.Kind == TreeKind::Random;
            const int times = random ? trials : 1;
            PeakPoint point;
            point.Nodes = n;
            for (int t = 0; t < times; ++t) {
                // Returning here drops the unfinished point, so each point in the result is a full
                // average; later series may be shorter or empty.
                if (cancel && cancel->load()) return series;
                for (std::size_t s = 0; s < std::size(kFreeStrategies); ++s) {
                    // The seed depends on size and trial but not on the strategy, so all
                    // strategies are compared on equal trees: n = 10 and t = 2 give 79192.
                    // Unsigned arithmetic lets a large n wrap harmlessly.
                    TBSTNode* root = GrowTree(kind.Kind, n, static_cast<std::uint32_t>(n) * 7919u + static_cast<std::uint32_t>(t));
                    point.Peak[s] += PeakWork(*kFreeStrategies[s], root);
                }
                if (progress) progress(++done / total);
            }
            for (double& peak : point.Peak) peak /= times;
            kind.Points.push_back(point);
        }
    }
    return series;
}

}  // namespace trees
