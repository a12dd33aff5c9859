// What the model says of records and pointers: a narration's holes filled
// from the step's pointers and values, and a snapshot's pointers and ids as
// the view writes them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/heapview/chain.h"
#include "heapview/model/narration.h"

namespace {

using namespace chain_test;

TEST(Narration, NamesRecordsByPointerAndWritesValues) {
    const std::vector<heapview::HeapPointer> pointers{{"Current", 12}, {"N", heapview::kNilId, false, true}};
    const std::int32_t values[] = {42, 57};
    EXPECT_EQ(heapview::Narrate("Porovnávám {0} s {1}: jdu doleva na {Current}.", pointers, values),
              "Porovnávám 42 s 57: jdu doleva na #12.");
    // A name no pointer supplies is no nil: it is said to be missing, and reported.
    std::vector<std::string_view> unknown;
    EXPECT_EQ(heapview::Narrate("{N} a {Missing}, {5}", pointers, {}, &unknown), "nil a ‹Missing?›, ?");
    EXPECT_EQ(unknown, (std::vector<std::string_view>{"Missing"}));
    EXPECT_EQ(heapview::Narrate("{1} a {99999999999999999999} a {Current", pointers, values), "57 a ? a {Current");
}

TEST(HeapSnapshot, WritesPointersAndIdsAsTheViewShowsThem) {
    HeapSnapshot snapshot;
    snapshot.Pointers = {{"Head", 3, false},
                         {"Current", 3, true},
                         {"Rear", heapview::kNilId, false},
                         {"N", heapview::kNilId, false, true},
                         {"P", 4, false, true}};
    EXPECT_EQ(heapview::PointerNames(snapshot, 3), "Head, Current");
    EXPECT_EQ(heapview::PointerNames(snapshot, 5), "");
    EXPECT_EQ(heapview::PointerNames(snapshot, heapview::kNilId), "");  // a nil pointer marks no record
    // The window's pointers always, nil included; the operation's only where they point.
    EXPECT_EQ(heapview::PointerSummary(snapshot), "Head = #3   Current = #3   Rear = nil   P = #4");
    EXPECT_EQ(heapview::IdText(heapview::kNilId), "nil");
    EXPECT_EQ(heapview::IdText(12), "#12");
}

TEST(HeapSnapshot, KnowsTheLinkColumnsOfItsTypesEvenWhenEmpty) {
    HeapSnapshot snapshot;
    snapshot.DeclareNodes<TItem>(frame::nouns::Node);
    EXPECT_EQ(heapview::LinkNames(snapshot), (std::vector<std::string_view>{"Next"}));
}

// Over a large freed structure the order names the first nodes and counts
// the rest, in the noun's form for their number.
TEST(HeapModel, AFreeOrderNamesTheFirstNodesAndCountsTheRest) {
    Chain chain;
    for (int v = 9; v >= 1; --v) chain.Push(v);
    HeapModel model([&](HeapSnapshot& out) { chain.Describe(out); });
    model.BeginOperation("Zruš");
    chain.FreeAll();
    model.EndOperation();
    const heapview::Replay& destroy = *model.LastDestroy();
    const std::string whole = heapview::FreeOrderText(destroy);
    EXPECT_EQ(heapview::FreeOrderText(destroy, 9), whole);
    const std::string cut = heapview::FreeOrderText(destroy, 2);
    EXPECT_EQ(cut.substr(0, cut.find(", #")), whole.substr(0, whole.find(", #")));
    EXPECT_NE(cut.find(" (2) a dalších 7 uzlů."), std::string::npos) << cut;
    EXPECT_NE(heapview::FreeOrderText(destroy, 6).find(" (6) a další 3 uzly."), std::string::npos);
    EXPECT_NE(heapview::FreeOrderText(destroy, 8).find(" (8) a další 1 uzel."), std::string::npos);
}

}  // namespace
