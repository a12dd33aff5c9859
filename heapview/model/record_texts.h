// What the heap view says of records, pointers and the heap, in Czech: ids,
// fields, the counters, and the log's lines. The rooms that keep the data
// write no sentence of their own; the window adds only its labels.
#pragma once

#include <cstddef>
#include <string>

#include "heapview/model/event_log.h"
#include "heapview/model/heap_counts.h"
#include "heapview/model/record.h"
#include "heapview/model/snapshot.h"

namespace heapview {

// "#12", "nil" for kNilId, and "uvolněný" for a dangling pointer.
std::string IdText(RecordId id);
// "#3 (50)": a record by its id and, when it has one, its value.
std::string RecordText(const HeapRecord* record, RecordId id);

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

}  // namespace heapview
