// The variables an operation declares to its steps, once, where it declares
// its locals, as a textbook declares them at the top: a Watch holds the
// address of each pointer variable, the window's own fields and the
// operation's locals alike, and of the values the operation works with (v),
// and the work memory the operation uses, if any. Whoever listens to the steps
// reads the variables through it as they are at each step.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

#include "frame/work_memory.h"

namespace frame {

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
    // An operation that works with memory besides the structure's records
    // declares it here too.
    Watch(const WorkMemory& work, std::initializer_list<Watched> variables) noexcept;
    ~Watch();
    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;

    std::span<const Watched> Variables() const noexcept { return {variables_, count_}; }
    // The work memory the operation declared, or nullptr.
    const WorkMemory* Work() const noexcept { return work_; }

    // The watch of the innermost scope now running, or nullptr.
    static const Watch* Innermost() noexcept;

private:
    Watched variables_[kMaxWatched];
    std::size_t count_ = 0;
    const WorkMemory* work_ = nullptr;
    const Watch* outer_;
};

// Each thread has its own watches, so that code run on a worker never
// reaches the window's.
namespace detail {
inline thread_local const Watch* innermostWatch = nullptr;
}  // namespace detail

inline Watch::Watch(std::initializer_list<Watched> variables) noexcept : outer_(detail::innermostWatch) {
    for (const Watched& variable : variables)
        if (count_ < kMaxWatched) variables_[count_++] = variable;
    detail::innermostWatch = this;
}

inline Watch::Watch(const WorkMemory& work, std::initializer_list<Watched> variables) noexcept : Watch(variables) {
    work_ = &work;
}

inline Watch::~Watch() { detail::innermostWatch = outer_; }

inline const Watch* Watch::Innermost() noexcept { return detail::innermostWatch; }

}  // namespace frame
