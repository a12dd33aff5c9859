/*
 * Turns heap snapshots into a figure of a tree and its work memory. The shape is built once from
 * the first snapshot: nodes are linked up by id, laid out and listed with their places. Each later
 * snapshot then only refreshes the nodes' states and rebuilds the cells and heading, so nodes keep
 * their index and position throughout a replay. Since records may come and go between steps,
 * everything is matched by id, never by position in a snapshot. The same lookup serves to add node
 * values to narrated sentences.
 */
#include "trees/compared_figure.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <string_view>
#include <utility>

#include "frame/value_text.h"
#include "trees/tidy_tree.h"

namespace trees {
namespace {

// The node a way has in hand: the loops' T, the node taken from a cell; else
// the node the call, or the loop, was given.
constexpr std::string_view kInHand[] = {"T", "node"};

// Places in a list, found by id.
class ById {
public:
    // Stores places, not pointers, so the index goes stale once the list is reordered or changed
    // in length.
    template <class Items, class IdOf>
    ById(const Items& items, IdOf id) {
        for (std::size_t k = 0; k < items.size(); ++k) places_.emplace_back(id(items[k]), k);
        std::sort(places_.begin(), places_.end());
    }
    // The place of the item with that id, or -1.
    std::ptrdiff_t Find(heapview::RecordId id) const {
        // Place 0 sorts before every other place of the same id, so the search lands on the first
        // entry for it; a repeated id yields its lowest place.
        const auto at = std::lower_bound(places_.begin(), places_.end(), std::pair{id, std::size_t{0}});
        return at != places_.end() && at->first == id ? static_cast<std::ptrdiff_t>(at->second) : -1;
    }

private:
    std::vector<std::pair<heapview::RecordId, std::size_t>> places_;
};

// The pointers lead into the snapshot's own records and hold only while that snapshot is left
// unchanged. Records of other types, such as work cells, are left out.
std::vector<const heapview::HeapRecord*> NodesOf(const heapview::HeapSnapshot& shown) {
    std::vector<const heapview::HeapRecord*> nodes;
    const heapview::RecordType* type = shown.NodeType();
    if (!type) return nodes;
    for (const heapview::HeapRecord& record : shown.Records)
        if (record.Type == type->Name) nodes.push_back(&record);
    return nodes;
}

std::string_view HeadOf(frame::WorkOrder order) {
    switch (order) {
        case frame::WorkOrder::TopFirst: return "vrchol";
        case frame::WorkOrder::FrontFirst: return "čelo";
        case frame::WorkOrder::OpenCalls: return "nejhlubší";
    }
    return {};
}

// Names are tried in order of preference, so a T on a live node wins even if node is listed before
// it. A T that is nil or dangling is passed over and node is tried next.
heapview::RecordId InHand(const heapview::HeapSnapshot& step) {
    for (const std::string_view name : kInHand)
        for (const heapview::HeapPointer& pointer : step.Pointers)
            if (pointer.Local && pointer.Name == name && pointer.Target != heapview::kNilId &&
                pointer.Target != heapview::kDanglingId)
                return pointer.Target;
    return heapview::kNilId;
}

}  // namespace

ComparedFigure FigureShape(const heapview::HeapSnapshot& first, int room) {
    ComparedFigure figure;
    figure.Calls = first.Work && first.Work->Order == frame::WorkOrder::OpenCalls;
    figure.Room = room;
    // Joins the number room to the longest form of the noun, whichever form that number would
    // really take, to give a wide heading.
    figure.WidestHeading = std::to_string(room);
    if (first.Work) {
        figure.Head = HeadOf(first.Work->Order);
        const frame::Noun& items = first.Work->Items;
        figure.WidestHeading.append(" ").append(std::max({items.One, items.Few, items.Many}, [](auto a, auto b) {
            return a.size() < b.size();
        }));
    }
    const std::vector<const heapview::HeapRecord*> records = NodesOf(first);
    const ById byId(records, [](const heapview::HeapRecord* record) { return record->Id; });
    std::vector<NodeChildren> links(records.size());
    std::vector<char> isChild(records.size(), 0);
    for (std::size_t k = 0; k < records.size(); ++k) {
        // Ids become places in records; a link to nothing in that list becomes -1.
        links[k].Left = static_cast<int>(byId.Find(heapview::LinkTarget(*records[k], "Left")));
        links[k].Right = static_cast<int>(byId.Find(heapview::LinkTarget(*records[k], "Right")));
        for (const int child : {links[k].Left, links[k].Right})
            if (child >= 0) isChild[static_cast<std::size_t>(child)] = 1;
    }
    // The root is the first record no link leads to. For records 3, 5, 8 with 5 above the others,
    // isChild is 1, 0, 1 and the root is at place 1. An empty tree leaves here with no nodes.
    const auto root = std::find(isChild.begin(), isChild.end(), 0);
    if (root == isChild.end()) return figure;
    const std::vector<NodePlace> places = TidyLayout(links, static_cast<int>(root - isChild.begin()));
    // Each parent before its children.
    for (std::vector<std::pair<int, int>> pending{{static_cast<int>(root - isChild.begin()), -1}}; !pending.empty();) {
        // Copied out, since the entry is popped right after. The first number is a place in
        // records, the second a place in figure.Nodes; the two lists are ordered differently.
        const auto [at, parent] = pending.back();
        pending.pop_back();
        const heapview::HeapRecord& record = *records[static_cast<std::size_t>(at)];
        const NodePlace& place = places[static_cast<std::size_t>(at)];
        figure.Nodes.push_back({.Id = record.Id, .Value = record.Value, .Order = record.Number, .X = place.X,
                                .Depth = place.Depth, .Parent = parent});
        figure.Width = std::max(figure.Width, place.X);
        figure.Depths = std::max(figure.Depths, place.Depth + 1);
        const int self = static_cast<int>(figure.Nodes.size()) - 1;
        // Right is pushed first so that left is popped first: 5 with children 3 and 8 is listed as
        // 5, 3, 8, both children with parent 0.
        for (const int child : {links[static_cast<std::size_t>(at)].Right, links[static_cast<std::size_t>(at)].Left})
            if (child >= 0) pending.emplace_back(child, self);
    }
    ShowStep(figure, first);
    return figure;
}

void ShowStep(ComparedFigure& figure, const heapview::HeapSnapshot& step) {
    const std::vector<const heapview::HeapRecord*> records = NodesOf(step);
    const ById shown(records, [](const heapview::HeapRecord* record) { return record->Id; });
    const heapview::RecordId inHand = InHand(step);
    for (FigureNode& node : figure.Nodes) {
        const std::ptrdiff_t at = shown.Find(node.Id);
        const heapview::HeapRecord* record = at >= 0 ? records[static_cast<std::size_t>(at)] : nullptr;
        // A record that has vanished from the snapshot counts as freed, just like one still listed
        // but no longer alive.
        node.Freed = !record || !heapview::IsAlive(*record);
        node.Waiting = record && record->Waiting;
        node.Marked = record && record->Marked;
        node.InHand = node.Id == inHand;
    }
    const ById nodes(figure.Nodes, [](const FigureNode& node) { return node.Id; });
    figure.Cells.clear();
    for (const heapview::WorkItem& item : step.WorkItems) {
        const std::ptrdiff_t at = nodes.Find(item.Holds);
        // A cell whose held id matches no node of the figure gets the value 0.
        figure.Cells.push_back({.Holds = item.Holds,
                                .Value = at >= 0 ? figure.Nodes[static_cast<std::size_t>(at)].Value : 0,
                                .Marked = item.IsRecord && item.Record.Marked});
    }
    const auto count = static_cast<long>(figure.Cells.size());
    figure.Heading = std::to_string(count);
    if (step.Work) figure.Heading.append(" ").append(step.Work->Items.Counted(count));
}

std::string WithValues(std::string_view sentence, const ComparedFigure& figure) {
    const ById nodes(figure.Nodes, [](const FigureNode& node) { return node.Id; });
    std::string said;
    std::size_t at = 0;
    while (at < sentence.size()) {
        const std::size_t hash = sentence.find('#', at);
        // Takes in the hash and the digits after it, or the rest of the sentence when there is no
        // further hash. In "Uzel #13." the hash is at 5 and end stops at 8, giving two digits.
        std::size_t end = hash == std::string_view::npos ? sentence.size() : hash + 1;
        while (end < sentence.size() && std::isdigit(static_cast<unsigned char>(sentence[end]))) ++end;
        said.append(sentence.substr(at, end - at));
        at = end;
        if (hash == std::string_view::npos) break;
        const std::size_t digits = end - hash - 1;
        // Text up to here is already copied, so skipping only leaves out the value. A bare hash
        // has no id; 18 digits always fit in 64 bits, so stoull cannot overflow; a following " ("
        // means a bracket is already there, so a second pass adds nothing.
        if (digits == 0 || digits > 18 || sentence.substr(end).starts_with(" (")) continue;
        const std::ptrdiff_t node = nodes.Find(std::stoull(std::string(sentence.substr(hash + 1, digits))));
        // With node 13 holding 59, "#13" becomes "#13 (59)"; an id not in the figure stays as
        // written.
        if (node >= 0) said.append(" (").append(frame::ValueText(figure.Nodes[static_cast<std::size_t>(node)].Value)).append(")");
    }
    return said;
}

}  // namespace trees
