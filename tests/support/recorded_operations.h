// Real operations of the structures recorded as the heap view records them,
// for tests of what their replays look like. Each grows its structure
// unwatched, records one operation, then frees what is left: the replay keeps
// its own copies of the records.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "containers/linked_queue.h"
#include "containers/linked_queue_shape.h"
#include "containers/linked_stack.h"
#include "containers/linked_stack_shape.h"
#include "frame/step_trace.h"
#include "heapview/model/model.h"
#include "heapview/model/replay.h"
#include "lists/cursor_list.h"
#include "lists/cursor_list_shape.h"
#include "lists/sorted_list.h"
#include "lists/sorted_list_shape.h"
#include "trees/bst.h"
#include "trees/bst_shape.h"
#include "trees/free_comparison.h"
#include "trees/free_tree.h"

namespace testing_support {

using ReplayPtr = std::shared_ptr<const heapview::Replay>;

// Records op on the structure `describe` reads, after `grow`, when given,
// built it unwatched.
inline ReplayPtr RecordOne(const heapview::HeapModel::Describer& describe, const std::function<void()>& grow,
                           const std::function<void()>& op, bool destroy = false) {
    heapview::HeapModel model(describe);
    model.StopWatching();
    if (grow) grow();
    model.StartWatching();
    model.BeginOperation("operace");
    op();
    model.EndOperation();
    return destroy ? model.LastDestroy() : model.LastOperation();
}

// A structure grown the first time one of its operations is recorded; the
// operations after work on what the ones before left.
class Grown {
protected:
    std::function<void()> Once(std::function<void()> grow) {
        if (grown_) return {};
        grown_ = true;
        return grow;
    }

private:
    bool grown_ = false;
};

// duolist: the values inserted in order, the cursor then on the record of
// index `cursor`, counted from the first.
struct Duolist : Grown {
    lists::TDListNode* Current = nullptr;

    Duolist(const std::vector<int>& values, std::size_t cursor) : values_(values), cursor_(cursor) {}
    ~Duolist() { lists::FreeList(Current); }

    ReplayPtr Record(const std::function<void(lists::TDListNode*&)>& op, bool destroy = false) {
        return RecordOne([this](heapview::HeapSnapshot& out) { lists::DescribeCursorList(&Current, out); },
                         Once([this] { Grow(); }), [&] { op(Current); }, destroy);
    }

private:
    void Grow() {
        // Inserting before the cursor: the values go in backwards.
        for (auto v = values_.rbegin(); v != values_.rend(); ++v) lists::InsertBeforeCursor(Current, *v);
        for (std::size_t i = 0; i < cursor_; ++i) lists::MoveNext(Current);
    }
    std::vector<int> values_;
    std::size_t cursor_;
};

// sortlist: the values inserted, the cursor then on the record of index `cursor`.
struct Sortlist : Grown {
    lists::TSListNode* Head = nullptr;
    lists::TSListNode* Current = nullptr;

    Sortlist(const std::vector<int>& values, std::size_t cursor) : values_(values), cursor_(cursor) {}
    ~Sortlist() { lists::FreeList(Head); }

    ReplayPtr Record(const std::function<void(lists::TSListNode*&, lists::TSListNode*&)>& op, bool destroy = false) {
        return RecordOne([this](heapview::HeapSnapshot& out) { lists::DescribeSortedList(&Head, &Current, out); },
                         Once([this] {
                             for (int v : values_) lists::InsertSorted(Head, Current, v);
                             Current = Head;
                             for (std::size_t i = 0; i < cursor_; ++i) lists::MoveNext(Current);
                         }),
                         [&] { op(Head, Current); }, destroy);
    }

private:
    std::vector<int> values_;
    std::size_t cursor_;
};

struct Tree : Grown {
    trees::TBSTNode* Root = nullptr;
    trees::TBSTNode* Current = nullptr;

    explicit Tree(const std::vector<int>& values) : values_(values) {}
    ~Tree() {
        if (Root) trees::work_stack::FreeTree(Root);
    }

    ReplayPtr Insert(int v) {
        return Record([&] { trees::InsertValue(Root, Current, v); });
    }
    ReplayPtr Destroy(const trees::FreeStrategy& strategy) {
        if (const auto grow = Once([this] { Grow(); })) grow();
        return trees::RecordDestroy(strategy, Root, Current);
    }
    ReplayPtr Record(const std::function<void()>& op, bool destroy = false) {
        return RecordOne([this](heapview::HeapSnapshot& out) { trees::DescribeTree(&Root, &Current, out); },
                         Once([this] { Grow(); }), op, destroy);
    }

private:
    void Grow() {
        for (int v : values_) trees::InsertValue(Root, Current, v);
    }
    std::vector<int> values_;
};

struct Stack : Grown {
    containers::TStackNode* Top = nullptr;

    explicit Stack(const std::vector<int>& values) : values_(values) {}
    ~Stack() {
        while (Top) containers::Pop(Top);
    }

    ReplayPtr Record(const std::function<void(containers::TStackNode*&)>& op) {
        return RecordOne([this](heapview::HeapSnapshot& out) { containers::DescribeStack(&Top, out); },
                         Once([this] {
                             for (int v : values_) containers::Push(Top, v);
                         }),
                         [&] { op(Top); });
    }

private:
    std::vector<int> values_;
};

struct Queue : Grown {
    containers::TQueueEnds Ends{nullptr, nullptr};

    explicit Queue(const std::vector<int>& values) : values_(values) {}
    ~Queue() {
        while (Ends.Front) containers::Dequeue(Ends.Front);
    }

    ReplayPtr Record(const std::function<void(containers::TQueueEnds&)>& op) {
        return RecordOne([this](heapview::HeapSnapshot& out) { containers::DescribeQueue(Ends, out); },
                         Once([this] {
                             for (int v : values_) containers::Enqueue(Ends, v);
                         }),
                         [&] { op(Ends); });
    }

private:
    std::vector<int> values_;
};

// The first step at or after `from` that stopped at that point of its code;
// the last step, and a failure, when none did.
inline std::size_t StepOf(const heapview::Replay& replay, const frame::StepMark& point, std::size_t from = 0) {
    for (std::size_t i = from; i < replay.Size(); ++i)
        if (replay.MarkAt(i) == &point) return i;
    ADD_FAILURE() << "no step says: " << point.Narration;
    return replay.Size() - 1;
}

}  // namespace testing_support
