// Draws a heap snapshot laid out as boxes, arrows and tags: each record's id
// and value, the cursor highlighted, records freed by a replayed operation as
// ghosts, the record a step is about outlined, work cells and open calls
// beside the structure. The drawing fits its area unless the user zooms:
// Ctrl+wheel or Ctrl+plus and Ctrl+minus zoom, Ctrl+0 fits again.
#pragma once

#include <QScrollArea>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "heapview/layout.h"
#include "heapview/snapshot.h"

namespace heapview {

class HeapPictureCanvas;

class HeapPictureWidget : public QScrollArea {
public:
    explicit HeapPictureWidget(QWidget* parent = nullptr);

    // Keeps what it needs of the snapshot, so the snapshot may change after.
    // The steps of one replay are one scene: within it the scale stays, so
    // that nothing jumps between steps; a new scene fits afresh.
    void SetSnapshot(const HeapSnapshot& snapshot, bool newScene = true);
    // Told whenever the user zooms or fits again, with the scale then.
    void SetOnZoom(std::function<void(double scale)> onZoom) { onZoom_ = std::move(onZoom); }

    const HeapPicture& Picture() const { return picture_; }
    // The scale the picture is drawn at: the fitting one unless zoomed.
    double Scale() const;
    bool Fitting() const { return fitting_; }

    void ZoomIn();
    void ZoomOut();
    void Fit();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    friend class HeapPictureCanvas;
    void LayOut();
    void ZoomTo(double scale);

    HeapSnapshot snapshot_;
    HeapPicture picture_;
    HeapPictureCanvas* canvas_;
    bool fitting_ = true;
    double zoom_ = 1.0;
    std::function<void(double)> onZoom_;
};

}  // namespace heapview
