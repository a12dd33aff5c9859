// A structure the heap view has never heard of, declared here alone: a ring of
// records with one link each, the last leading back to the first, named with
// nouns of its own. Its operations are recorded, replayed, asked about, laid
// out and painted as any structure's are, with nothing of it in heapview/.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "frame/noun.h"
#include "frame/operation_code.h"
#include "frame/record_heap.h"
#include "frame/step_trace.h"
#include "frame/watch.h"
#include "heapview/model/model.h"
#include "heapview/model/questions.h"
#include "heapview/model/record_texts.h"
#include "heapview/model/replay_reader.h"
#include "heapview/model/step_texts.h"
#include "heapview/picture/layout.h"
#include "heapview/picture/painter.h"
#include "tests/support/picture_check.h"
#include "tests/support/replay_check.h"

namespace {

// One record of the ring. Ring keeps the links closed: a lone record leads to itself, so a walk
// from any record comes back to it without meeting nil.
struct TRingNode {
    static constexpr std::string_view TypeName = "TRingNode";
    std::int32_t Value;
    TRingNode* Around;  // the next one round the ring; never nil in a ring
};

// The name given to the link here is the one it is later found by: {N.Around} in a mark's text and
// LinkTarget(record, "Around") both depend on this spelling.
void ReadFields(const TRingNode& node, heapview::RecordFields& out) {
    out.Value(node.Value).Link("Around", node.Around);
}

inline constexpr frame::Noun kLinkNoun{"článek", "článek", "články", "článků", "v článku", frame::Gender::Masculine};
inline constexpr frame::Noun kRingNoun{"kruh", "kruh", "kruhy", "kruhů", "v kruhu", frame::Gender::Masculine};

inline constexpr std::string_view kAddLines[] = {"N := nový článek", "N.Around := Entry.Around", "Entry.Around := N",
                                                 "Entry := N"};
inline constexpr frame::OperationCode kAdd{"Add(v)", kAddLines};
// The number in a mark is the line of its listing, counted from 1, so reordering kAddLines means
// renumbering the marks. {0} takes the first value handed to MarkStep; {N} and {Entry} take the
// variables watched under those names.
inline constexpr frame::StepMark AddNew{&kAdd, 1, "Nový článek {N} s hodnotou {0}."};
inline constexpr frame::StepMark AddAround{&kAdd, 2, "{N} vede dál na {N.Around}."};
inline constexpr frame::StepMark AddLink{&kAdd, 3, "{Entry} vede na nový článek {N}."};
inline constexpr frame::StepMark AddEntry{&kAdd, 4, "Vstupem kruhu je {N}."};

inline constexpr std::string_view kCutLines[] = {"P := Entry.Around;  Entry.Around := nil;  Entry := nil",
                                                 "dokud P ≠ nil:  Q := P.Around;  uvolni P;  P := Q"};
inline constexpr frame::OperationCode kCut{"Cut", kCutLines, true};
inline constexpr frame::StepMark CutOpen{&kCut, 1, "Kruh se rozpojí za {P}."};
inline constexpr frame::StepMark CutFree{&kCut, 2, "Uvolněn článek; dál {Q}."};

// Entry points at the last record added, and Entry->Around is the first. One pointer therefore
// reaches both ends, and Add needs no walk.
struct Ring {
    TRingNode* Entry = nullptr;

    void Describe(heapview::HeapSnapshot& out) const {
        out.Arranged = heapview::Arrangement::Row;
        out.Structure = kRingNoun;
        out.DeclareNodes<TRingNode>(kLinkNoun);
        // The walk starts one past Entry, so records come out oldest first and Entry's last: 10,
        // 20, 30 after three adds. It tests at the bottom because the starting record is also the
        // stopping one. Whenever Entry is set, its Around must lead to a record.
        if (Entry) {
            const TRingNode* node = Entry->Around;
            do {
                out.Add(node);
                node = node->Around;
            } while (node && node != Entry->Around);
        }
        out.Point("Entry", &Entry, {.Cursor = true, .Entry = true});
    }

