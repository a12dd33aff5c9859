// Lays out one snapshot, a stage at a time; each stage adds to the picture
// what the ones before it leave room for: the structure's records in their
// places, the records apart, the boxes, the work memory (layout_work.cpp),
// the links, then the labels where nothing else is (layout_labels.cpp), and
// the extent.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "heapview/model/snapshot.h"
#include "heapview/picture/arrows.h"
#include "heapview/picture/layout.h"
#include "heapview/picture/labels.h"
#include "heapview/picture/obstacles.h"
#include "heapview/picture/picture.h"
#include "heapview/picture/placement.h"
#include "heapview/picture/rows.h"

namespace heapview::layout {

class Layout {
public:
    Layout(const HeapSnapshot& snapshot, const HeapLayoutLimits& limits, const HeapScene& scene);

    HeapPicture Run();

private:
    void PlaceStructure();
    void PlaceApart();
    void MakeBoxes();
    void PlaceWork();
    // Where the k-th place of the work memory's line stands, counted from
    // its head; with `ghost`, a freed record's that left it there.
    using WorkPlace = std::function<HeapRect(int k, bool ghost)>;
    WorkPlace WorkRow(int room);
    WorkPlace WorkColumn(int room, int count);
    void AddWorkBoxes(const WorkPlace& place);
    void Link();
    void LinkWork(const ArrowMaker& maker);
    void GatherObstacles();
    void PlaceNotes();
    void PlaceTags();
    void Finish();

    const HeapSnapshot& snapshot_;
    const HeapLayoutLimits& limits_;
    const HeapScene& scene_;
    const std::size_t n_;
    Index index_;
    std::vector<BoxPlace> places_;
    HeapPicture picture_;

    std::vector<HeapRect> rects_;       // of each record
    std::vector<std::size_t> boxOf_;    // for each record: its box, a gap's for one left out
    std::vector<Item> items_;           // of a row or column: its boxes, records or gaps
    std::vector<std::size_t> itemOf_;   // for each record: its item, or kGapBox
    std::vector<char> itemFilled_;      // whether a record stands in the item's place
    int widest_ = 0;                    // of a row's or column's items
    int structureRight_ = 0;            // what the records apart and the work memory stand right of
    int apartRight_ = 0;
    std::vector<std::size_t> boxItem_;  // for each box of the structure: its item, or kGapBox
    std::size_t structureBoxes_ = 0;    // the structure's boxes come first, then the work memory's
    std::size_t firstWork_ = 0;
    bool workInRow_ = false;            // the work memory is drawn as a row, not a column
    int workRoomBottom_ = 0;            // where the work memory of the scene's busiest step ends
    int workRoomRight_ = 0;

    Obstacles solid_;   // what a label must not cover
    Obstacles labels_;  // what a tag's arrow must not cross
    std::vector<std::size_t> boxItemId_;  // each box's item among labels_
    std::vector<TagRequest> nowhere_;     // pointers at nothing drawn: a freed address
};

}  // namespace heapview::layout
