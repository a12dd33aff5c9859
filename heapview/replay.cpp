#include "heapview/replay.h"

#include <algorithm>
#include <unordered_set>

#include "frame/value_text.h"

namespace heapview {
namespace {

bool Alive(const HeapRecord& record) { return record.State != RecordState::Freed; }

RecordId NextOf(const HeapRecord& record) { return LinkTarget(record, "Next"); }

// "#3 (50)": a record by its id and, when known, its value.
std::string RecordText(const std::unordered_map<RecordId, HeapRecord>& records, RecordId id) {
    const auto found = records.find(id);
    if (found == records.end() || !found->second.HasValue) return IdText(id);
    return IdText(id) + " (" + frame::ValueText(found->second.Value) + ")";
}

// "uzel 21 (#2)" for a record of the structure, "buňku #12" for a helper.
std::string RecordWords(const HeapRecord& record, bool helper) {
    if (helper) return "buňku " + IdText(record.Id);
    if (record.HasValue) return "uzel " + frame::ValueText(record.Value) + " (" + IdText(record.Id) + ")";
    return "záznam " + IdText(record.Id);
}

}  // namespace

void Replay::Finish() {
    memoryUse_.assign(Frames.size(), 0);
    memoryPeak_.assign(Frames.size(), 0);
    int live = 0;
    int calls = 0;
    int peak = 0;
    std::unordered_set<RecordId> helpers;
    // Records of one type follow each other: ask about a type once per run.
    std::string_view lastType;
    bool lastHelper = false;
    const auto isHelper = [&](std::string_view type) {
        if (type.data() != lastType.data() || type.size() != lastType.size()) {
            lastType = type;
            lastHelper = IsHelper(type);
        }
        return lastHelper;
    };
    for (const HeapRecord& record : Initial)
        if (isHelper(record.Type) && Alive(record)) helpers.insert(record.Id);
    for (std::size_t i = 0; i < Frames.size(); ++i) {
        for (const HeapRecord& record : Changed(i)) {
            if (!isHelper(record.Type)) continue;
            if (helperType_.empty()) helperType_ = record.Type;
            if (Alive(record))
                helpers.insert(record.Id);
            else
                helpers.erase(record.Id);
        }
        if (Frames[i].Call == frame::CallEdge::Enter) ++calls;
        if (Frames[i].Call == frame::CallEdge::Leave) --calls;
        live = Memory == frame::WorkMemory::CallStack ? calls : static_cast<int>(helpers.size());
        peak = std::max(peak, live);
        memoryUse_[i] = live;
        memoryPeak_[i] = peak;
    }
    cached_ = false;
}

bool Replay::IsHelper(std::string_view type) const {
    for (const HeapReader& reader : Readers)
        if (reader.Type == type) return reader.Helper;
    return false;
}

const Replay::State& Replay::StateAt(std::size_t i) const {
    i = std::min(i, Frames.empty() ? 0 : Frames.size() - 1);
    if (!cached_ || cache_.Index > i) {
        cache_ = State{};
        for (const HeapRecord& record : Initial) cache_.Records[record.Id] = record;
        cached_ = true;
        if (Frames.empty()) return cache_;
        cache_.Index = 0;
        for (const HeapRecord& record : Changed(0)) cache_.Records[record.Id] = record;
    }
    while (cache_.Index < i) {
        const ReplayFrame& frame = Frames[++cache_.Index];
        for (const HeapRecord& record : Changed(cache_.Index)) cache_.Records[record.Id] = record;
        if (frame.Call == frame::CallEdge::Enter) cache_.Calls.push_back(frame.CallNode);
        if (frame.Call == frame::CallEdge::Leave) {
            const auto open = std::find(cache_.Calls.rbegin(), cache_.Calls.rend(), frame.CallNode);
            if (open != cache_.Calls.rend()) cache_.Calls.erase(std::next(open).base());
        }
    }
    return cache_;
}

HeapSnapshot Replay::At(std::size_t i) const {
    HeapSnapshot out;
    out.Shape = Shape;
    out.Readers = Readers;
    out.Memory = Memory;
    if (Frames.empty()) return out;
    i = std::min(i, Frames.size() - 1);
    const State& state = StateAt(i);
    const ReplayFrame& frame = Frames[i];

    std::unordered_map<RecordId, int> numbers;
    if (Destroys)
        for (std::size_t k = 0; k < FreeOrder.size(); ++k) numbers.emplace(FreeOrder[k], static_cast<int>(k) + 1);
    for (std::size_t k = 0; k < Order.size(); ++k) {
        const RecordId id = Order[k];
        const auto found = state.Records.find(id);
        if (found == state.Records.end()) continue;  // not allocated yet
        HeapRecord record = found->second;
        if (k < Levels.size()) record.Level = Levels[k];
        if (const auto number = numbers.find(id); number != numbers.end()) record.Number = number->second;
        record.Marked = id == frame.Marked;
        out.Records.push_back(record);
    }

    // Helper records from the head of each chain: a cell no other cell's Next
    // points at.
    std::vector<const HeapRecord*> helpers;
    std::unordered_set<RecordId> pointedAt;
    for (const auto& [id, record] : state.Records)
        if (IsHelper(record.Type) && Alive(record)) {
            helpers.push_back(&record);
            pointedAt.insert(NextOf(record));
        }
    std::sort(helpers.begin(), helpers.end(), [](const HeapRecord* a, const HeapRecord* b) { return a->Id < b->Id; });
    std::unordered_set<RecordId> placed;
    auto place = [&](const HeapRecord* from) {
        for (const HeapRecord* record = from; record && placed.insert(record->Id).second;) {
            HeapRecord shown = *record;
            shown.Marked = shown.Id == frame.Marked;
            out.Helpers.push_back(shown);
            const auto next = state.Records.find(NextOf(*record));
            record = next != state.Records.end() && IsHelper(next->second.Type) && Alive(next->second) ? &next->second
                                                                                                       : nullptr;
        }
    };
    for (const HeapRecord* record : helpers)
        if (!pointedAt.count(record->Id)) place(record);
    for (const HeapRecord* record : helpers) place(record);

    out.Calls = state.Calls;
    const std::span<const HeapPointer> pointers = Pointers(i);
    out.Pointers.assign(pointers.begin(), pointers.end());
    std::unordered_set<RecordId> held(state.Calls.begin(), state.Calls.end());
    for (const HeapRecord& cell : out.Helpers)
        if (cell.State != RecordState::New) held.insert(LinkTarget(cell, "Node"));
    for (HeapRecord& record : out.Records) record.Held = record.State == RecordState::Live && held.count(record.Id);
    if (Memory != frame::WorkMemory::None)
        out.MemoryCounts = std::to_string(MemoryUse(i)) + ", nejvíc dosud: " + std::to_string(MemoryPeak(i));
    return out;
}

std::string Replay::Narration(std::size_t i) const {
    if (i >= Frames.size()) return {};
    const ReplayFrame& frame = Frames[i];
    const std::span<const HeapRecord> changed = Changed(i);
    const HeapRecord* record = changed.empty() ? nullptr : &changed.front();
    switch (frame.What) {
        case ReplayFrame::Kind::Step:
            return Narrate(frame.Text, Pointers(i), {frame.Values.data(), frame.ValueCount});
        case ReplayFrame::Kind::Allocated:
            return "Alokuji " + std::string(record ? record->Type : "") + " " + IdText(frame.Marked);
        case ReplayFrame::Kind::Freed:
            return "Uvolňuji " + (record ? RecordWords(*record, IsHelper(record->Type)) : IdText(frame.Marked));
        case ReplayFrame::Kind::Written:
            return IdText(frame.Marked) + ": hodnota " + frame::ValueText(frame.Values[0]) + " → " +
                   frame::ValueText(frame.Values[1]);
        case ReplayFrame::Kind::Start:
        case ReplayFrame::Kind::End:
            break;
    }
    return std::string(frame.Text);
}

std::string Replay::StepText(std::size_t i) const {
    return "Krok " + std::to_string(std::min(i + 1, Frames.size())) + " z " + std::to_string(Frames.size());
}

std::string Replay::MemoryText(std::size_t i) const {
    const std::string counts = std::to_string(MemoryUse(i)) + ", nejvíc dosud: " + std::to_string(MemoryPeak(i));
    switch (Memory) {
        case frame::WorkMemory::CellStack:
        case frame::WorkMemory::CellQueue:
            return "Buněk " + std::string(helperType_.empty() ? "TWorkCell" : helperType_) + ": " + counts;
        case frame::WorkMemory::CallStack:
            return "Otevřených volání: " + counts;
        case frame::WorkMemory::None:
            break;
    }
    return {};
}

std::string Replay::HelpersText(std::size_t i) const {
    if (Frames.empty() || Memory == frame::WorkMemory::None) return {};
    const HeapSnapshot shown = At(i);
    const State& state = StateAt(i);
    std::string text;
    if (Memory == frame::WorkMemory::CallStack) {
        text = "Otevřená volání od nejvnějšího: ";
        if (shown.Calls.empty()) return "Žádné otevřené volání.";
        for (std::size_t k = 0; k < shown.Calls.size(); ++k) {
            if (k > 0) text += ", ";
            text += "FreeTree(" + RecordText(state.Records, shown.Calls[k]) + ")";
        }
        return text;
    }
    const bool stack = Memory == frame::WorkMemory::CellStack;
    if (shown.Helpers.empty()) return stack ? "Zásobník buněk je prázdný." : "Fronta buněk je prázdná.";
    text = stack ? "Zásobník buněk od vrcholu: " : "Fronta buněk od čela: ";
    for (std::size_t k = 0; k < shown.Helpers.size(); ++k) {
        if (k > 0) text += ", ";
        const HeapRecord& cell = shown.Helpers[k];
        text += IdText(cell.Id);
        text += cell.State == RecordState::New ? " (ještě prázdná)"
                                               : " → uzel " + RecordText(state.Records, LinkTarget(cell, "Node"));
    }
    return text;
}

std::string Replay::FreeOrderText() const {
    if (Frames.empty()) return {};
    const State& state = StateAt(Frames.size() - 1);
    std::string text = "Uvolněno uzlů: " + std::to_string(FreeOrder.size());
    if (!FreeOrder.empty()) text += ", v pořadí ";
    for (std::size_t k = 0; k < FreeOrder.size(); ++k) {
        if (k > 0) text += ", ";
        text += RecordText(state.Records, FreeOrder[k]);
    }
    text += ".";
    const int peak = MemoryPeak(Frames.size() - 1);
    if (Memory == frame::WorkMemory::CellStack || Memory == frame::WorkMemory::CellQueue)
        text += " Nejvíc buněk " + std::string(helperType_.empty() ? "TWorkCell" : helperType_) +
                " naráz: " + std::to_string(peak) + ".";
    if (Memory == frame::WorkMemory::CallStack) text += " Nejhlubší rekurze: " + std::to_string(peak) + ".";
    return text;
}

std::string Narrate(std::string_view narration, std::span<const HeapPointer> pointers,
                    std::span<const std::int32_t> values) {
    std::string text;
    text.reserve(narration.size() + 16);
    std::size_t from = 0;
    for (std::size_t open = narration.find('{'); open != std::string_view::npos; open = narration.find('{', from)) {
        const std::size_t close = narration.find('}', open);
        if (close == std::string_view::npos) break;
        text.append(narration, from, open - from);
        const std::string_view name = narration.substr(open + 1, close - open - 1);
        from = close + 1;
        if (!name.empty() && std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            std::size_t k = 0;
            for (char c : name) k = std::min<std::size_t>(k * 10 + static_cast<std::size_t>(c - '0'), values.size());
            text += k < values.size() ? frame::ValueText(values[k]) : "?";
            continue;
        }
        RecordId target = kNilId;
        for (const HeapPointer& pointer : pointers)
            if (pointer.Name == name) target = pointer.Target;
        text += IdText(target);
    }
    text.append(narration, from);
    return text;
}

}  // namespace heapview
