/*
 * Builds the wording for ids, records, pointers and log entries, each time as a new string made
 * from the arguments alone, with no state kept. Ids go through IdText, so nil and dangling targets
 * read alike in a record's fields, the pointer line and the log. LogLine puts number, action, type
 * and id in front of what LogDetail returns.
 */
#include "heapview/model/record_texts.h"

#include "frame/value_text.h"

namespace heapview {

std::string IdText(RecordId id) {
    if (id == kNilId) return std::string(frame::NilText);
    // Without this test the sentinel would print as an ordinary number after the #.
    if (id == kDanglingId) return "uvolněný";
    return "#" + std::to_string(id);
}

std::string RecordText(const HeapRecord* record, RecordId id) {
    // A value not set yet is left out, since the field holds only its initial content: such a
    // record reads "#3", not "#3 (0)".
    if (!record || !record->HasValue || record->ValueUnknown) return IdText(id);
    return IdText(id) + " (" + frame::ValueText(record->Value) + ")";
}

std::string FieldsText(const HeapRecord& record) {
    if (record.HasValue) return "hodnota " + frame::ValueText(record.Value);
    std::string text;
    for (const HeapLink& link : record.Links) {
        if (!text.empty()) text += ", ";
        text += std::string(link.Name) + " " + IdText(link.Target);
    }
    return text;
}

std::string PointerNames(const HeapSnapshot& snapshot, RecordId id) {
    std::string names;
    // Nil pointers all hold kNilId, so without this they would be listed as if they shared a
    // record.
    if (id == kNilId) return names;
    for (const HeapPointer& pointer : snapshot.Pointers)
        if (pointer.Target == id) {
            if (!names.empty()) names += ", ";
            names += pointer.Name;
        }
    return names;
}

std::string PointerSummary(const HeapSnapshot& snapshot) {
    std::string summary;
    for (const HeapPointer& pointer : snapshot.Pointers) {
        // Only a nil local is skipped; a dangling one stays, as its id is not kNilId.
        if (pointer.Local && pointer.Target == kNilId) continue;
        if (!summary.empty()) summary += "   ";
        summary += std::string(pointer.Name) + " = " + IdText(pointer.Target);
    }
    return summary;
}

std::string CountsLine(const HeapCounts& counts) {
    return "Alokováno: " + std::to_string(counts.Allocated) + "   Uvolněno: " + std::to_string(counts.Freed) +
           "   Živé: " + std::to_string(counts.Live);
}

std::string LogDetail(const HeapLogEntry& entry) {
    switch (entry.Kind) {
        case LogKind::Allocated: return {};
        case LogKind::Freed: {
            // The recorder sets Read only when it knows the record's type and has its fields;
            // otherwise there is nothing to show.
            if (!entry.Read) return {};
            if (entry.HasValue) return "hodnota " + frame::ValueText(entry.Value);
            std::string text;
            for (std::size_t l = 0; l < entry.LinkCount; ++l) {
                if (!text.empty()) text += ", ";
                text += std::string(entry.Links[l].Name) + " " + IdText(entry.Links[l].Target);
            }
            return text;
        }
        case LogKind::Written:
            if (!entry.Field.empty())
                return std::string(entry.Field) + " " + IdText(entry.LinkBefore) + " → " + IdText(entry.LinkNow);
            if (entry.Filled) return "hodnota " + frame::ValueText(entry.Value);
            return "hodnota " + frame::ValueText(entry.Before) + " → " + frame::ValueText(entry.Value);
    }
    return {};
}

std::string LogLine(const HeapLogEntry& entry) {
    std::string line = std::to_string(entry.Number) + ". ";
    switch (entry.Kind) {
        case LogKind::Allocated: line += "alokace "; break;
        case LogKind::Freed: line += "uvolnění "; break;
        case LogKind::Written: line += "zápis "; break;
    }
    line += std::string(entry.Type) + " " + IdText(entry.Id);
    // An empty detail adds no separator, so the line then ends at the id.
    if (const std::string detail = LogDetail(entry); !detail.empty())
        line += (entry.Kind == LogKind::Written ? ": " : ", ") + detail;
    return line;
}

std::string GapText(std::size_t skipped) { return "vynecháno " + std::to_string(skipped); }

}  // namespace heapview
