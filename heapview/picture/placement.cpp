#include "heapview/picture/placement.h"

#include <algorithm>
#include <string_view>

namespace heapview::layout {
namespace {

// Records the walk from the entry pointer reaches: back to the first record,
// then forward from it along every link that does not lead back. A run the
// entry still holds that the forward walk does not reach stays too, while its
// links are rewired one at a time, unless it leads back into the reached
// ones: then the links go round it.
std::vector<char> Reached(const HeapSnapshot& snapshot, const Index& index, const RecordType& node,
                          const HeapPointer& entry) {
    const std::size_t n = snapshot.Records.size();
    std::vector<char> reached(n, 0);
    const std::optional<std::size_t> start = Find(index, entry.Target);
    if (!start) return reached;
    const std::string_view backward = node.FirstOf(LinkRole::Back);
    const std::vector<std::string_view> forward = node.LinksOf(LinkRole::Along);
    std::vector<std::size_t> back;
    std::vector<char> onBack(n, 0);
    for (std::size_t i = *start;;) {
        back.push_back(i);
        onBack[i] = 1;
        if (backward.empty()) break;
        const std::optional<std::size_t> before = Find(index, LinkTarget(snapshot.Records[i], backward));
        if (!before || onBack[*before]) break;
        i = *before;
    }
    std::vector<std::size_t> pending{back.back()};
    reached[back.back()] = 1;
    while (!pending.empty()) {
        const std::size_t i = pending.back();
        pending.pop_back();
        for (std::string_view link : forward) {
            const std::optional<std::size_t> next = Find(index, LinkTarget(snapshot.Records[i], link));
            if (next && !reached[*next]) {
                reached[*next] = 1;
                pending.push_back(*next);
            }
        }
    }
    const std::string_view along = forward.front();
    std::vector<char> onRun(n, 0);
    for (const std::size_t from : back) {
        if (reached[from]) continue;
        std::vector<std::size_t> run;
        std::optional<std::size_t> i = from;
        while (i && !reached[*i] && !onRun[*i]) {
            run.push_back(*i);
            onRun[*i] = 1;
            i = Find(index, LinkTarget(snapshot.Records[*i], along));
        }
        const bool rejoins = i && reached[*i] && !onRun[*i];
        for (const std::size_t r : run) {
            onRun[r] = 0;
            if (!rejoins) reached[r] = 1;
        }
    }
    return reached;
}

}  // namespace

Index::Index(const std::vector<HeapRecord>& records) {
    const std::size_t n = records.size();
    if (n == 0) return;
    RecordId low = kDanglingId, high = kNilId;
    for (const HeapRecord& record : records) {
        low = std::min(low, record.Id);
        high = std::max(high, record.Id);
    }
    // Neither nil nor a dangling pointer is ever a record's id: the table
    // would find them.
    const bool dense = low != kNilId && high != kDanglingId && high - low < 4 * n + 1024 && n < kAbsent;
    if (!dense) {
        spread_.reserve(n);
        for (std::size_t i = 0; i < n; ++i) spread_.emplace(records[i].Id, i);
        return;
    }
    low_ = low;
    table_.assign(static_cast<std::size_t>(high - low) + 1, kAbsent);
    for (std::size_t i = n; i-- > 0;) table_[records[i].Id - low] = static_cast<std::uint32_t>(i);
}

std::vector<BoxPlace> Places(const HeapSnapshot& snapshot, const Index& index, const HeapScene& scene) {
    const std::size_t n = snapshot.Records.size();
    std::vector<BoxPlace> places(n, BoxPlace::InPlace);
    const RecordType* node = snapshot.NodeType();
    const HeapPointer* entry = nullptr;
    for (const HeapPointer& pointer : snapshot.Pointers)
        if (pointer.Entry && !pointer.Local) entry = &pointer;
    // Nothing says how the structure is walked: the records stand as given.
    if (!node || !entry || node->FirstOf(LinkRole::Along).empty()) return places;
    const std::vector<char> reached = Reached(snapshot, index, *node, *entry);
    RecordId newest = kNilId;
    for (const HeapRecord& record : snapshot.Records)
        if (std::find(scene.Before.begin(), scene.Before.end(), record.Id) == scene.Before.end())
            newest = std::max(newest, record.Id);
    for (std::size_t i = 0; i < n; ++i) {
        const HeapRecord& record = snapshot.Records[i];
        // A destroy frees in place and relinks nothing.
        if (reached[i] || record.Number > 0) continue;
        const bool added = scene.FirstAllocated != kNilId ? record.Id >= scene.FirstAllocated : record.Id == newest;
        places[i] = IsAlive(record) && added ? BoxPlace::Apart : BoxPlace::Out;
    }
    return places;
}

}  // namespace heapview::layout
