#include "tests/support/heap_log.h"

#include <algorithm>

namespace testing_support {

HeapLog::HeapLog() { frame::RecordHeap::AddObserver(this); }

HeapLog::~HeapLog() { frame::RecordHeap::RemoveObserver(this); }

void HeapLog::OnHeapEvent(const frame::HeapEvent& event) {
    events_.push_back({event.Kind, std::string(event.Type), event.Id, event.Address});
    if (event.Kind != frame::HeapEventKind::Freed) return;
    for (const Reader& reader : readers_)
        if (reader.Type == event.Type) freed_.push_back({std::string(event.Type), reader.Read(event.Address)});
}

long HeapLog::Allocations(std::string_view type) const {
    return std::count_if(events_.begin(), events_.end(), [&](const LoggedEvent& e) {
        return e.Kind == frame::HeapEventKind::Allocated && e.Type == type;
    });
}

long HeapLog::Frees(std::string_view type) const {
    return std::count_if(events_.begin(), events_.end(), [&](const LoggedEvent& e) {
        return e.Kind == frame::HeapEventKind::Freed && e.Type == type;
    });
}

long HeapLog::PeakLive(std::string_view type) const {
    long live = 0, peak = 0;
    for (const LoggedEvent& e : events_) {
        if (e.Type != type) continue;
        live += e.Kind == frame::HeapEventKind::Allocated ? 1 : -1;
        peak = std::max(peak, live);
    }
    return peak;
}

}  // namespace testing_support
