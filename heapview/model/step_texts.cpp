#include "heapview/model/step_texts.h"

#include <algorithm>

#include "heapview/model/czech.h"
#include "heapview/model/narration.h"
#include "heapview/model/record_texts.h"
#include "heapview/model/replay_reader.h"

namespace heapview {
namespace {

std::string Counts(int inUse, int peak) { return std::to_string(inUse) + ", nejvíc dosud: " + std::to_string(peak); }

// The record as the step that freed it left it; nullptr where that step was
// left out of a long recording and the record was in none kept.
const StoredRecord* FreedAs(const Replay& replay, RecordId id) {
    const RecordIndex index = replay.IndexOf(id);
    if (index == kNilIndex) return nullptr;
    const int step = replay.FreedStep(index);
    if (step > 0)
        for (const StoredRecord& change : replay.ChangesAt(static_cast<std::size_t>(step) - 1))
            if (change.Index == index && change.State == RecordState::Freed) return &change;
    for (const StoredRecord& stored : replay.Initial)
        if (stored.Index == index) return &stored;
    return nullptr;
}

const frame::Noun& NodeNoun(const Replay& replay) {
    static const frame::Noun none{};
    for (const RecordType& type : replay.Types)
        if (type.Role == RecordRole::Node) return type.Noun;
    return none;
}

// The start and the end of a replay say what kind of recording it is.
std::string EdgeText(const Replay& replay, ReplayStep::Kind what) {
    if (what == ReplayStep::Kind::Start)
        return replay.Destroys ? "Před zrušením. Čísla u " + std::string(NodeNoun(replay).Many) +
                                     " říkají, v jakém pořadí se uvolní."
                               : "Před operací.";
    if (!replay.StepByStep) return "Po operaci. Nad tolika záznamy se kroky nezaznamenávají.";
    if (replay.Truncated) return "Po operaci. Kroky mezi nimi se nevešly do záznamu.";
    return "Po operaci.";
}

// Which end of the work memory a list starts at: "od vrcholu".
std::string_view ListedFrom(frame::WorkOrder order) {
    switch (order) {
        case frame::WorkOrder::TopFirst: return "od vrcholu";
        case frame::WorkOrder::FrontFirst: return "od čela";
        case frame::WorkOrder::OpenCalls: return "od nejvnějšího";
    }
    return {};
}

// Where the picture draws the head of the work memory: "vrchol nahoře",
// "čelo vlevo".
std::string HeadDrawn(const frame::WorkMemory& work) {
    std::string_view head;
    switch (work.Order) {
        case frame::WorkOrder::TopFirst: head = "vrchol"; break;
        case frame::WorkOrder::FrontFirst: head = "čelo"; break;
        case frame::WorkOrder::OpenCalls: head = "nejhlubší"; break;
    }
    return std::string(head) + (work.Shape == frame::WorkShape::Row ? " vlevo" : " nahoře");
}

const HeapRecord* Find(const HeapSnapshot& shown, RecordId id) {
    for (const HeapRecord& record : shown.Records)
        if (record.Id == id) return &record;
    return nullptr;
}

}  // namespace

std::string Narration(const Replay& replay, const StepView& view, const ReplayReader& reader) {
    const std::size_t i = view.Index;
    if (i >= replay.Size()) return {};
    const ReplayStep& step = replay.Steps[i];
    if (step.What != ReplayStep::Kind::StepMark) return EdgeText(replay, step.What);
    std::string text = Narrate(replay.MarkAt(i)->Narration, view.Shown.Pointers, step.MarkValues());
    const StepPointers before = replay.PointersAt(i - 1);
    for (const HeapPointer pointer : replay.PointersAt(i)) {
        const int freed = reader.FreedStep(pointer.Target);
        if (freed == 0 || freed > static_cast<int>(i) + 1) continue;
        const bool already = freed <= static_cast<int>(i) &&
                             std::any_of(before.begin(), before.end(), [&](const HeapPointer p) {
                                 return p.Name == pointer.Name && p.Target == pointer.Target;
                             });
        if (already) continue;
        const std::uint32_t index = reader.IndexOf(pointer.Target);
        const frame::Noun& noun = replay.Types[replay.IdTypes[index]].Noun;
        text += " " + std::string(pointer.Name) + " ukazuje na " + czech::AdjectiveAccusative("uvolněn", noun.Gender) +
                " " + std::string(noun.Accusative) + " " + IdText(pointer.Target) + ".";
    }
    return text;
}

std::vector<std::string_view> UnwatchedNames(ReplayReader& reader, std::size_t i) {
    std::vector<std::string_view> unknown;
    const Replay& replay = reader.Read();
    if (const frame::StepMark* mark = i < replay.Size() ? replay.MarkAt(i) : nullptr) {
        const std::vector<HeapPointer> pointers = reader.PointersShown(i);
        Narrate(mark->Narration, pointers, {}, &unknown);
        Narrate(mark->Why, pointers, {}, &unknown);
    }
    return unknown;
}

std::string ValuesText(std::span<const NamedValue> values) {
    std::string text;
    for (const NamedValue& value : values) {
        if (!text.empty()) text += "   ";
        text += std::string(value.Name) + " = " + (value.Unset ? std::string("?") : std::to_string(value.Value));
    }
    return text;
}

std::string StepCounter(const Replay& replay, std::size_t i) {
    return "Krok " + std::to_string(std::min(i + 1, replay.Size())) + " z " + std::to_string(replay.Size());
}

constexpr char kNoBreak[] = "\u00A0";  // a space no line breaks at

std::string WindowPointersLine(const HeapSnapshot& shown, const Replay* replay, std::size_t i) {
    std::string pointers;
    for (const HeapPointer& pointer : shown.Pointers) {
        if (pointer.Local) continue;
        if (!pointers.empty()) pointers += "   ";
        // Each pointer with its target on one line, however the line wraps.
        pointers += std::string(pointer.Name) + kNoBreak + "=" + kNoBreak + IdText(pointer.Target);
        if (const HeapRecord* record = Find(shown, pointer.Target); record && !IsAlive(*record))
            pointers += std::string(kNoBreak) + "(uvolněný)";
    }
    if (pointers.empty()) return {};
    if (!replay) return "Ukazatele okna: " + pointers;
    return "Ukazatele okna v kroku " + std::to_string(std::min(i + 1, replay->Size())) + " z " +
           std::to_string(replay->Size()) + ": " + pointers;
}

std::string WorkCaption(const HeapSnapshot& snapshot) {
    if (!snapshot.Work) return {};
    return std::string(snapshot.Work->Caption) + " (" + HeadDrawn(*snapshot.Work) + "): " +
           Counts(snapshot.WorkInUse, snapshot.WorkPeak);
}

std::string WorkText(const Replay& replay, std::size_t i) {
    if (!replay.Work) return {};
    return std::string(replay.Work->Counted) + ": " + Counts(replay.WorkInUse(i), replay.WorkPeak(i));
}

std::string WorkListText(const HeapSnapshot& shown) {
    const frame::WorkMemory* work = shown.Work;
    if (!work) return {};
    if (shown.WorkItems.empty()) return std::string(work->Empty);
    std::string text = std::string(work->Caption) + " " + std::string(ListedFrom(work->Order)) + ": ";
    const RecordType* node = shown.NodeType();
    const std::string nodeNoun = node ? std::string(node->Noun.One) : std::string();
    const auto held = [&](RecordId id) { return RecordText(Find(shown, id), id); };
    if (work->Order == frame::WorkOrder::OpenCalls) {
        // Outermost first, as the calls were made.
        for (auto item = shown.WorkItems.rbegin(); item != shown.WorkItems.rend(); ++item) {
            if (item != shown.WorkItems.rbegin()) text += ", ";
            text += std::string(work->CallLabel) + "(" + held(item->Holds) + ")";
        }
        return text;
    }
    for (std::size_t k = 0; k < shown.WorkItems.size(); ++k) {
        if (k > 0) text += ", ";
        const WorkItem& item = shown.WorkItems[k];
        text += IdText(item.Record.Id);
        if (item.Record.State == RecordState::Empty)
            text += " (ještě " + czech::Adjective("prázdn", work->Items.Gender) + ")";
        else
            text += " → " + nodeNoun + " " + held(item.Holds);
    }
    return text;
}

std::string FreeOrderText(const Replay& replay, std::size_t most) {
    if (replay.Size() == 0) return {};
    const std::size_t last = replay.Size() - 1;
    const frame::Noun& noun = NodeNoun(replay);
    std::string text = "Uvolněno " + std::string(noun.Many) + ": " + std::to_string(replay.FreeOrder.size());
    if (!replay.FreeOrder.empty()) text += ", v pořadí ";
    const std::size_t shown = std::min(most, replay.FreeOrder.size());
    for (std::size_t k = 0; k < shown; ++k) {
        if (k > 0) text += ", ";
        const StoredRecord* freed = FreedAs(replay, replay.FreeOrder[k]);
        const std::optional<HeapRecord> record =
            freed ? std::optional<HeapRecord>(replay.Expand(*freed)) : std::nullopt;
        text += RecordText(record ? &*record : nullptr, replay.FreeOrder[k]);
    }
    if (const std::size_t more = replay.FreeOrder.size() - shown; more > 0)
        text += std::string(more >= 5 ? " a dalších " : " a další ") + std::to_string(more) + " " +
                std::string(noun.Counted(static_cast<long>(more)));
    text += ".";
    if (replay.Work) text += " " + std::string(replay.Work->Peak) + ": " + std::to_string(replay.WorkPeak(last)) + ".";
    return text;
}

}  // namespace heapview
