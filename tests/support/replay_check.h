// Checks that a recorded operation ends where the structure is: the last frame
// of the replay shows the same records, values and links, in the same order,
// as the describer reads them after the operation; and the operation's own
// frames got there, so that the frame after the handler changes no record. A
// step a structure forgot to report after its last write, or a change the
// model failed to see, shows up here.
#pragma once

#include <gtest/gtest.h>

#include <span>
#include <string>

#include "heapview/model.h"
#include "heapview/snapshot.h"

namespace testing_support {

inline testing::AssertionResult ReplayEndsAsDescribed(const heapview::HeapModel& model) {
    const auto replay = model.LastOperation();
    if (!replay) return testing::AssertionFailure() << "no operation was recorded";
    const std::span<const heapview::HeapRecord> end = replay->Changed(replay->Size() - 1);
    if (!replay->Truncated && !end.empty())
        return testing::AssertionFailure() << "#" << end.front().Id
                                           << " changed after the operation's last step";
    const heapview::HeapSnapshot last = replay->At(replay->Size() - 1);
    const heapview::HeapSnapshot& now = model.Snapshot();
    std::size_t shown = 0;
    for (const heapview::HeapRecord& record : last.Records) {
        if (record.State == heapview::RecordState::Freed) continue;  // ghosts of what the operation freed
        if (shown >= now.Records.size())
            return testing::AssertionFailure() << "the replay ends with more records than there are";
        const heapview::HeapRecord& real = now.Records[shown++];
        if (record.Id != real.Id || record.Value != real.Value || record.LinkCount != real.LinkCount)
            return testing::AssertionFailure() << "record " << shown << " ends as #" << record.Id << " holding "
                                               << record.Value << ", but is #" << real.Id << " holding "
                                               << real.Value;
        for (std::size_t l = 0; l < record.LinkCount; ++l)
            if (record.Links[l].Target != real.Links[l].Target)
                return testing::AssertionFailure() << "#" << record.Id << "." << record.Links[l].Name << " ends as "
                                                   << heapview::IdText(record.Links[l].Target) << ", but is "
                                                   << heapview::IdText(real.Links[l].Target);
        if (record.State != heapview::RecordState::Live)
            return testing::AssertionFailure() << "#" << record.Id << " is not shown as filled in at the end";
    }
    if (shown != now.Records.size())
        return testing::AssertionFailure() << "the replay ends with " << shown << " records, there are "
                                           << now.Records.size();
    for (const heapview::HeapPointer& pointer : now.Pointers) {
        bool found = false;
        for (const heapview::HeapPointer& end : last.Pointers)
            found |= end.Name == pointer.Name && end.Target == pointer.Target;
        if (!found) return testing::AssertionFailure() << pointer.Name << " does not end where it points";
    }
    if (!last.Helpers.empty() || !last.Calls.empty())
        return testing::AssertionFailure() << "helper memory is still in use at the end";
    return testing::AssertionSuccess();
}

}  // namespace testing_support
