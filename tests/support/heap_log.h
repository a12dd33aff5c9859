// Watches the record heap for its lifetime: every allocation and free in order,
// with the value a record held when it was freed.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "frame/record_heap.h"

namespace testing_support {

struct LoggedEvent {
    frame::HeapEventKind Kind;
    std::string Type;
    frame::RecordId Id;
    const void* Address;
};

class HeapLog : public frame::HeapObserver {
public:
    HeapLog();
    ~HeapLog() override;
    HeapLog(const HeapLog&) = delete;
    HeapLog& operator=(const HeapLog&) = delete;

    void OnHeapEvent(const frame::HeapEvent& event) override;

    const std::vector<LoggedEvent>& Events() const { return events_; }
    // Values of the records of one type, in the order they were freed. Every
    // record type keeps its value in a field named Value.
    template <class Record>
    std::vector<std::int32_t> FreedValues() const {
        std::vector<std::int32_t> values;
        for (const Freed& freed : freed_)
            if (freed.Type == Record::TypeName) values.push_back(freed.Value);
        return values;
    }
    // Readers must say how to get a value from an address of their type.
    template <class Record>
    void WatchValuesOf() {
        readers_.push_back({Record::TypeName, [](const void* record) {
                                return static_cast<const Record*>(record)->Value;
                            }});
    }
    long Allocations(std::string_view type) const;
    long Frees(std::string_view type) const;
    // Most records of one type alive at once while the log watched.
    long PeakLive(std::string_view type) const;

private:
    struct Freed {
        std::string Type;
        std::int32_t Value;
    };
    struct Reader {
        std::string_view Type;
        std::int32_t (*Read)(const void*);
    };
    std::vector<LoggedEvent> events_;
    std::vector<Freed> freed_;
    std::vector<Reader> readers_;
};

}  // namespace testing_support
