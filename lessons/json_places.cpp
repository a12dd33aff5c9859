/*
 * Walks the bytes of a JSON text once, in the constructor, with a stack of open containers, and
 * notes the byte offset where each shallow value starts. Scan moves the cursor and the stack,
 * Value turns the stack's state into a path, and the queries read what the walk left behind. The
 * text is held by reference, so the QByteArray must outlive the object, PlaceOf included.
 */
#include "lessons/json_places.h"

#include <algorithm>
#include <utility>

namespace lessons {
namespace {

bool Space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

bool EndsWord(char c) { return Space(c) || c == ',' || c == ']' || c == '}' || c == ':' || c == '"'; }

}  // namespace

JsonPlaces::JsonPlaces(const QByteArray& text, int maxNesting, int depth)
    : text_(text), maxNesting_(maxNesting), depth_(depth) {
    Scan();
}

std::optional<qsizetype> JsonPlaces::ValueAt(std::string_view path) const {
    const auto found = values_.find(std::string(path));
    if (found == values_.end()) return std::nullopt;
    return found->second;
}

std::string JsonPlaces::Value(qsizetype at) {
    std::string path;
    if (!levels_.empty()) {
        Level& level = levels_.back();
        const std::string own = level.Object ? level.Name : std::to_string(level.Index);
        path = level.Path.empty() ? own : level.Path + "/" + own;
    }
    // With depth 3, "presses/4/value" has three containers open and is still kept; a value one
    // level deeper is not. When a path repeats, emplace keeps the first offset.
    if (static_cast<int>(levels_.size()) <= depth_) values_.emplace(path, at);
    return path;
}

void JsonPlaces::Scan() {
    const char* data = text_.constData();
    const qsizetype size = text_.size();
    for (qsizetype i = 0; i < size;) {
        const char c = data[i];
        if (Space(c)) {
            ++i;
            continue;
        }
        if (c == '"') {
            const qsizetype start = i++;
            while (i < size && data[i] != '"') i += data[i] == '\\' ? 2 : 1;
            // A backslash steps over two bytes, so one at the very end leaves the cursor past
            // size, not on it.
            if (i >= size) {
                unfinished_ = true;
                return;
            }
            ++i;
            if (!levels_.empty() && levels_.back().Object && levels_.back().ExpectName) {
                Level& level = levels_.back();
                level.Name.assign(data + start + 1, data + i - 1);
                if (static_cast<int>(levels_.size()) <= depth_) {
                    for (const std::string& name : level.Names)
                        if (name == level.Name && !duplicate_)
                            duplicate_ = Twice{level.Path.empty() ? name : level.Path + "/" + name, start};
                    level.Names.push_back(level.Name);
                }
                level.ExpectName = false;
            } else {
                Value(start);
            }
            continue;
        }
        if (c == '{' || c == '[') {
            // Checked before the push: with a limit of 32, the 33rd open container stops the scan.
            if (static_cast<int>(levels_.size()) >= maxNesting_) {
                tooDeep_ = i;
                return;
            }
            Level level;
            level.Object = c == '{';
            // Named before its own level is pushed, because Value builds the path from the
            // parent's name or index.
            level.Path = Value(i);
            levels_.push_back(std::move(level));
            ++i;
            continue;
        }
        if (c == '}' || c == ']') {
            if (levels_.empty()) return;
            levels_.pop_back();
            ++i;
            continue;
        }
        if (c == ',') {
            if (levels_.empty()) return;
            Level& level = levels_.back();
            if (level.Object)
                level.ExpectName = true;
            else
                ++level.Index;
            ++i;
            continue;
        }
        if (c == ':') {
            ++i;
            continue;
        }
        // A number, true, false or null, or something the parser will refuse.
        Value(i);
        while (i < size && !EndsWord(data[i])) ++i;
        // A quote right after a bare word, as in 12"a", cannot be JSON, so the scan ends here.
        if (i < size && data[i] == '"') return;
    }
    unfinished_ = !levels_.empty();
}

TextPlace JsonPlaces::PlaceOf(qsizetype offset) const {
    TextPlace place;
    const qsizetype end = std::min(offset, text_.size());
    for (qsizetype i = 0; i < end; ++i) {
        const auto byte = static_cast<unsigned char>(text_[i]);
        if (byte == '\n') {
            ++place.Line;
            place.Column = 1;
        } else if ((byte & 0xC0) != 0x80) {
            ++place.Column;  // a character starts here; continuation bytes do not count
        }
    }
    return place;
}

}  // namespace lessons
