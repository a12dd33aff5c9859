// The steps of an operation, reported by the structures' own code at the
// points a teacher would stop at, for whoever wants to replay them.
//
// An operation declares its variables once, where it declares its locals, as
// a textbook declares them at the top: a Watch holds the address of each
// pointer variable, the window's own fields and the operation's locals alike,
// and of the values the operation works with (v). Each step mark then names
// only its line of code and the values its sentence needs; the listener
// reads the watched variables as they are at that moment. With
// nobody listening a step mark costs a load and a branch, and a watch a few
// stores.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

namespace frame {

// What memory besides the structure's records an operation works with.
enum class WorkMemory {
    None,
    CallStack,  // recursive calls, each open until it returns
    CellStack,  // a linked stack of work cells, top first
    CellQueue,  // a linked queue of work cells, front first
};

// The code of one operation, short and in the structure's own terms: one line
// for each statement a step can stop at.
struct OperationCode {
    std::string_view Title;  // e.g. "InsertValue(v)"
    std::span<const std::string_view> Lines;
    WorkMemory Work = WorkMemory::None;
    bool Destroys = false;   // frees the whole structure
    std::string_view Call{};  // what a recursive call of it is labelled, e.g. "FreeTree"
};

// Whether a step enters a recursive call or leaves one (its node freed).
enum class CallEdge : std::uint8_t { None, Enter, Leave };

// A place in an operation's code where a step is reported. The narration may
// name a watched pointer as {Name}, written as the record it points at; a
// link of that record as {Name.Link}; and a value of the step as {0}, {1} ...
struct StepPoint {
    const OperationCode* Code;
    int Line;  // 1 for the first line of Code
    std::string_view Narration;
    CallEdge Call = CallEdge::None;
    // Why the step goes where it goes, for a student who guessed otherwise,
    // with holes as in the narration; the narration says it where empty.
    std::string_view Why{};
};

// A variable an operation declares to its steps: a pointer or a value, its
// name as the code spells it, and its address, through which it is read at
// every step.
class Watched {
public:
    // Left unset: a watch copies in only the variables it is given.
    Watched() = default;
    template <class Record>
    Watched(std::string_view name, Record* const* variable) noexcept
        : Name(name), variable_(variable), read_(&ReadAs<Record>) {}
    Watched(std::string_view name, const std::int32_t* variable) noexcept
        : Name(name), variable_(variable), read_(nullptr) {}

    std::string_view Name;
    bool IsValue() const noexcept { return read_ == nullptr; }
    const void* Variable() const noexcept { return variable_; }
    // A pointer: the record it points at now.
    const void* Target() const noexcept { return read_(variable_); }
    // A value: what it holds now.
    std::int32_t Value() const noexcept { return *static_cast<const std::int32_t*>(variable_); }

private:
    template <class Record>
    static const void* ReadAs(const void* variable) noexcept {
        return *static_cast<Record* const*>(variable);
    }

    const void* variable_;
    const void* (*read_)(const void*) noexcept;
};

// No operation has more variables than this.
inline constexpr std::size_t kMaxWatched = 7;

// The variables an operation watches for the steps made within its scope.
// Watches nest: a step sees the innermost one, so that a recursive call shows
// its own node and a helper called from an operation its own locals.
class Watch {
public:
    Watch(std::initializer_list<Watched> variables) noexcept;
    ~Watch();
    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;

    std::span<const Watched> Variables() const noexcept { return {variables_, count_}; }

    // The watch of the innermost scope now running, or nullptr.
    static const Watch* Innermost() noexcept;

private:
    Watched variables_[kMaxWatched];
    std::size_t count_ = 0;
    const Watch* outer_;
};

class StepObserver {
public:
    virtual ~StepObserver() = default;
    // The variables of the step are those of Watch::Innermost().
    virtual void OnStep(const StepPoint& point, std::span<const std::int32_t> values) = 0;
};

// Each thread has its own observer and watches, so that code run on a worker
// never reaches the window's.
namespace detail {
inline thread_local StepObserver* stepObserver = nullptr;
inline thread_local const Watch* innermostWatch = nullptr;
}  // namespace detail

// At most one observer listens on a thread; nullptr stops listening. Returns
// the one there was before.
StepObserver* SetStepObserver(StepObserver* observer);

// Reports one step, with the values its narration may name.
inline void Step(const StepPoint& point, std::initializer_list<std::int32_t> values = {}) {
    if (StepObserver* observer = detail::stepObserver) [[unlikely]]
        observer->OnStep(point, {values.begin(), values.size()});
}

inline Watch::Watch(std::initializer_list<Watched> variables) noexcept : outer_(detail::innermostWatch) {
    for (const Watched& variable : variables)
        if (count_ < kMaxWatched) variables_[count_++] = variable;
    detail::innermostWatch = this;
}

inline Watch::~Watch() { detail::innermostWatch = outer_; }

inline const Watch* Watch::Innermost() noexcept { return detail::innermostWatch; }

}  // namespace frame
