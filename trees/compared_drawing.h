// A pane's picture on the screen (compared_picture.h): fitted to its area,
// so that the whole tree and its work memory are seen without scrolling, and
// kept at that size through the steps of a replay. The page zooms every pane
// alike against that fitted size; zoomed past its area, the picture scrolls.
// Guessing, each node that can be chosen gets a place laid over its box
// (answer_button.h).
#pragma once

#include <QScrollArea>
#include <QString>

#include <functional>
#include <utility>
#include <vector>

#include "heapview/model/record.h"
#include "trees/compared_figure.h"
#include "trees/compared_picture.h"

namespace heapview {
class AnswerButton;
}

namespace trees {

// A node that can be chosen as an answer, and its name for screen readers.
struct NodeChoice {
    heapview::RecordId Id = heapview::kNilId;
    QString Name;
};

class ComparedDrawing : public QScrollArea {
public:
    explicit ComparedDrawing(QWidget* parent = nullptr);

    // The figure of a new replay (`newScene`), planned afresh, or of another
    // step of the same one.
    void Show(const ComparedFigure& figure, bool newScene);
    const ComparedFigure& Figure() const { return figure_; }
    // The zoom against the fitted size, 1 for fitted; and the largest text
    // size a fitted picture takes (larger when presented).
    void SetZoom(double zoom);
    double Zoom() const { return zoom_; }
    void SetMostPixels(int most);
    void SetOrderHidden(bool hidden);
    bool OrderHidden() const { return orderHidden_; }
    // Told of the wheel turned over the picture with Ctrl held: by how many
    // steps, positive to zoom in.
    void SetOnWheelZoom(std::function<void(int steps)> onWheel) { onWheel_ = std::move(onWheel); }

    // As painted now, and where its corner stands in the scrolled canvas
    // (widget()).
    const FigurePlan& Plan() const { return plan_; }
    QPointF Corner() const { return corner_; }
    // The node drawn at a point of the canvas, or -1; and what its tip says
    // of it: "#13: hodnota 59, uvolní se jako 11.".
    int NodeAt(QPointF point) const;
    QString NodeNote(std::size_t node) const;

    // Offers the nodes as answers; the one chosen is told. The first place
    // takes the keyboard when `focus`.
    void SetChoices(const std::vector<NodeChoice>& choices, std::function<void(heapview::RecordId)> onChoose,
                    bool focus);
    // After the answer: the right place marked right, the one chosen marked
    // wrong unless it was right, nothing more to choose.
    void MarkAnswer(heapview::RecordId chosen, heapview::RecordId right);
    void ClearChoices();
    // In reading order.
    std::vector<heapview::AnswerButton*> ChoicePlaces() const { return choices_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    // Plans the picture for the area and the zoom, sizes the canvas to it,
    // keeping the middle of what is seen, and puts the places over the nodes.
    void Replan();
    void PlaceChoices();
    void FocusChoice(heapview::AnswerButton* from, int step);

    ComparedFigure figure_;
    FigurePlan fitted_;
    FigurePlan plan_;
    QPointF corner_;
    double zoom_ = 1.0;
    int most_ = kUsualPixels;
    bool orderHidden_ = false;
    std::function<void(int)> onWheel_;
    std::vector<heapview::AnswerButton*> choices_;
};

}  // namespace trees
