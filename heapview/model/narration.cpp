/*
 * Splits a step's text into holes and plain stretches, then builds the sentence by copying the
 * stretches and putting a pointer's record or a value where a hole stood. Narrate runs both passes
 * at once, while a caller that keeps the holes can run Fill alone. The holes, and the names
 * reported as unknown, are views into the text, so the text has to outlive them.
 */
#include "heapview/model/narration.h"

#include <algorithm>

#include "frame/value_text.h"
#include "heapview/model/record_texts.h"

namespace heapview {

std::vector<Hole> HolesOf(std::string_view text) {
    std::vector<Hole> holes;
    // The search goes on behind the closing brace, so holes come out in text order and don't
    // overlap. A brace left open ends the scan and stays plain text.
    for (std::size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{', open + 1)) {
        const std::size_t close = text.find('}', open);
        if (close == std::string_view::npos) break;
        Hole hole;
        hole.Name = text.substr(open + 1, close - open - 1);
        hole.Begin = open;
        hole.End = close + 1;
        if (!hole.Name.empty() &&
            std::all_of(hole.Name.begin(), hole.Name.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            hole.What = Hole::Kind::Value;
            // The cap keeps a long run of digits from overflowing: {12345} goes 1, 12, 123, 1000,
            // 1000.
            for (char c : hole.Name) hole.Value = std::min<std::size_t>(hole.Value * 10 + static_cast<std::size_t>(c - '0'), 1000);
        } else if (const std::size_t dot = hole.Name.find('.'); dot != std::string_view::npos) {
            hole.What = Hole::Kind::Link;
            hole.Pointer = hole.Name.substr(0, dot);
            hole.Link = hole.Name.substr(dot + 1);
        }
        holes.push_back(hole);
        open = close;
    }
    return holes;
}

const HeapPointer* NamedPointer(std::span<const HeapPointer> pointers, std::string_view name) {
    // Searched from the back: of two pointers with one name, the later wins.
    const auto found = std::find_if(pointers.rbegin(), pointers.rend(), [&](const HeapPointer& p) { return p.Name == name; });
    return found == pointers.rend() ? nullptr : &*found;
}

std::string Fill(std::string_view text, std::span<const Hole> holes, std::span<const HeapPointer> pointers,
                 std::span<const std::int32_t> values, std::vector<std::string_view>* unknown) {
    std::string filled;
    filled.reserve(text.size() + 16);
    std::size_t from = 0;
    for (const Hole& hole : holes) {
        // The holes must be in order and made from this same text, as each copy starts where the
        // last hole ended.
        filled.append(text, from, hole.Begin - from);
        from = hole.End;
        if (hole.What == Hole::Kind::Value) {
            filled += hole.Value < values.size() ? frame::ValueText(values[hole.Value]) : "?";
            continue;
        }
        // A link is looked up by its whole name, such as T.Left, not by its two parts.
        if (const HeapPointer* pointer = NamedPointer(pointers, hole.Name)) {
            filled += IdText(pointer->Target);
            continue;
        }
        filled += "‹" + std::string(hole.Name) + "?›";
        if (unknown) unknown->push_back(hole.Name);
    }
    filled.append(text, from);
    return filled;
}

std::string Narrate(std::string_view text, std::span<const HeapPointer> pointers, std::span<const std::int32_t> values,
                    std::vector<std::string_view>* unknown) {
    const std::vector<Hole> holes = HolesOf(text);
    return Fill(text, holes, pointers, values, unknown);
}

}  // namespace heapview
