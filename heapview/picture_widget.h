// Paints a laid-out heap picture: boxes with each record's id and value, the
// cursor highlighted, gap boxes with their counts, arrows and pointer tags.
// Part of the heap view.
#pragma once

#include <QWidget>

#include <cstdint>
#include <vector>

#include "heapview/layout.h"
#include "heapview/snapshot.h"

namespace heapview {

class HeapPictureWidget : public QWidget {
public:
    explicit HeapPictureWidget(QWidget* parent = nullptr);

    // Keeps what it needs of the snapshot, so the snapshot may change after.
    void SetPicture(const HeapPicture& picture, const HeapSnapshot& snapshot);

    const HeapPicture& Picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    HeapPicture picture_;
    std::vector<RecordId> ids_;  // per box; kNilId for a gap box
    std::vector<std::int32_t> values_;
};

}  // namespace heapview
