// Shows a picture of the heap on the screen (painter.h draws it): scrolled
// where it is larger than its area, zoomed by Ctrl+wheel or Ctrl+plus and
// Ctrl+minus about the mouse pointer, fitted again by Ctrl+0; and under it a
// legend of what each colour and mark means, at a size that does not zoom.
//
// The steps of one replay are one scene (scene_fit.h): within it the scale
// and the wrapping stay, so that nothing moves between steps but what the
// step moved; a new scene fits afresh. A step shown while the widget is out
// of sight is laid out only when it comes into sight.
//
// Answering a question, the records that can be chosen get a place each laid
// over their box, and nil an empty place in the view's corner (answer_button.h).
#pragma once

#include <QScrollArea>
#include <QWidget>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "heapview/model/snapshot.h"
#include "heapview/picture/export.h"
#include "heapview/picture/layout.h"
#include "heapview/picture/legend.h"
#include "heapview/picture/painter.h"
#include "heapview/picture/picture.h"
#include "heapview/picture/scene_fit.h"

class QPainter;

namespace heapview {

class AnswerButton;
class HeapPictureCanvas;
class LegendStrip;

// A record that can be chosen as an answer, and its name for screen readers.
struct PictureChoice {
    RecordId Id = kNilId;
    QString Name;
};

class HeapPictureWidget : public QScrollArea {
public:
    explicit HeapPictureWidget(QWidget* parent = nullptr);

    // Keeps what it needs of the snapshot, so the snapshot may change after.
    // A structure shown without its replay: the newest record is taken for
    // the one its operation allocated, unless it was seen freed.
    void SetSnapshot(const HeapSnapshot& snapshot, bool newScene = true);
    // A step of a replay, whose scene (SceneOf) says which records its
    // operation allocated: those stand apart until something links them.
    void SetStep(const HeapSnapshot& shown, const HeapScene& scene, bool newScene);
    // Told whenever the user zooms or fits again, with the scale then.
    void SetOnZoom(std::function<void(double scale)> onZoom) { onZoom_ = std::move(onZoom); }
    // Told whenever it is given a step or a structure to show.
    void SetOnShown(std::function<void()> onShown) { onShown_ = std::move(onShown); }
    // The step or the structure it shows.
    const HeapSnapshot& Shown() const { return snapshot_; }

    const HeapPicture& Picture() const;
    // The scale the picture is drawn at: the scene's fitting one unless zoomed.
    double Scale() const;
    bool Fitting() const { return fitting_; }
    // The legend under the picture.
    const QWidget* LegendWidget() const;
    // The whole picture at its own size, not only what is scrolled into
    // sight, with its whole legend: for saving and copying.
    Drawing WholeDrawing() const;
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
    bool OrderHidden() const { return orderHidden_; }

    // About the mouse pointer when it is over the picture, else about the middle.
    void ZoomIn();
    void ZoomOut();
    void Fit();
    // Zooms to the scale keeping the point of the picture under `anchor` (in
    // the viewport's coordinates) where it is.
    void ZoomAbout(double scale, QPointF anchor);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class HeapPictureCanvas;
    void Show(bool newScene);
    void LayOut() const;
    void LayOutNow();
    // Sizes the canvas to the picture at its scale and puts the picture in
    // it: where the scene put it, or, with an anchor, so that `point` of the
    // picture comes under the anchor.
    void Place(bool centre, const QPointF* anchor = nullptr, QPointF point = {});
    std::vector<const HeapBox*> InSight() const;
    void ScrollToStep();
    void PlaceLegend();
    QPointF ZoomAnchor() const;
    void PlaceChoices();
    void FocusChoice(AnswerButton* from, int step);

    HeapSnapshot snapshot_;
    mutable SceneFit fit_;
    mutable HeapPicture picture_;
    mutable bool stale_ = false;  // a step not laid out yet
    mutable bool refit_ = false;  // the scene to be fitted anew to the area
    PicturePainter painter_;
    Legend legend_;
    HeapPictureCanvas* canvas_;
    LegendStrip* strip_;
    bool fitting_ = true;
    double zoom_ = 1.0;
    // Where the picture's corner stands in the canvas: the scene centres a
    // small picture once and keeps it there, so that a record a step did not
    // move stays put on the screen.
    QPointF offset_;
    std::function<void(double)> onZoom_;
    std::function<void()> onShown_;
    std::vector<AnswerButton*> choices_;  // over the canvas, in reading order
    AnswerButton* nilPlace_ = nullptr;    // over the viewport's corner
    std::optional<std::pair<RecordId, RecordId>> answered_;  // right, chosen: kept in sight till the next step
    bool orderHidden_ = false;
};

}  // namespace heapview
