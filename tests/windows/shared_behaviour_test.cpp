// What every program's window does alike, run over all seven programs:
// closing frees every record once, an add that finds no memory says so and
// changes nothing, and the heap view, open or not, changes nothing the window
// shows.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "frame/messages.h"
#include "frame/record_heap.h"
#include "platform/message_box.h"
#include "tests/support/failing_allocations.h"
#include "tests/support/heap_log.h"
#include "tests/support/heap_view_reader.h"
#include "tests/support/scripted_values.h"
#include "tests/support/window_driver.h"
#include "tests/windows/window_kinds.h"
#include "viewer/heap_view.h"

namespace {

using frame::RecordHeap;
using testing_support::Click;
using testing_support::ClickTimes;
using testing_support::HeapLog;
using testing_support::OpenWindow;
using testing_support::ScriptedValues;
using window_kinds::Look;

template <class Kind>
class SharedBehaviour : public testing::Test {
protected:
    using Form = typename Kind::Form;

    static long Live() { return RecordHeap::Live(Kind::Record); }

    const long liveBefore = Live();
    const long liveTotalBefore = RecordHeap::LiveTotal();
    OpenWindow<Form> form = Kind::Open();
};

using Programs = testing::Types<window_kinds::Duolist, window_kinds::Sortlist, window_kinds::Bstrec,
                                window_kinds::Bstpile, window_kinds::Bstline, window_kinds::Lifoview,
                                window_kinds::Fronta>;
TYPED_TEST_SUITE(SharedBehaviour, Programs);

TYPED_TEST(SharedBehaviour, ClosingFreesEveryRecordOnceAndASecondCloseFreesNothing) {
    ScriptedValues values{30, 10, 20, 10};  // a value twice, too
    ClickTimes(TypeParam::AddButton(*this->form), 4);
    ASSERT_EQ(this->Live(), this->liveBefore + 4);
    HeapLog log;
    this->form->Close();
    EXPECT_EQ(this->Live(), this->liveBefore);
    EXPECT_EQ(log.Frees(TypeParam::Record), 4);
    EXPECT_EQ(RecordHeap::LiveTotal(), this->liveTotalBefore);

    const std::size_t events = log.Events().size();
    this->form->FormClose();  // a repeated close event
    EXPECT_EQ(log.Events().size(), events);
    EXPECT_EQ(this->Live(), this->liveBefore);
}

TYPED_TEST(SharedBehaviour, ClosingAnEmptyWindowTouchesNoRecord) {
    HeapLog log;
    this->form->Close();
    this->form->FormClose();
    EXPECT_TRUE(log.Events().empty());
}

// The failed press draws its value and loses it; the next press goes on as
// if the failed one had never been made.
TYPED_TEST(SharedBehaviour, AddWithoutMemorySaysSoAndChangesNothing) {
    ScriptedValues values{TypeParam::PrepareValues()};
    TypeParam::Prepare(*this->form);
    values.Append({99, 42});
    // A press takes the focus, which a grab shows; the handler is what must change nothing.
    TypeParam::AddButton(*this->form)->Widget()->setFocus();
    const Look before = TypeParam::LookOf(*this->form);
    const long live = RecordHeap::LiveTotal();

    std::vector<std::string> messages;
    std::vector<Look> looksAtMessage;
    {
        platform::ScopedMessagePresenter presenter([&](std::string_view text) {
            messages.emplace_back(text);
            looksAtMessage.push_back(TypeParam::LookOf(*this->form));
        });
        testing_support::FailingAllocations failing(1);
        Click(TypeParam::AddButton(*this->form));
    }
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], frame::OutOfMemoryText);
    EXPECT_EQ(looksAtMessage[0], before);
    EXPECT_EQ(TypeParam::LookOf(*this->form), before);
    EXPECT_EQ(RecordHeap::LiveTotal(), live);

    Click(TypeParam::AddButton(*this->form));  // memory is back
    EXPECT_EQ(RecordHeap::LiveTotal(), live + 1);
    const Look afterRetry = TypeParam::LookOf(*this->form);

    ScriptedValues sameValues{TypeParam::PrepareValues()};
    OpenWindow<typename TypeParam::Form> neverFailed = TypeParam::Open();
    TypeParam::Prepare(*neverFailed);
    sameValues.Append({42});
    Click(TypeParam::AddButton(*neverFailed));
    EXPECT_EQ(afterRetry, TypeParam::LookOf(*neverFailed));
}

// The same presses on a window without and with its heap view open: the
// window looks the same after every one of them, and says the same.
template <class Kind>
std::vector<Look> Tour(bool withView, std::vector<std::string>& messages) {
    ScriptedValues values{Kind::TourValues()};
    testing_support::MessageRecorder recorder;
    const long liveBefore = RecordHeap::Live(Kind::Record);
    OpenWindow<typename Kind::Form> form = Kind::Open();
    heapview::HeapViewAttachment& heap = viewer::AttachHeapView(*form);
    if (withView) testing_support::PressF2(*form);
    EXPECT_EQ(heap.View() != nullptr, withView);
    std::vector<Look> looks;
    for (const window_kinds::Step<typename Kind::Form>& step : Kind::Tour()) {
        step(*form);
        looks.push_back(Kind::LookOf(*form));
    }
    if (withView) {
        EXPECT_EQ(testing_support::ViewReader{heap.View()}.Rows(), RecordHeap::Live(Kind::Record) - liveBefore);
    }
    for (const auto& shown : recorder.Messages()) messages.push_back(shown.Text);
    return looks;
}

TYPED_TEST(SharedBehaviour, HeapViewOpenOrClosedLeavesTheWindowAlone) {
    this->form->Close();  // this test opens its own windows
    std::vector<std::string> messagesWithout, messagesWith;
    const std::vector<Look> without = Tour<TypeParam>(false, messagesWithout);
    const std::vector<Look> with = Tour<TypeParam>(true, messagesWith);
    ASSERT_EQ(with.size(), without.size());
    for (std::size_t i = 0; i < with.size(); ++i) EXPECT_EQ(with[i], without[i]) << "after step " << i;
    EXPECT_EQ(messagesWith, messagesWithout);
}

}  // namespace
