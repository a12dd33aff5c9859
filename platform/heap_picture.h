// Paints a laid-out heap picture: boxes with each record's id and value, the
// cursor highlighted, gap boxes with their counts, arrows and pointer tags.
// Internal to the platform layer.
#pragma once

#include <QWidget>

#include <cstdint>
#include <vector>

#include "frame/heap_layout.h"
#include "frame/heap_snapshot.h"

namespace platform::detail {

class HeapPictureWidget : public QWidget {
public:
    explicit HeapPictureWidget(QWidget* parent = nullptr);

    // Keeps what it needs of the snapshot, so the snapshot may change after.
    void SetPicture(const frame::HeapPicture& picture, const frame::HeapSnapshot& snapshot);

    const frame::HeapPicture& Picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    frame::HeapPicture picture_;
    std::vector<frame::RecordId> ids_;  // per box; kNilId for a gap box
    std::vector<std::int32_t> values_;
};

}  // namespace platform::detail
