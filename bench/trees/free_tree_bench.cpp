// FreeTree of each strategy in time per node, beside the floor: a plain loop
// that frees the same nodes from an array through the same allocation helper.
// The floor runs over the array in two orders. In allocation order it walks
// memory straight through, which no tree walk can do. In key order it meets
// the nodes as a walk of the tree does, scattered over memory, and so shows
// what the cache costs apart from the work of the strategy.
//
// Each tree is grown once through InsertValue. Every iteration then gets an
// identical copy, made outside the timed region by allocating the nodes in the
// order the inserts allocated them and linking them the same way, so the heap
// is laid out as after the real inserts without paying for them each time
// (for the deep trees an insert walks hundreds of levels).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <map>
#include <random>
#include <unordered_map>
#include <utility>
#include <vector>

#include "frame/record_heap.h"
#include "trees/bst.h"
#include "trees/free_tree.h"

namespace {

using trees::TBSTNode;

enum class Shape {
    Bushy,  // values drawn over the whole 32-bit range
    Deep,   // values 1..100, as the programs draw them
};

// The shape of a grown tree: for each node in the order it was allocated, its
// value and the allocation numbers of its children (-1 for none). Node 0 is the
// root, the first value inserted.
struct Pattern {
    struct Node {
        std::int32_t Value;
        int Left;
        int Right;
    };
    std::vector<Node> Nodes;
    int Height = 0;
};

// Notes the address of every node record as it is allocated.
class AllocationOrder : public frame::HeapObserver {
public:
    AllocationOrder() { frame::RecordHeap::AddObserver(this); }
    ~AllocationOrder() override { frame::RecordHeap::RemoveObserver(this); }
    void OnHeapEvent(const frame::HeapEvent& e) override {
        if (e.Kind == frame::HeapEventKind::Allocated && e.Type == TBSTNode::TypeName)
            Addresses.push_back(static_cast<const TBSTNode*>(e.Address));
    }
    std::vector<const TBSTNode*> Addresses;
};

Pattern Grow(Shape shape, int n) {
    std::mt19937 random(12345);
    std::uniform_int_distribution<std::int32_t> value =
        shape == Shape::Bushy ? std::uniform_int_distribution<std::int32_t>(std::numeric_limits<std::int32_t>::min(),
                                                                                 std::numeric_limits<std::int32_t>::max())
                              : std::uniform_int_distribution<std::int32_t>(1, 100);
    TBSTNode* Root = nullptr;
    TBSTNode* Current = nullptr;
    AllocationOrder order;
    for (int i = 0; i < n; ++i)
        if (!trees::InsertValue(Root, Current, value(random))) std::abort();

    std::unordered_map<const TBSTNode*, int> number;
    for (int i = 0; i < n; ++i) number[order.Addresses[i]] = i;
    Pattern pattern;
    for (const TBSTNode* node : order.Addresses)
        pattern.Nodes.push_back({node->Value, node->Left ? number[node->Left] : -1,
                                 node->Right ? number[node->Right] : -1});
    pattern.Height = trees::Height(Root);
    trees::work_stack::FreeTree(Root);
    return pattern;
}

const Pattern& PatternFor(Shape shape, int n) {
    static std::map<std::pair<Shape, int>, Pattern> grown;
    auto found = grown.find({shape, n});
    if (found == grown.end()) found = grown.emplace(std::make_pair(shape, n), Grow(shape, n)).first;
    return found->second;
}

// Allocates the copy's nodes into `nodes`, in allocation order, and returns its root.
TBSTNode* Copy(const Pattern& pattern, std::vector<TBSTNode*>& nodes) {
    nodes.resize(pattern.Nodes.size());
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        nodes[i] = frame::NewRecord<TBSTNode>();
        if (!nodes[i]) std::abort();
    }
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const Pattern::Node& p = pattern.Nodes[i];
        nodes[i]->Value = p.Value;
        nodes[i]->Left = p.Left >= 0 ? nodes[p.Left] : nullptr;
        nodes[i]->Right = p.Right >= 0 ? nodes[p.Right] : nullptr;
    }
    return nodes.empty() ? nullptr : nodes[0];
}

