// The operations the view offers to replay: the model's, newest first, and
// the destroys the model let go, within the model's bounds.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "heapview/operation_history.h"

namespace {

using heapview::HistoryEntry;
using heapview::OperationHistory;

constexpr std::size_t kMegabyte = std::size_t{1} << 20;

HistoryEntry Operation(std::string name, std::size_t bytes = 1000, bool destroys = false) {
    auto replay = std::make_shared<heapview::Replay>();
    replay->Operation = std::move(name);
    replay->Destroys = destroys;
    return {std::move(replay), {}, bytes};
}

HistoryEntry Destroy(std::string name, std::size_t bytes = 1000) { return Operation(std::move(name), bytes, true); }

std::vector<std::string> Names(const OperationHistory& history) {
    std::vector<std::string> names;
    for (const HistoryEntry& entry : history.Entries()) names.push_back(entry.Operation->Operation);
    return names;
}

TEST(OperationHistory, ListsWhatTheModelKeepsNewestFirst) {
    OperationHistory history;
    std::deque<HistoryEntry> kept{Operation("a", 10), Operation("b", 20)};
    history.Update(kept);
    EXPECT_EQ(Names(history), (std::vector<std::string>{"b", "a"}));
    kept.push_back(Operation("c", 30));
    history.Update(kept);
    EXPECT_EQ(Names(history), (std::vector<std::string>{"c", "b", "a"}));
    EXPECT_EQ(history.Bytes(), 60u);
    history.Update(kept);  // nothing new
    EXPECT_EQ(Names(history), (std::vector<std::string>{"c", "b", "a"}));

    history.Clear();
    EXPECT_TRUE(history.Entries().empty());
    EXPECT_EQ(history.Bytes(), 0u);
}

// The model drops its oldest operations past its bounds: the view keeps the
// destroys among them, in their place, and lets the others go.
TEST(OperationHistory, KeepsTheDestroysTheModelLetsGo) {
    OperationHistory history;
    std::deque<HistoryEntry> kept{Operation("add"), Destroy("destroy"), Operation("add again")};
    history.Update(kept);
    for (int i = 0; i < 3; ++i) {
        kept.pop_front();
        kept.push_back(Operation("step " + std::to_string(i)));
        history.Update(kept);
    }
    EXPECT_EQ(Names(history), (std::vector<std::string>{"step 2", "step 1", "step 0", "destroy"}));
}

TEST(OperationHistory, KeepsLetGoDestroysOnlyWithinTheModelsBounds) {
    struct Case {
        const char* Name;
        std::size_t OlderBytes;  // of the destroy the model lets go
        std::size_t NewerBytes;  // of the operation the model keeps instead
        bool Kept;
    };
    const Case cases[] = {
        {"both within the bytes", 40 * kMegabyte, 24 * kMegabyte, true},
        {"together beyond the bytes", 40 * kMegabyte, 25 * kMegabyte, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        OperationHistory history;
        history.Update({Destroy("older", c.OlderBytes)});
        history.Update({Operation("newer", c.NewerBytes)});
        EXPECT_EQ(Names(history).size(), c.Kept ? 2u : 1u);
        EXPECT_LE(history.Bytes(), heapview::kHistoryBytes);
    }

    // No more destroys than the model keeps operations: the oldest go first.
    OperationHistory history;
    const std::size_t many = heapview::kHistoryOperations + 20;
    for (std::size_t i = 0; i < many; ++i) history.Update({Destroy("destroy " + std::to_string(i), 10)});
    EXPECT_EQ(history.Entries().size(), heapview::kHistoryOperations);
    EXPECT_EQ(Names(history).front(), "destroy " + std::to_string(many - 1));
    EXPECT_EQ(Names(history).back(), "destroy " + std::to_string(many - heapview::kHistoryOperations));
}

}  // namespace
