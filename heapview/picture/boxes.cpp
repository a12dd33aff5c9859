#include "heapview/picture/boxes.h"

#include <algorithm>

#include "frame/value_text.h"
#include "heapview/model/record_texts.h"

namespace heapview::layout {
namespace {

// A record's fields in the order its type declares them: its links in order,
// and its value where its reader gives it among them.
int FieldsOf(const HeapRecord& record, std::string_view textLink, const Widths& widths, HeapBox& box) {
    const std::size_t links = record.Links.size();
    const std::size_t count = links + (record.HasValue ? 1 : 0);
    const std::size_t valueAt = std::min<std::size_t>(record.ValueAt, links);
    std::uint8_t link = 0;
    int x = 0;
    box.Fields.resize(count);
    for (std::size_t f = 0; f < count; ++f) {
        HeapField& field = box.Fields[f];
        if (record.HasValue && f == valueAt) {
            field.Shows = FieldShows::Value;
            field.IsValue = true;
            field.Rect = {x, 0, widths.Value, widths.Height};
        } else {
            field.Link = link++;
            field.Shows = FieldShows::Arrow;
            const bool text = !textLink.empty() && record.Links[field.Link].Name == textLink;
            if (text) field.Shows = FieldShows::Text;
            field.Rect = {x, 0, text ? kHeapWorkTextWidth : widths.Link, widths.Height};
        }
        x += field.Rect.Width;
    }
    return x;
}

}  // namespace

int BoxWidth(const HeapRecord& record, const Widths& widths) {
    // As FieldsOf places them, with no link written out as text.
    return static_cast<int>(record.Links.size()) * widths.Link + (record.HasValue ? widths.Value : 0);
}

void FillFields(const HeapSnapshot& snapshot, const Index& index, const HeapRecord& record, bool isWork,
                HeapBox& box) {
    const RecordType* workType = snapshot.WorkType();
    const std::string_view textLink = isWork && workType ? workType->FirstOf(LinkRole::Holding) : std::string_view{};
    FieldsOf(record, textLink, snapshot.Arranged == Arrangement::Tree && !isWork ? kTreeWidths : kRowWidths, box);
    box.Label = IdText(record.Id);
    for (HeapField& field : box.Fields) {
        field.Rect.X += box.Rect.X;
        field.Rect.Y = box.Rect.Y;
        field.Rect.Height = box.Rect.Height;
        const FieldBits bit = field.IsValue ? kValueField : LinkField(field.Link);
        const bool unknown = box.Empty || (record.Unset & bit) != 0;
        field.Changed = (record.Changed & bit) != 0;
        if (unknown) {
            field.Shows = FieldShows::Unknown;
            field.Text = "?";
        } else if (field.Shows == FieldShows::Value) {
            field.Text = frame::ValueText(record.Value);
        } else if (field.Shows == FieldShows::Text) {
            const RecordId held = record.Links[field.Link].Target;
            const std::optional<std::size_t> found = Find(index, held);
            field.Text = "→ " + RecordText(found ? &snapshot.Records[*found] : nullptr, held);
        } else if (field.Shows == FieldShows::Arrow) {
            const RecordId target = record.Links[field.Link].Target;
            if (target == kNilId)
                field.Shows = FieldShows::Nil;
            else if (target == kDanglingId || (!Find(index, target) && !isWork))
                field.Shows = FieldShows::Dangling;
        }
    }
}

}  // namespace heapview::layout
