// A heap snapshot written as short lines, one per record, with record ids
// counted from a base serial, so that tests read like the drawing:
// "2:20 Next=1 [Head]" is the second record allocated after the base, holding
// 20, whose Next is the first, and at which Head points.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "heapview/model/snapshot.h"

namespace testing_support {

inline std::string RelativeId(heapview::RecordId id, std::uint64_t base) {
    return id == heapview::kNilId ? "nil" : std::to_string(id - base);
}

// The text with every record id ("#12") counted from the base serial ("#2").
inline std::string RelativeIds(const std::string& text, std::uint64_t base) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] != '#' || i + 1 >= text.size() || text[i + 1] < '0' || text[i + 1] > '9') {
            out += text[i++];
            continue;
        }
        std::size_t end = i + 1;
        while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
        out += "#" + RelativeId(std::stoull(text.substr(i + 1, end - i - 1)), base);
        i = end;
    }
    return out;
}

inline std::vector<std::string> SnapshotLines(const heapview::HeapSnapshot& snapshot, std::uint64_t base) {
    std::vector<std::string> lines;
    for (const heapview::HeapRecord& record : snapshot.Records) {
        std::string line = RelativeId(record.Id, base) + ":" + std::to_string(record.Value);
        for (std::size_t i = 0; i < record.Links.size(); ++i)
            line += " " + std::string(record.Links[i].Name) + "=" + RelativeId(record.Links[i].Target, base);
        if (snapshot.Arranged == heapview::Arrangement::Tree) line += " L" + std::to_string(record.Level);
        std::string names;
        for (const heapview::HeapPointer& pointer : snapshot.Pointers)
            if (pointer.Target == record.Id) names += (names.empty() ? "" : ",") + std::string(pointer.Name);
        if (!names.empty()) line += " [" + names + "]";
        lines.push_back(line);
    }
    return lines;
}

}  // namespace testing_support
