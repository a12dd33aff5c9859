// Hand-made snapshots for the tests of where the heap view puts boxes,
// fields, arrows and tags: rows and a tree of records of one made-up type,
// and what the tests read of a laid-out picture.
#pragma once

#include <algorithm>
#include <array>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "frame/nouns.h"
#include "heapview/model/record_texts.h"
#include "heapview/picture/layout.h"
#include "tests/support/picture_check.h"

namespace layout_test {

using heapview::ArrowLook;
using heapview::BoxPlace;
using heapview::FieldShows;
using heapview::HeapArrow;
using heapview::HeapBox;
using heapview::HeapPicture;
using heapview::HeapRect;
using heapview::Arrangement;
using heapview::HeapSnapshot;
using heapview::kDanglingId;
using heapview::kNilId;
using heapview::RecordId;
using testing_support::LabelsClear;

using Links = std::initializer_list<std::pair<std::string_view, RecordId>>;

inline void AddRecord(HeapSnapshot& s, RecordId id, Links links, int level = 0) {
    heapview::HeapRecord& record = s.Records.emplace_back();
    record.Type = "TRec";
    record.Id = id;
    record.Value = static_cast<std::int32_t>(id);
    record.Level = level;
    for (const auto& [name, target] : links) record.Links.push_back({name, target});
    // The value between two links (Prev, value, Next; Left, value, Right),
    // else first, as the structures' readers give it.
    record.ValueAt = static_cast<std::uint8_t>(record.Links.size() / 2);
}

// The node type as a shape declares it: the links it is walked along, and
// the one that leads back.
inline void DeclareNodes(HeapSnapshot& s, std::initializer_list<std::string_view> along, std::string_view back = {}) {
    heapview::RecordType type;
    type.Name = "TRec";
    type.Role = heapview::RecordRole::Node;
    type.Noun = frame::nouns::Node;
    type.HasValue = true;
    if (!back.empty()) type.Links.push_back({back, heapview::LinkRole::Back});
    for (std::string_view name : along) type.Links.push_back({name, heapview::LinkRole::Along});
    s.Types.push_back(type);
}

// A doubly linked row of ids 1..n reached from its cursor, the cursor on `cursor`.
inline HeapSnapshot DoublyLinkedRow(RecordId n, RecordId cursor) {
    HeapSnapshot s;
    DeclareNodes(s, {"Next"}, "Prev");
    for (RecordId id = 1; id <= n; ++id) AddRecord(s, id, {{"Prev", id == 1 ? kNilId : id - 1}, {"Next", id == n ? kNilId : id + 1}});
    s.Pointers.push_back({"Current", cursor, true, false, true});
    return s;
}

// A singly linked row of the ids in order, reached from Head.
inline HeapSnapshot SinglyLinkedRow(std::initializer_list<RecordId> ids) {
    HeapSnapshot s;
    DeclareNodes(s, {"Next"});
    const std::vector<RecordId> order(ids);
    for (std::size_t i = 0; i < order.size(); ++i) AddRecord(s, order[i], {{"Next", i + 1 < order.size() ? order[i + 1] : kNilId}});
    s.Pointers.push_back({"Head", order.empty() ? kNilId : order.front(), false, false, true});
    return s;
}

// The record's id, set where it is linked from.
inline void Link(HeapSnapshot& s, RecordId from, std::string_view name, RecordId to) {
    for (heapview::HeapRecord& record : s.Records)
        if (record.Id == from)
            for (std::size_t l = 0; l < record.Links.size(); ++l)
                if (record.Links[l].Name == name) record.Links[l].Target = to;
}

inline heapview::HeapRecord& RecordOf(HeapSnapshot& s, RecordId id) {
    return *std::find_if(s.Records.begin(), s.Records.end(), [&](const heapview::HeapRecord& r) { return r.Id == id; });
}

inline const HeapBox& BoxOf(const HeapSnapshot& s, const HeapPicture& picture, RecordId id) {
    for (std::size_t i = 0; i < s.Records.size(); ++i)
        if (s.Records[i].Id == id) return *picture.BoxOf(i);
    ADD_FAILURE() << "no record " << id;
    return picture.Boxes.front();
}

// The field of a box by what it shows first, in declaration order.
inline std::vector<FieldShows> FieldsShown(const HeapBox& box) {
    std::vector<FieldShows> shown;
    for (std::size_t f = 0; f < box.Fields.size(); ++f) shown.push_back(box.Fields[f].Shows);
    return shown;
}

// The arrow that starts inside `from` and ends on the edge of `to`, if any.
inline const HeapArrow* ArrowBetween(const HeapPicture& picture, const HeapRect& from, const HeapRect& to) {
    for (const HeapArrow& arrow : picture.Arrows)
        if (from.Contains(arrow.X1, arrow.Y1) && to.Contains(arrow.X2, arrow.Y2) && !from.Contains(arrow.X2, arrow.Y2))
            return &arrow;
    return nullptr;
}

// A scene whose operation allocated the records from `first` on.
inline heapview::HeapScene Allocating(RecordId first) {
    heapview::HeapScene scene;
    scene.FirstAllocated = first;
    return scene;
}

inline heapview::HeapScene Wrapping(std::size_t perLine) {
    heapview::HeapScene scene;
    scene.PerLine = perLine;
    return scene;
}

inline std::vector<RecordId> DrawnIds(const HeapSnapshot& s, const HeapPicture& picture) {
    std::vector<RecordId> ids;
    for (const HeapBox& box : picture.Boxes) ids.push_back(box.Index == heapview::kGapBox ? 0 : s.Records[box.Index].Id);
    return ids;
}

// 50 with children 30 and 70, 30 with children 20 and 40, given in order.
inline HeapSnapshot FiveNodeTree() {
    HeapSnapshot s;
    s.Arranged = Arrangement::Tree;
    DeclareNodes(s, {"Left", "Right"});
    AddRecord(s, 20, {{"Left", 0}, {"Right", 0}}, 2);
    AddRecord(s, 30, {{"Left", 20}, {"Right", 40}}, 1);
    AddRecord(s, 40, {{"Left", 0}, {"Right", 0}}, 2);
    AddRecord(s, 50, {{"Left", 30}, {"Right", 70}}, 0);
    AddRecord(s, 70, {{"Left", 0}, {"Right", 0}}, 1);
    s.Pointers = {{"Root", 50, false, false, true}, {"Current", 30, true}};
    return s;
}

}  // namespace layout_test
