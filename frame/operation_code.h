// The code of an operation as a replay shows it, and its step marks: the
// lines of the code where the replay stops, each with the sentence that says
// what happens there.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace frame {

// The code of one operation, short and in the structure's own terms: one line
// for each statement a step can stop at.
struct OperationCode {
    std::string_view Title;  // e.g. "InsertValue(v)"
    std::span<const std::string_view> Lines;
    bool Destroys = false;  // frees the whole structure
    // For each line, the pointers its statements write records through, as
    // the line names them, space apart ("Rear", "node L", "Current.Prev"
    // for the record Current's Prev leads to), or "" for a line that writes
    // nothing but records it allocates. Whoever listens then reads only those
    // records at the line's step, as the pointers hold them and held at the
    // step before, rather than every record near every pointer: a long
    // operation that writes little says so, to be followed quickly. Left
    // out, nothing is assumed.
    std::span<const std::string_view> Writes{};
    // For each line, what its statements set that the operation brought into
    // being: the fields of a record it allocated, as the line names them
    // ("N.Next", "Top.Node", "N.Value" for the record's value), and its own
    // values assigned there ("v"). A record comes from the allocation helper
    // value-initialised, so that setting a link to nil changes none of its
    // bytes: only this says the field is set. Until then the replay shows it
    // unknown ("?"), and a value set on no line before is unknown too.
    std::span<const std::string_view> Sets{};
};

// A choice an operation's code makes between named ways, which a student
// predicts: the question, in the structure's own words ("Kam dál?"), and its
// options ("doleva", "doprava", "sem"). A step mark that takes one of the
// ways names the decision and the option it takes.
struct Decision {
    std::string_view Question;
    std::span<const std::string_view> Options;
};

// Whether a step enters a recursive call or leaves one (its node freed).
enum class CallEdge : std::uint8_t { None, Enter, Leave };

// A step mark: a place in an operation's code where a step is reported. The
// narration may name a watched pointer as {Name}, written as the record it
// points at; a link of that record as {Name.Link}; and a value of the step as
// {0}, {1} ...
struct StepMark {
    const OperationCode* Code;
    int Line;  // 1 for the first line of Code
    std::string_view Narration;
    CallEdge Call = CallEdge::None;
    // Why the step goes where it goes, for a student who guessed otherwise,
    // with holes as in the narration; the narration says it where empty.
    std::string_view Why{};
    // The decision the step's line makes, or nullptr, and the option it takes
    // (from 0): a guessing replay asks the decision before the step.
    const Decision* Decides = nullptr;
    std::uint8_t Takes = 0;
};

}  // namespace frame
