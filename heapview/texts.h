// What the heap view's model says, in Czech: records and pointers, the
// counters, the log's lines, and each step of a replay. The rooms that keep
// the data write no sentence of their own; the window adds only its labels.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "heapview/event_log.h"
#include "heapview/heap_counts.h"
#include "heapview/questions.h"
#include "heapview/record.h"
#include "heapview/replay.h"
#include "heapview/snapshot.h"

namespace heapview {

// "#12", "nil" for kNilId, and "uvolněný" for a dangling pointer.
std::string IdText(RecordId id);

// How the log writes a record's fields: "hodnota 42", or its links
// ("Node #3, Next nil") when it has no value.
std::string FieldsText(const HeapRecord& record);

// The names of the pointers that point at a record, joined by ", ".
std::string PointerNames(const HeapSnapshot& snapshot, RecordId id);

// The window's pointers, nil ones included, then the operation's locals that
// are not nil: "Head = #3   Current = #5".
std::string PointerSummary(const HeapSnapshot& snapshot);

// "Alokováno: 12   Uvolněno: 3   Živé: 9".
std::string CountsLine(const HeapCounts& counts);

// The record's fields as the log writes them ("hodnota 42"); for a write,
// the value before and after ("hodnota 81 → 27"); empty when unread.
std::string LogDetail(const HeapLogEntry& entry);
// "12. alokace TDListNode #5, hodnota 42", "13. zápis TSListNode #32: hodnota 81 → 27".
std::string LogLine(const HeapLogEntry& entry);

// "vynecháno 9983": a run of records a long row leaves out.
std::string GapText(std::size_t skipped);

// The title over the work cells or open calls beside the structure, with the
// counts: "Zásobník buněk (vrchol nahoře): 2, nejvíc dosud: 3".
std::string WorkCaption(const HeapSnapshot& snapshot);

// Fills a step's narration: {Name} becomes the record the pointer of that
// name points at ("#5", "nil"), and {0}, {1} ... the step's values. A name no
// pointer supplies is written as "‹Name?›" and added to `unknown`, if given.
std::string Narrate(std::string_view narration, std::span<const HeapPointer> pointers,
                    std::span<const std::int32_t> values, std::vector<std::string_view>* unknown = nullptr);

// What step i says: "Porovnávám 42 s 57: jdu doleva na #3.", "Alokuji
// TBSTNode #9", "Uvolňuji uzel 21 (#2)", "#32: hodnota 81 → 27".
std::string Narration(const Replay& replay, std::size_t i);
// The names step i's narration gives that no pointer of the step supplies:
// a fault of the operation's code, which watches too little.
std::vector<std::string_view> UnwatchedNames(const Replay& replay, std::size_t i);

// "v = 45   w = 3": the operation's own values at a step.
std::string ValuesText(std::span<const NamedValue> values);
// "Krok 3 z 12".
std::string StepCounter(const Replay& replay, std::size_t i);
// "Buněk TWorkCell: 2, nejvíc dosud: 3", "Otevřených volání: 3, nejvíc
// dosud: 4", or empty when the operation works with no memory of its own.
std::string WorkText(const Replay& replay, std::size_t i);
// What the work memory holds at step i, head first, for screen readers:
// "Zásobník buněk od vrcholu: #12 → uzel #3 (50), #9 → uzel #4 (70)".
std::string WorkListText(const Replay& replay, std::size_t i);
// "Uvolněno uzlů: 5, v pořadí #4 (20), #5 (40), ... Nejvíc buněk TWorkCell
// naráz: 2." The whole order, however long.
std::string FreeOrderText(const Replay& replay);

// A question as its step's narration line asks it: "Který uzel se uvolní
// teď?", "Kam se posune Current?", "Do kterého záznamu se zapíše 27?", "Kam
// bude ukazovat N.Next?".
std::string QuestionText(const Replay& replay, const Question& question);
// One sentence why the answer is what it is.
std::string WhyText(const Replay& replay, const Question& question);
// A record that can be chosen, as a screen reader names it: "#3, 70"; the
// empty place: "nil".
std::string ChoiceName(const Replay& replay, const Question& question, RecordId choice);
// What answering said: "Správně.", "Ne, správně je #3, 70. <why>".
std::string VerdictText(const Replay& replay, const Question& question, Exercise::Verdict verdict);
// "Napoprvé správně: 7 z 9".
std::string ScoreText(const Exercise& exercise);
// At the end of an exercise: "Hotovo: napoprvé správně 7 z 9 otázek."
std::string SummaryText(const Exercise& exercise);

}  // namespace heapview
