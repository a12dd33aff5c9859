// A chain of records of the tests' own, drawn as a row, with operations
// that mark their steps: the small structure the model's tests record, and
// how they read what the model kept.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "frame/nouns.h"
#include "frame/record_heap.h"
#include "frame/step_trace.h"
#include "frame/watch.h"
#include "heapview/model/model.h"
#include "heapview/model/record_texts.h"
#include "heapview/model/replay_reader.h"
#include "heapview/model/step_texts.h"

namespace chain_test {

using heapview::HeapModel;
using heapview::HeapSnapshot;
using heapview::Replay;
using heapview::ReplayStep;
using Lines = std::vector<std::string>;

struct TItem {
    static constexpr std::string_view TypeName = "TItem";
    std::int32_t Value;
    TItem* Next;
};
inline void ReadFields(const TItem& item, heapview::RecordFields& out) { out.Value(item.Value).Link("Next", item.Next); }

struct TNoReader {
    static constexpr std::string_view TypeName = "TNoReader";
    std::int32_t Value;
};

inline Lines LogLines(const HeapModel& model) {
    Lines lines;
    for (const heapview::HeapLogEntry& entry : model.Log()) lines.push_back(heapview::LogLine(entry));
    return lines;
}

inline std::string FreeOrderText(const std::shared_ptr<const Replay>& destroy) {
    return heapview::FreeOrderText(*destroy);
}

inline std::string Id(const TItem* item) { return "#" + std::to_string(frame::IdOf(item)); }

// A chain of TItem records drawn as a row, with operations that report steps.
inline constexpr std::string_view kPushLines[] = {"N := nový TItem", "N.Next := First", "First := N"};
inline constexpr std::string_view kPushSets[] = {"N.Value", "N.Next", ""};
inline constexpr frame::OperationCode kPush{"Push(v)", kPushLines, false, {}, kPushSets};
inline constexpr frame::StepMark PushNew{&kPush, 1, "Nový {N} s hodnotou {0}."};
inline constexpr frame::StepMark PushLink{&kPush, 2, "{N} ukazuje na {First}."};
inline constexpr frame::StepMark PushFirst{&kPush, 3, "First je {First}."};
inline constexpr std::string_view kFreeLines[] = {"dokud First ≠ nil:  uvolni"};
inline constexpr frame::OperationCode kFreeAll{"FreeAll", kFreeLines, true};
inline constexpr frame::StepMark FreeOne{&kFreeAll, 1, "Uvolňuji {First}."};

struct Chain {
    TItem* First = nullptr;

    void Describe(HeapSnapshot& out) const {
        out.DeclareNodes<TItem>(frame::nouns::Node);
        for (const TItem* item = First; item; item = item->Next) out.Add(item);
        out.Point("First", &First, {.Cursor = true, .Entry = true});
    }
    void Push(std::int32_t v) {
        TItem* N = frame::NewRecord<TItem>();
        const frame::Watch watch{{"First", &First}, {"N", &N}};
        N->Value = v;
        frame::MarkStep(PushNew, {v});
        N->Next = First;
        frame::MarkStep(PushLink);
        First = N;
        frame::MarkStep(PushFirst);
    }
    // A step mark of its own, with First watched.
    void Mark(const frame::StepMark& point) {
        const frame::Watch watch{{"First", &First}};
        frame::MarkStep(point);
    }
    void FreeAll() {
        const frame::Watch watch{{"First", &First}};
        while (First) {
            TItem* next = First->Next;
            frame::FreeRecord(First);
            frame::MarkStep(FreeOne);
            First = next;
        }
    }
    ~Chain() {
        while (First) {
            TItem* next = First->Next;
            frame::FreeRecord(First);
            First = next;
        }
    }
};

inline std::vector<ReplayStep::Kind> Kinds(const Replay& replay) {
    std::vector<ReplayStep::Kind> kinds;
    for (const ReplayStep& step : replay.Steps) kinds.push_back(step.What);
    return kinds;
}

// The values of the structure's records as step i shows them, ghosts in brackets.
inline Lines Drawn(const std::shared_ptr<const Replay>& replay, std::size_t i) {
    Lines drawn;
    for (const heapview::HeapRecord& record : heapview::ViewOf(replay, i).Shown.Records) {
        const std::string value = std::to_string(record.Value);
        drawn.push_back(record.State == heapview::RecordState::Freed ? "(" + value + ")" : value);
    }
    return drawn;
}

}  // namespace chain_test
