// Checks of a laid-out heap picture that hold for every step of every replay:
// no label is covered by an arrow or its head, and between two steps a record
// the step did not move stays where it was. And the steps of a replay laid
// out as the view lays them out: one scene, begun at the last step.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "heapview/model/record_texts.h"
#include "heapview/model/replay.h"
#include "heapview/model/replay_reader.h"
#include "heapview/picture/layout.h"

namespace testing_support {

struct LaidOutStep {
    heapview::HeapSnapshot Snapshot;
    heapview::HeapPicture Picture;
};

// Every step of the replay, laid out in one scene as the view does: the scene
// begins where the view opens it, at the last step, and keeps its wrapping.
inline std::vector<LaidOutStep> LayOutSteps(const std::shared_ptr<const heapview::Replay>& replay,
                                            const heapview::HeapLayoutLimits& limits = {}) {
    heapview::ReplayReader reader(replay);
    heapview::HeapScene scene = heapview::SceneOf(*replay);
    scene.PerLine = heapview::LayOutHeap(reader.Step(replay->Size() - 1).Shown, limits, scene).PerLine;
    std::vector<LaidOutStep> steps;
    for (std::size_t i = 0; i < replay->Size(); ++i) {
        LaidOutStep& step = steps.emplace_back();
        step.Snapshot = reader.Step(i).Shown;
        step.Picture = heapview::LayOutHeap(step.Snapshot, limits, scene);
    }
    return steps;
}

// The box drawn for the record of that id, or nullptr.
inline const heapview::HeapBox* BoxOfId(const LaidOutStep& step, heapview::RecordId id) {
    for (std::size_t i = 0; i < step.Snapshot.Records.size(); ++i)
        if (step.Snapshot.Records[i].Id == id) return step.Picture.BoxOf(i);
    return nullptr;
}

inline std::vector<heapview::HeapPoint> PathOf(const heapview::HeapArrow& arrow) {
    std::vector<heapview::HeapPoint> path{{arrow.X1, arrow.Y1}};
    path.insert(path.end(), arrow.Via.begin(), arrow.Via.end());
    path.push_back({arrow.X2, arrow.Y2});
    return path;
}

// Whether the segment from a to b passes through the inside of the rectangle:
// the part of it left after clipping to each side in turn is not empty.
inline bool Crosses(heapview::HeapPoint a, heapview::HeapPoint b, const heapview::HeapRect& r) {
    double from = 0, to = 1;
    const double dx = b.X - a.X, dy = b.Y - a.Y;
    const double sides[4][2] = {{-dx, a.X - static_cast<double>(r.X)},
                                {dx, r.Right() - static_cast<double>(a.X)},
                                {-dy, a.Y - static_cast<double>(r.Y)},
                                {dy, r.Bottom() - static_cast<double>(a.Y)}};
    for (const auto& [p, q] : sides) {
        if (p == 0) {
            if (q <= 0) return false;
            continue;
        }
        const double t = q / p;
        if (p < 0)
            from = std::max(from, t);
        else
            to = std::min(to, t);
    }
    return to - from > 1e-9;
}

// No arrow, nor its head, lies on a tag, a ghost's note or a heading; a
// tag's own arrow starts at its edge.
inline testing::AssertionResult LabelsClear(const heapview::HeapPicture& picture) {
    struct Label {
        heapview::HeapRect Rect;
        std::string What;
        const heapview::HeapArrow* Own = nullptr;
    };
    std::vector<Label> labels;
    for (const heapview::HeapTag& tag : picture.Tags) labels.push_back({tag.Rect, "tag " + std::string(tag.Lines.front()), &tag.Arrow});
    for (const heapview::HeapCaption& note : picture.Notes) labels.push_back({note.Rect, "note " + note.Text});
    for (const heapview::HeapCaption& caption : picture.Captions) labels.push_back({caption.Rect, "heading " + caption.Text});
    std::vector<const heapview::HeapArrow*> arrows;
    for (const heapview::HeapArrow& arrow : picture.Arrows) arrows.push_back(&arrow);
    for (const heapview::HeapTag& tag : picture.Tags) arrows.push_back(&tag.Arrow);
    for (const Label& label : labels)
        for (const heapview::HeapArrow* arrow : arrows) {
            if (arrow == label.Own) continue;
            const heapview::HeapRect head = heapview::ArrowHeadBounds(*arrow);
            if (head.Intersects(label.Rect) && !arrow->Cross)
                return testing::AssertionFailure() << "an arrowhead at " << arrow->X2 << "," << arrow->Y2 << " lands on the "
                                                   << label.What;
            const std::vector<heapview::HeapPoint> path = PathOf(*arrow);
            for (std::size_t k = 0; k + 1 < path.size(); ++k)
                if (Crosses(path[k], path[k + 1], label.Rect))
                    return testing::AssertionFailure() << "an arrow from " << arrow->X1 << "," << arrow->Y1 << " crosses the "
                                                       << label.What;
        }
    for (std::size_t a = 0; a < labels.size(); ++a) {
        for (std::size_t b = a + 1; b < labels.size(); ++b)
            if (labels[a].Rect.Intersects(labels[b].Rect))
                return testing::AssertionFailure() << "the " << labels[a].What << " overlaps the " << labels[b].What;
        for (const heapview::HeapBox& box : picture.Boxes)
            if (labels[a].Rect.Intersects(box.Rect))
                return testing::AssertionFailure() << "the " << labels[a].What << " covers a box at " << box.Rect.X << ","
                                                   << box.Rect.Y;
    }
    return testing::AssertionSuccess();
}

// Between two steps at which no record joined the structure from apart, a
// record that stands as it stood (in place, or out of it) is drawn where it
// was.
inline testing::AssertionResult UnmovedStayPut(const LaidOutStep& before, const LaidOutStep& after) {
    const auto apart = [](const LaidOutStep& step) {
        std::vector<heapview::RecordId> ids;
        for (const heapview::HeapBox& box : step.Picture.Boxes)
            if (box.Kind == heapview::BoxKind::Record && box.Place == heapview::BoxPlace::Apart)
                ids.push_back(step.Snapshot.Records[box.Index].Id);
        return ids;
    };
    if (apart(before) != apart(after)) return testing::AssertionSuccess();  // a record was linked in: the rest make room
    for (const heapview::HeapBox& box : after.Picture.Boxes) {
        if (box.Kind != heapview::BoxKind::Record) continue;
        const heapview::RecordId id = after.Snapshot.Records[box.Index].Id;
        const heapview::HeapBox* was = BoxOfId(before, id);
        if (!was || was->Place != box.Place) continue;
        if (!(was->Rect == box.Rect))
            return testing::AssertionFailure() << heapview::IdText(id) << " moved from " << was->Rect.X << "," << was->Rect.Y
                                               << " to " << box.Rect.X << "," << box.Rect.Y;
    }
    return testing::AssertionSuccess();
}

// Both checks over every step of a replay.
inline void ExpectEveryStepClearAndSteady(const std::shared_ptr<const heapview::Replay>& replay,
                                          const heapview::HeapLayoutLimits& limits = {}) {
    const std::vector<LaidOutStep> steps = LayOutSteps(replay, limits);
    heapview::ReplayReader reader(replay);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        EXPECT_TRUE(LabelsClear(steps[i].Picture)) << "step " << i << ": " << reader.Step(i).Narration;
        if (i > 0) {
            EXPECT_TRUE(UnmovedStayPut(steps[i - 1], steps[i])) << "step " << i << ": " << reader.Step(i).Narration;
        }
    }
}

}  // namespace testing_support