    void Add(std::int32_t v) {
        TRingNode* N = frame::NewRecord<TRingNode>();
        // The watch holds the addresses of the variables, not their values, so each mark can tell
        // where Entry and N stand at that moment. Both must outlive it.
        const frame::Watch watch{{"Entry", &Entry}, {"N", &N}};
        N->Value = v;
        frame::MarkStep(AddNew, {v});
        // The new record takes over Entry's link before that link is overwritten; the other way
        // round, the way to the first record would be lost. Adding 30 to 10, 20: 30 leads to 10,
        // then 20 leads to 30. In an empty ring the record leads to itself.
        N->Around = Entry ? Entry->Around : N;
        frame::MarkStep(AddAround);
        if (Entry) Entry->Around = N;
        frame::MarkStep(AddLink);
        Entry = N;
        frame::MarkStep(AddEntry);
    }

    // Frees the records oldest first. On an empty ring it marks only the opening step and frees
    // nothing, so the destructor can run it again after an explicit Cut.
    void Cut() {
        TRingNode* P = Entry ? Entry->Around : nullptr;
        TRingNode* Q = nullptr;
        const frame::Watch watch{{"Entry", &Entry}, {"P", &P}, {"Q", &Q}};
        // Breaking the ring here gives the loop below its end: the last record now leads to nil.
        // Left closed, the walk would return to the first record after it was freed.
        if (Entry) Entry->Around = nullptr;
        Entry = nullptr;
        frame::MarkStep(CutOpen);
        while (P) {
            // The next record is read before P is freed, since P->Around can't be read afterwards.
            // P moves on only after the mark, so the recorded step still has P at the freed
            // record.
            Q = P->Around;
            frame::FreeRecord(P);
            frame::MarkStep(CutFree);
            P = Q;
        }
    }

