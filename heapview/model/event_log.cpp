#include "heapview/model/event_log.h"

#include <algorithm>

namespace heapview {

HeapLogEntry LogEntries::operator[](std::size_t i) const {
    const LoggedEvent& event = ring_[(first_ + i) % ring_.size()];
    HeapLogEntry entry;
    entry.Number = firstNumber_ + i;
    entry.Kind = event.Kind;
    entry.Type = names_[event.Type];
    entry.Id = event.Id;
    entry.Read = (event.Flags & LoggedEvent::kRead) != 0;
    entry.HasValue = (event.Flags & LoggedEvent::kHasValue) != 0;
    entry.Filled = (event.Flags & LoggedEvent::kFilled) != 0;
    entry.Value = event.Value;
    entry.Before = event.Before;
    if (event.Kind == LogKind::Freed) {
        entry.LinkCount = static_cast<std::uint8_t>(event.Flags >> LoggedEvent::kLinkCountShift);
        for (std::size_t l = 0; l < entry.LinkCount; ++l) entry.Links[l] = {names_[event.LinkNames[l]], event.Targets[l]};
    } else if (event.Kind == LogKind::Written) {
        entry.Field = names_[event.LinkNames[0]];
        entry.LinkBefore = event.Targets[0];
        entry.LinkNow = event.Targets[1];
    }
    return entry;
}

// Names come again and again, each from the same static text: known by
// where it stands, through a small cache, and by what it says only when new.
std::uint16_t EventLog::Name(std::string_view name) {
    const auto at = static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(name.data()) * 0x9E3779B97F4A7C15ull) >> 58);
    const CachedName& cached = nameCache_[at];
    if (cached.Data == name.data() && cached.Size == name.size()) return cached.Index;
    auto found = std::find(names_.begin(), names_.end(), name);
    if (found == names_.end()) found = names_.insert(names_.end(), name);
    const auto index = static_cast<std::uint16_t>(found - names_.begin());
    nameCache_[at] = {name.data(), name.size(), index};
    return index;
}

void EventLog::Add(const LoggedEvent& event) {
    ++seen_;
    if (ring_.size() < capacity_) {
        if (ring_.empty()) ring_.reserve(capacity_);
        ring_.push_back(event);
    } else {
        ring_[next_] = event;
        next_ = next_ + 1 == capacity_ ? 0 : next_ + 1;
    }
}

LoggedEvent EventLog::Event(LogKind kind, std::string_view type, RecordId id) {
    LoggedEvent event;
    event.Kind = kind;
    event.Type = Name(type);
    event.Id = id;
    return event;
}

void EventLog::Allocated(std::string_view type, RecordId id) { Add(Event(LogKind::Allocated, type, id)); }

void EventLog::Freed(std::string_view type, RecordId id) { Add(Event(LogKind::Freed, type, id)); }

void EventLog::FreedWithValue(std::string_view type, RecordId id, std::int32_t value) {
    LoggedEvent event = Event(LogKind::Freed, type, id);
    event.Value = value;
    event.Flags = LoggedEvent::kRead | LoggedEvent::kHasValue;
    Add(event);
}

void EventLog::FreedWithLinks(std::string_view type, RecordId id, std::span<const std::string_view> names,
                              std::span<const RecordId> targets) {
    LoggedEvent event = Event(LogKind::Freed, type, id);
    const std::size_t kept = std::min({names.size(), targets.size(), HeapLogEntry::kLinksKept});
    for (std::size_t l = 0; l < kept; ++l) {
        event.LinkNames[l] = Name(names[l]);
        event.Targets[l] = targets[l];
    }
    event.Flags = static_cast<std::uint8_t>(LoggedEvent::kRead | (kept << LoggedEvent::kLinkCountShift));
    Add(event);
}

void EventLog::LinkWritten(std::string_view type, RecordId id, std::string_view field, RecordId before, RecordId now) {
    LoggedEvent event = Event(LogKind::Written, type, id);
    event.LinkNames[0] = Name(field);
    event.Targets = {before, now};
    Add(event);
}

void EventLog::ValueWritten(std::string_view type, RecordId id, bool filled, std::int32_t before, std::int32_t now) {
    LoggedEvent event = Event(LogKind::Written, type, id);
    event.Value = now;
    event.Before = before;
    event.Flags = static_cast<std::uint8_t>(LoggedEvent::kHasValue | (filled ? LoggedEvent::kFilled : 0));
    Add(event);
}

LogEntries EventLog::Entries() const {
    const std::size_t first = ring_.size() < capacity_ ? 0 : next_;
    return {ring_, names_, first, seen_ - ring_.size() + 1};
}

}  // namespace heapview
