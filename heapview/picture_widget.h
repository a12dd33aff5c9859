// Draws a heap snapshot laid out as boxes of fields, arrows and tags: each
// record's fields with its id, nil as a slash, the cursor highlighted,
// records freed by a replayed operation as ghosts that say when they went,
// pointers to freed records dangling, the record a step is about outlined,
// work cells and open calls beside the structure; and under it a legend of
// what each colour and mark means, at a size that does not zoom.
//
// The steps of one replay are one scene: within it the scale and the wrapping
// stay, so that nothing moves between steps but what the step moved; a new
// scene fits afresh. Ctrl+wheel or Ctrl+plus and Ctrl+minus zoom about the
// mouse pointer, Ctrl+0 fits again.
//
// Answering a question, the records that can be chosen get a place each laid
// over their box, and nil an empty place in the view's corner (AnswerButton).
#pragma once

#include <QScrollArea>
#include <QWidget>

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "heapview/layout.h"
#include "heapview/replay.h"
#include "heapview/snapshot.h"

class QPainter;

namespace heapview {

class AnswerButton;
class HeapPictureCanvas;

// A record that can be chosen as an answer, and its name for screen readers.
struct PictureChoice {
    RecordId Id = kNilId;
    QString Name;
};
class HeapLegend;

class HeapPictureWidget : public QScrollArea {
public:
    explicit HeapPictureWidget(QWidget* parent = nullptr);

    // Keeps what it needs of the snapshot, so the snapshot may change after.
    // The steps of one replay are one scene: within it the scale stays, so
    // that nothing jumps between steps; a new scene fits afresh. Without the
    // replay, the newest record is taken for the one its operation allocated.
    void SetSnapshot(const HeapSnapshot& snapshot, bool newScene = true);
    // Step `step` of a replay, which also says which records its operation
    // allocated: those stand apart until something links them.
    void SetReplayStep(const Replay& replay, std::size_t step, bool newScene);
    // A step whose scene is known apart from its replay (SceneOf).
    void SetSnapshot(const HeapSnapshot& snapshot, const HeapScene& scene, bool newScene);
    // Told whenever the user zooms or fits again, with the scale then.
    void SetOnZoom(std::function<void(double scale)> onZoom) { onZoom_ = std::move(onZoom); }

    const HeapPicture& Picture() const { return picture_; }
    // The scale the picture is drawn at: the scene's fitting one unless zoomed.
    double Scale() const;
    bool Fitting() const { return fitting_; }
    // The legend under the picture.
    const QWidget* Legend() const;
    // The whole picture at that scale, not only what is scrolled into sight,
    // with the whole legend under it at its own size: for saving and copying.
    // Trimmed, it leaves out the room the scene keeps for other steps; else
    // each step of the scene stands where the others do.
    QSizeF WholeSize(double scale, bool trim = true) const;
    void PaintWhole(QPainter& painter, double scale, bool trim = true) const;
    // A picture narrower than this still gets a legend in few lines.
    static constexpr double kLeastLegendWidth = 480;
    static constexpr double kWholeMargin = 10;
    // Where a point of the picture (in its own pixels) is shown, in the
    // viewport's coordinates.
    QPointF ViewportPoint(QPointF picturePoint) const;

    // Offers the records (and, with `nil`, the empty place) as answers; the
    // one chosen is told. The first place takes the keyboard when `focus`.
    void SetChoices(const std::vector<PictureChoice>& choices, bool nil, std::function<void(RecordId)> onChoose,
                    bool focus);
    // After the answer: the choice marked wrong unless it was right, the right
    // one marked right, nothing more to choose.
    void MarkAnswer(RecordId chosen, RecordId right);
    void ClearChoices();
    // The places offered now, records first in reading order, nil last.
    std::vector<AnswerButton*> ChoicePlaces() const;
    // The free order's badges hidden on records not freed yet: it would
    // answer the questions ahead.
    void SetOrderHidden(bool hidden);

    // About the mouse pointer when it is over the picture, else about the middle.
    void ZoomIn();
    void ZoomOut();
    void Fit();
    // Zooms to the scale keeping the point of the picture under `anchor` (in
    // the viewport's coordinates) where it is.
    void ZoomAbout(double scale, QPointF anchor);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class HeapPictureCanvas;
    void Show(bool newScene);
    void LayOut(bool refit);
    // Sizes the canvas to the picture at its scale and puts the picture in
    // it: where the scene put it, or, with an anchor, so that `point` of the
    // picture comes under the anchor.
    void Place(bool centre, const QPointF* anchor = nullptr, QPointF point = {});
    void PlaceLegend();
    QPointF ZoomAnchor() const;
    void PlaceChoices();
    void FocusChoice(AnswerButton* from, int step);
    QRectF WholeArea(bool trim) const;

    HeapSnapshot snapshot_;
    HeapScene scene_;
    HeapPicture picture_;
    HeapPictureCanvas* canvas_;
    HeapLegend* legend_;
    bool fitting_ = true;
    double sceneScale_ = 0;  // the scene's fitting scale; 0 until it is laid out
    double zoom_ = 1.0;
    // Where the picture's corner stands in the canvas: the scene centres a
    // small picture once and keeps it there, so that a record a step did not
    // move stays put on the screen.
    QPointF offset_;
    std::function<void(double)> onZoom_;
    std::vector<AnswerButton*> choices_;  // over the canvas, in reading order
    AnswerButton* nilPlace_ = nullptr;    // over the viewport's corner
    bool orderHidden_ = false;
};

}  // namespace heapview