void Report(benchmark::State& state, const Pattern& pattern) {
    const double n = static_cast<double>(pattern.Nodes.size());
    state.counters["height"] = pattern.Height;
    // Seconds per node; shown with an SI prefix, so "12.3n" reads 12.3 ns.
    state.counters["per_node"] =
        benchmark::Counter(n, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    if (frame::RecordHeap::LiveTotal() != 0) state.SkipWithError("records left alive");
}

void BM_FreeTree(benchmark::State& state, const trees::FreeStrategy* strategy, Shape shape) {
    const Pattern& pattern = PatternFor(shape, static_cast<int>(state.range(0)));
    std::vector<TBSTNode*> nodes;
    for (auto _ : state) {
        state.PauseTiming();
        TBSTNode* root = Copy(pattern, nodes);
        state.ResumeTiming();
        strategy->FreeTree(root);
    }
    Report(state, pattern);
}

enum class Order { Allocation, Key };

// The nodes of the tree at root in the order of their values, equal values in
// the order they were inserted.
void InKeyOrder(TBSTNode* root, std::vector<TBSTNode*>& nodes) {
    std::vector<TBSTNode*> path;
    nodes.clear();
    for (TBSTNode* node = root; node || !path.empty();) {
        if (node) {
            path.push_back(node);
            node = node->Left;
        } else {
            node = path.back();
            path.pop_back();
            nodes.push_back(node);
            node = node->Right;
        }
    }
}

void BM_Floor(benchmark::State& state, Shape shape, Order order) {
    const Pattern& pattern = PatternFor(shape, static_cast<int>(state.range(0)));
    std::vector<TBSTNode*> nodes;
    for (auto _ : state) {
        state.PauseTiming();
        TBSTNode* root = Copy(pattern, nodes);
        if (order == Order::Key) InKeyOrder(root, nodes);
        state.ResumeTiming();
        for (TBSTNode* node : nodes) frame::FreeRecord(node);
    }
    Report(state, pattern);
}

// What one work cell costs the loop strategies on top of freeing its node: an
// allocation and a free through the helper, the cell hot in the cache.
void BM_WorkCellPair(benchmark::State& state) {
    for (auto _ : state) {
        trees::TWorkCell* cell = frame::NewRecord<trees::TWorkCell>();
        benchmark::DoNotOptimize(cell);
        frame::FreeRecord(cell);
    }
}
BENCHMARK(BM_WorkCellPair);

void BushySizes(benchmark::internal::Benchmark* b) {
    b->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMicrosecond);
}
void DeepSizes(benchmark::internal::Benchmark* b) { b->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMicrosecond); }

BENCHMARK_CAPTURE(BM_Floor, bushy_allocation_order, Shape::Bushy, Order::Allocation)->Apply(BushySizes);
BENCHMARK_CAPTURE(BM_Floor, bushy_key_order, Shape::Bushy, Order::Key)->Apply(BushySizes);
BENCHMARK_CAPTURE(BM_FreeTree, bushy_recursion, &trees::FreeByRecursion, Shape::Bushy)->Apply(BushySizes);
BENCHMARK_CAPTURE(BM_FreeTree, bushy_stack, &trees::FreeByStack, Shape::Bushy)->Apply(BushySizes);
BENCHMARK_CAPTURE(BM_FreeTree, bushy_queue, &trees::FreeByQueue, Shape::Bushy)->Apply(BushySizes);

BENCHMARK_CAPTURE(BM_Floor, deep_allocation_order, Shape::Deep, Order::Allocation)->Apply(DeepSizes);
BENCHMARK_CAPTURE(BM_Floor, deep_key_order, Shape::Deep, Order::Key)->Apply(DeepSizes);
BENCHMARK_CAPTURE(BM_FreeTree, deep_recursion, &trees::FreeByRecursion, Shape::Deep)->Apply(DeepSizes);
BENCHMARK_CAPTURE(BM_FreeTree, deep_stack, &trees::FreeByStack, Shape::Deep)->Apply(DeepSizes);
BENCHMARK_CAPTURE(BM_FreeTree, deep_queue, &trees::FreeByQueue, Shape::Deep)->Apply(DeepSizes);

}  // namespace