    ~Ring() { Cut(); }
};

// Runs one operation between the model's begin and end, checks that the replay ends in what
// Describe gives, and hands back that replay. A failed check is reported but doesn't stop the
// test.
template <class Op>
std::shared_ptr<const heapview::Replay> Recorded(heapview::HeapModel& model, Op op) {
    model.BeginOperation("operace");
    op();
    model.EndOperation();
    EXPECT_TRUE(testing_support::ReplayEndsAsDescribed(model));
    return model.LastOperation();
}

std::string Id(const TRingNode* node) { return heapview::IdText(frame::IdOf(node)); }

TEST(ForeignStructure, ARingIsRecordedReplayedAndAskedAboutInItsOwnWords) {
    Ring ring;
    // The model's callback refers to the ring, so the ring is declared first and outlives the
    // model. Its destructor's Cut then runs when the model is already gone.
    heapview::HeapModel model([&](heapview::HeapSnapshot& out) { ring.Describe(out); });
    Recorded(model, [&] { ring.Add(10); });
    Recorded(model, [&] { ring.Add(20); });
    const auto replay = Recorded(model, [&] { ring.Add(30); });
    ASSERT_NE(replay, nullptr);

    // Every step said as its mark says it, the links followed as the ring
    // declares them.
    heapview::ReplayReader reader(replay);
    // After the third add Entry is on 30, and following the links gives 10, then 20.
    const TRingNode* thirty = ring.Entry;
    const TRingNode* ten = thirty->Around;
    const TRingNode* twenty = ten->Around;
    std::vector<std::string> said;
    for (std::size_t i = 0; i < replay->Size(); ++i) said.push_back(reader.Step(i).Narration);
    // Four marks give four sentences, framed by the states before and after. In the fourth
    // sentence Entry is still on 20, because the link is written before Entry moves.
    EXPECT_EQ(said, (std::vector<std::string>{"Před operací.", "Nový článek " + Id(thirty) + " s hodnotou 30.",
                                              Id(thirty) + " vede dál na " + Id(ten) + ".",
                                              Id(twenty) + " vede na nový článek " + Id(thirty) + ".",
                                              "Vstupem kruhu je " + Id(thirty) + ".", "Po operaci."}));

    // The end shows the whole ring, first to last, the last leading back.
    const heapview::HeapSnapshot& end = reader.Step(replay->Size() - 1).Shown;
    ASSERT_EQ(end.Records.size(), 3u);
    EXPECT_EQ(end.Records[0].Value, 10);
    EXPECT_EQ(heapview::LinkTarget(end.Records[2], "Around"), frame::IdOf(ten));

    // The questions come from the recording alone: the link written, the
    // pointer moved.
    std::vector<heapview::QuestionKind> kinds;
    for (const heapview::Question& question : heapview::MakeQuestions(*replay)) kinds.push_back(question.Kind);
    // In the order of Add's steps: N.Around written, Entry.Around written, Entry moved to N.
    // Creating the record asks nothing.
    EXPECT_EQ(kinds, (std::vector<heapview::QuestionKind>{heapview::QuestionKind::Link, heapview::QuestionKind::Link,
                                                          heapview::QuestionKind::Move}));
}

TEST(ForeignStructure, ARingIsLaidOutAndPaintedWithEveryLinkAndLabelClear) {
    Ring ring;
    heapview::HeapModel model([&](heapview::HeapSnapshot& out) { ring.Describe(out); });
    for (int v : {10, 20, 30}) Recorded(model, [&] { ring.Add(v); });
    const auto replay = model.LastOperation();
    ASSERT_NE(replay, nullptr);
    testing_support::ExpectEveryStepClearAndSteady(replay);

    const std::vector<testing_support::LaidOutStep> steps = testing_support::LayOutSteps(replay);
    const heapview::HeapPicture& last = steps.back().Picture;
    ASSERT_EQ(last.Boxes.size(), 3u);
    EXPECT_EQ(last.Arrows.size(), 3u);  // round the ring, the last back to the first
    ASSERT_NE(last.CursorBox(), nullptr);
    // The cursor is Entry, declared so in Describe, hence the box of the newest record. A box's
    // Index counts into the records of the same step's snapshot.
    EXPECT_EQ(steps.back().Snapshot.Records[last.CursorBox()->Index].Value, 30);

    // Painted as any structure is: ink in every box.
    QImage image(static_cast<int>(last.Width) + 20, static_cast<int>(last.Height) + 20, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so it needs a white ground before dark ones can be
    // counted as ink.
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        heapview::PicturePainter().Paint(painter, last, QRectF(0, 0, image.width(), image.height()));
    }
    for (const heapview::HeapBox& box : last.Boxes) {
        int ink = 0;
        // Box coordinates are used directly as pixel positions; each pixel darker than middle grey
        // adds one.
        for (int y = box.Rect.Y; y < box.Rect.Bottom(); ++y)
            for (int x = box.Rect.X; x < box.Rect.Right(); ++x) ink += qGray(image.pixel(x, y)) < 128;
        EXPECT_GT(ink, 20) << "box at " << box.Rect.X << "," << box.Rect.Y;
    }
}

TEST(ForeignStructure, ARingFreedIsAFreedRingInItsOwnWords) {
    Ring ring;
    heapview::HeapModel model([&](heapview::HeapSnapshot& out) { ring.Describe(out); });
    for (int v : {10, 20, 30}) Recorded(model, [&] { ring.Add(v); });
    // The ids are taken before Cut, which frees the records and sets Entry to nil.
    const std::vector<heapview::RecordId> order{frame::IdOf(ring.Entry->Around), frame::IdOf(ring.Entry->Around->Around),
                                                frame::IdOf(ring.Entry)};
    Recorded(model, [&] { ring.Cut(); });
    const auto destroy = model.LastDestroy();
    ASSERT_NE(destroy, nullptr);
    EXPECT_EQ(destroy->FreeOrder, order);
    EXPECT_EQ(destroy->Structure.One, "kruh");
    heapview::ReplayReader reader(destroy);
    // Searching backwards from position 0 can match only at the start, so this checks how the text
    // begins.
    EXPECT_EQ(heapview::FreeOrderText(*destroy).rfind("Uvolněno článků: 3, v pořadí ", 0), 0u);
    // P is left at the link it freed, and said to point at it, once.
    bool said = false;
    // No mark of Cut contains this sentence; it is added to the narration because P still holds
    // the freed record when CutFree is marked.
    for (std::size_t i = 0; i < destroy->Size(); ++i)
        said |= reader.Step(i).Narration.find("P ukazuje na uvolněný článek " + heapview::IdText(order[0])) !=
                std::string::npos;
    EXPECT_TRUE(said);
    // The ring is empty by now and Describe adds no records, so the freed ones are shown from the
    // recording.
    for (const heapview::HeapRecord& record : reader.Step(destroy->Size() - 1).Shown.Records)
        EXPECT_EQ(record.State, heapview::RecordState::Freed);
}

}  // namespace
