// Checks a recorded operation. It ends where the structure is: the last step
// of the replay shows the same records, values and links, in the same order,
// as the shape reads them after the operation; and the operation's own steps
// got there, so that the step after the handler changes no record. A step a
// structure forgot to mark after its last write, or a change the model failed
// to see, shows up here. And every narration names only pointers the
// operation watches: a name nobody watches would be no nil, but a fault. A
// field its code sets without saying so shows up as left unset.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>

#include "heapview/model/model.h"
#include "heapview/model/record_texts.h"
#include "heapview/model/replay_reader.h"
#include "heapview/model/snapshot.h"
#include "heapview/model/step_texts.h"

namespace testing_support {

inline testing::AssertionResult ReplayEndsAsDescribed(const heapview::HeapModel& model) {
    const auto replay = model.LastOperation();
    if (!replay) return testing::AssertionFailure() << "no operation was recorded";
    const std::span<const heapview::StoredRecord> end = replay->ChangesAt(replay->Size() - 1);
    if (!replay->Truncated && !end.empty())
        return testing::AssertionFailure() << "#" << replay->IdOf(end.front())
                                           << " changed after the operation's last step";
    heapview::ReplayReader reader(replay);
    const heapview::HeapSnapshot last = reader.Step(replay->Size() - 1).Shown;
    const heapview::HeapSnapshot& now = model.Snapshot();
    std::size_t shown = 0;
    for (const heapview::HeapRecord& record : last.Records) {
        if (record.State == heapview::RecordState::Freed) continue;  // ghosts of what the operation freed
        if (shown >= now.Records.size())
            return testing::AssertionFailure() << "the replay ends with more records than there are";
        const heapview::HeapRecord& real = now.Records[shown++];
        if (record.Id != real.Id || record.Value != real.Value || record.Links.size() != real.Links.size())
            return testing::AssertionFailure() << "record " << shown << " ends as #" << record.Id << " holding "
                                               << record.Value << ", but is #" << real.Id << " holding "
                                               << real.Value;
        for (std::size_t l = 0; l < record.Links.size(); ++l)
            if (record.Links[l].Target != real.Links[l].Target)
                return testing::AssertionFailure() << "#" << record.Id << "." << record.Links[l].Name << " ends as "
                                                   << heapview::IdText(record.Links[l].Target) << ", but is "
                                                   << heapview::IdText(real.Links[l].Target);
        if (record.State != heapview::RecordState::Live)
            return testing::AssertionFailure() << "#" << record.Id << " is not shown as filled in at the end";
        // A field its code sets without saying so would stay "?" to the end.
        if (record.ValueUnknown)
            return testing::AssertionFailure() << "#" << record.Id << "'s value is shown unset at the end";
        for (std::size_t l = 0; l < record.Links.size(); ++l)
            if ((record.Unset & heapview::LinkField(l)) != 0)
                return testing::AssertionFailure() << "#" << record.Id << "." << record.Links[l].Name
                                                   << " is shown unset at the end";
    }
    if (shown != now.Records.size())
        return testing::AssertionFailure() << "the replay ends with " << shown << " records, there are "
                                           << now.Records.size();
    for (const heapview::HeapPointer& pointer : now.Pointers) {
        bool found = false;
        for (const heapview::HeapPointer& end : last.Pointers) {
            // Left holding a record the operation freed, it ends at the ghost.
            const bool ghost = pointer.Target == heapview::kDanglingId &&
                               std::any_of(last.Records.begin(), last.Records.end(), [&](const heapview::HeapRecord& r) {
                                   return r.Id == end.Target && r.State == heapview::RecordState::Freed;
                               });
            found |= end.Name == pointer.Name && (end.Target == pointer.Target || ghost);
        }
        if (!found) return testing::AssertionFailure() << pointer.Name << " does not end where it points";
    }
    if (!last.WorkItems.empty())
        return testing::AssertionFailure() << "work memory is still in use at the end";
    for (std::size_t i = 0; i < replay->Size(); ++i)
        for (std::string_view name : heapview::UnwatchedNames(reader, i))
            return testing::AssertionFailure() << "step " << i << " (" << reader.Step(i).Narration
                                               << ") names " << name << ", which its operation does not watch";
    return testing::AssertionSuccess();
}

// Runs op as one recorded operation and, when it did something worth a
// replay, checks the replay.
template <class Op>
void Recorded(heapview::HeapModel& model, Op op) {
    const auto before = model.LastOperation();
    model.BeginOperation({});
    op();
    model.EndOperation();
    if (model.LastOperation() != before) {
        EXPECT_TRUE(ReplayEndsAsDescribed(model));
    }
}

}  // namespace testing_support
