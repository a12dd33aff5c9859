// Where each part of a lesson file lies, from a scan of its bytes before
// Qt's parser reads them: Qt's documents keep no places, and a teacher who
// edits a lesson by hand is best told the line. The scan also finds nesting
// beyond reason before the parser descends into it, and a name given twice
// in one object, which the parser would silently let the last one win.
#pragma once

#include <QByteArray>

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace lessons {

// A place in the text, counted from 1; the column in characters.
struct TextPlace {
    int Line = 1;
    int Column = 1;
};

class JsonPlaces {
public:
    // Scans `text` as far as it is JSON; a fault the parser will name ends
    // the scan quietly. Keeps where the values lie down to `depth` levels
    // of nesting (the whole document is level 0).
    JsonPlaces(const QByteArray& text, int maxNesting, int depth = 3);

    // Where the value named by `path` starts: "title", "presses/4" (the
    // fifth), "presses/4/value"; nothing where the scan saw none.
    std::optional<qsizetype> ValueAt(std::string_view path) const;
    // Where the first container lies that nests deeper than allowed.
    std::optional<qsizetype> TooDeep() const { return tooDeep_; }
    // The first name given twice in one object, its path and where the
    // second one starts.
    struct Twice {
        std::string Path;
        qsizetype At = 0;
    };
    std::optional<Twice> Duplicate() const { return duplicate_; }

    // The text ends inside a string or with a container still open: cut
    // short, as a file written only in part is.
    bool Unfinished() const { return unfinished_; }

    TextPlace PlaceOf(qsizetype offset) const;

private:
    struct Level {
        bool Object = false;
        bool ExpectName = true;  // in an object, before a name
        int Index = 0;           // in an array, the element's
        std::string Name;        // in an object, the name of the value to come
        std::string Path;
        std::vector<std::string> Names;  // in an object, each name given
    };
    // Notes a value starting at `at`, and returns its path.
    std::string Value(qsizetype at);
    void Scan();

    const QByteArray& text_;
    int maxNesting_;
    int depth_;
    std::vector<Level> levels_;
    std::unordered_map<std::string, qsizetype> values_;
    std::optional<qsizetype> tooDeep_;
    std::optional<Twice> duplicate_;
    bool unfinished_ = false;
};

}  // namespace lessons
