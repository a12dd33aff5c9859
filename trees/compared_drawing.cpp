/*
 * Shows a figure on a canvas inside a scroll area and lets its nodes be pointed at or chosen. A
 * new scene, size or zoom goes through Replan, which lays the figure out, sizes the canvas and
 * centres the picture; a further step of the same scene keeps that plan and only repaints.
 * Painting, hit testing and the answer buttons all use the same plan and corner, so they agree on
 * where a node is. Choices are matched by id against the current figure, so the figure has to be
 * shown before they are offered.
 */
#include "trees/compared_drawing.h"

#include <QHelpEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

#include "heapview/window/answer_button.h"

namespace trees {
namespace {

// Paints the pane's figure as its drawing planned it; over a node, its tip
// names it as the narration does.
class FigureCanvas : public QWidget {
public:
    // Keeps only a reference, so every paint and tip reads the drawing's current state and nothing
    // has to be handed over on a change.
    FigureCanvas(const ComparedDrawing& drawing, QWidget* parent) : QWidget(parent), drawing_(drawing) {}

protected:
    bool event(QEvent* event) override {
        if (event->type() != QEvent::ToolTip) return QWidget::event(event);
        const auto* help = static_cast<QHelpEvent*>(event);
        const int node = drawing_.NodeAt(help->pos());
        if (node < 0) {
            // Ignoring the event lets Qt offer it to the parent widgets, up to the drawing, whose
            // tip is set in its constructor.
            event->ignore();  // the picture's own tip, what its colours mean
            return false;
        }
        QToolTip::showText(help->globalPos(), drawing_.NodeNote(static_cast<std::size_t>(node)), this);
        return true;
    }

    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), palette().base());
        painter.translate(drawing_.Corner());
        PaintFigure(painter, drawing_.Figure(), drawing_.Plan(), drawing_.OrderHidden());
    }

private:
    const ComparedDrawing& drawing_;
};

}  // namespace

ComparedDrawing::ComparedDrawing(QWidget* parent) : QScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    // The canvas only stores the reference while it is built, so passing a drawing still under
    // construction is harmless. The scroll area then owns the canvas; its size is left to Replan,
    // hence the resizable flag is off.
    setWidget(new FigureCanvas(*this, this));
    setWidgetResizable(false);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    setToolTip(QStringLiteral(
        "Pod hodnotou uzlu červeně jeho pořadí při uvolňování. Žlutý uzel: ten, se kterým se právě pracuje; "
        "modrý nebo zelený: čeká v buňce nebo ve volání; šedý čárkovaný: už uvolněný; oranžový okraj: změněn "
        "v kroku. Vedle nebo pod stromem buňky nebo volání, vrchol či čelo první."));
}

void ComparedDrawing::Show(const ComparedFigure& figure, bool newScene) {
    figure_ = figure;
    // Plan and figure are paired by index, so a different node count forces a new plan even within
    // a scene.
    if (newScene || plan_.Nodes.size() != figure_.Nodes.size()) {
        fitted_ = {};
        Replan();
        return;
    }
    PlaceChoices();
    widget()->update();
}

void ComparedDrawing::SetZoom(double zoom) {
    if (zoom == zoom_) return;
    zoom_ = zoom;
    Replan();
}

void ComparedDrawing::SetMostPixels(int most) {
    if (most == most_) return;
    most_ = most;
    fitted_ = {};
    Replan();
}

void ComparedDrawing::SetOrderHidden(bool hidden) {
    orderHidden_ = hidden;
    widget()->update();
}

void ComparedDrawing::Replan() {
    // The viewport's size as if no scroll bars were shown, so the fit does not depend on which
    // bars happen to be visible now.
    const QSize area = maximumViewportSize();
    QWidget* canvas = widget();
    // The middle of what is seen, as a share of the canvas, stays in the middle.
    const double middleX = (horizontalScrollBar()->value() + viewport()->width() / 2.0) / std::max(1, canvas->width());
    const double middleY = (verticalScrollBar()->value() + viewport()->height() / 2.0) / std::max(1, canvas->height());
    // The fitted plan is made even when zoomed, because the zoom multiplies its scale. Passing on
    // its Work keeps the work memory where the fit put it.
    fitted_ = FitFigure(figure_, font(), area, most_);
    plan_ = zoom_ == 1.0 ? fitted_ : PlanFigure(figure_, font(), fitted_.Scale() * zoom_, fitted_.Work);
    const QSize drawn(static_cast<int>(std::ceil(plan_.Size.width())), static_cast<int>(std::ceil(plan_.Size.height())));
    // A scroll bar takes room from the other way, which may call for the other bar.
    const int barWidth = verticalScrollBar()->sizeHint().width();
    const int barHeight = horizontalScrollBar()->sizeHint().height();
    bool wide = drawn.width() > area.width(), tall = drawn.height() > area.height();
    // With an area of 400 by 300, bars 16 thick and a picture of 410 by 290, the picture is too
    // wide; the horizontal bar leaves 284 in height, so the vertical bar is needed as well.
    tall = tall || (wide && drawn.height() > area.height() - barHeight);
    wide = wide || (tall && drawn.width() > area.width() - barWidth);
    // At least as large as the visible area, so that a small picture can be centred in it.
    const QSize size(std::max(drawn.width(), area.width() - (tall ? barWidth : 0)),
                     std::max(drawn.height(), area.height() - (wide ? barHeight : 0)));
    canvas->resize(size);
    corner_ = QPointF((size.width() - plan_.Size.width()) / 2, (size.height() - plan_.Size.height()) / 2);
    // Must follow the canvas resize, which sets the range of the bars. With a 400 wide viewport at
    // 200 on an 800 wide canvas the middle is 0.5; on a 1600 wide canvas the bar goes to 0.5 *
    // 1600 - 200 = 600.
    horizontalScrollBar()->setValue(static_cast<int>(middleX * size.width() - viewport()->width() / 2.0));
    verticalScrollBar()->setValue(static_cast<int>(middleY * size.height() - viewport()->height() / 2.0));
    PlaceChoices();
    canvas->update();
}

void ComparedDrawing::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    Replan();
}

void ComparedDrawing::wheelEvent(QWheelEvent* event) {
    if (!(event->modifiers() & Qt::ControlModifier)) {
        QScrollArea::wheelEvent(event);
        return;
    }
    // Qt reports 120 for one notch of a usual wheel, so 240 gives 2 and -120 gives -1. The event
    // is accepted even when no whole step results, so the picture does not scroll while Ctrl is
    // held.
    const int steps = event->angleDelta().y() / 120;
    if (steps != 0 && onWheel_) onWheel_(steps);
    event->accept();
}

int ComparedDrawing::NodeAt(QPointF point) const {
    // The point is in canvas coordinates and the plan starts at its own zero, hence the shift by
    // the corner. The index returned fits figure_.Nodes as well.
    for (std::size_t k = 0; k < plan_.Nodes.size(); ++k)
        if (plan_.NodeSeen(k).translated(corner_).contains(point)) return static_cast<int>(k);
    return -1;
}

QString ComparedDrawing::NodeNote(std::size_t node) const {
    const FigureNode& shown = figure_.Nodes[node];
    QString note = QStringLiteral("#%1: hodnota %2").arg(shown.Id).arg(shown.Value);
    // A freed node tells its order even when orders are hidden; hiding only covers those still to
    // come.
    if (shown.Freed)
        note += QStringLiteral(", uvolněn jako %1.").arg(shown.Order);
    else if (!orderHidden_)
        note += QStringLiteral(", uvolní se jako %1.").arg(shown.Order);
    else
        note += QStringLiteral(".");
    return note;
}

void ComparedDrawing::SetChoices(const std::vector<NodeChoice>& choices,
                                 std::function<void(heapview::RecordId)> onChoose, bool focus) {
    ClearChoices();
    // In reading order: top to bottom, then left to right, as the nodes stand.
    std::vector<std::pair<const FigureNode*, const NodeChoice*>> placed;
    // A choice whose id is not in the figure gets no button.
    for (const NodeChoice& choice : choices)
        for (const FigureNode& node : figure_.Nodes)
            if (node.Id == choice.Id) placed.emplace_back(&node, &choice);
    std::stable_sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) {
        return a.first->Depth != b.first->Depth ? a.first->Depth < b.first->Depth : a.first->X < b.first->X;
    });
    for (const auto& [node, choice] : placed) {
        auto* place = new heapview::AnswerButton(choice->Id, choice->Name, widget());
        // The callback and the id are copied into the connection, so neither the caller's function
        // nor the choices list has to outlive this call.
        QObject::connect(place, &heapview::AnswerButton::clicked, this, [onChoose, id = place->Id()] { onChoose(id); });
        place->SetOnArrow([this, place](int step) { FocusChoice(place, step); });
        place->show();
        choices_.push_back(place);
    }
    PlaceChoices();
    if (focus && !choices_.empty()) choices_.front()->setFocus(Qt::OtherFocusReason);
}

void ComparedDrawing::MarkAnswer(heapview::RecordId chosen, heapview::RecordId right) {
    for (heapview::AnswerButton* place : choices_) {
        place->setEnabled(false);
        place->setFocusPolicy(Qt::NoFocus);
        // The right node is tested first, so a correct choice, where both ids are equal, is marked
        // correct and never wrong.
        if (place->Id() == right)
            place->SetMark(heapview::AnswerButton::Mark::Correct);
        else if (place->Id() == chosen)
            place->SetMark(heapview::AnswerButton::Mark::Wrong);
        else
            place->hide();
    }
    setFocus(Qt::OtherFocusReason);
}

void ComparedDrawing::ClearChoices() {
    // Read before the buttons are hidden, as hiding a focused widget moves the focus elsewhere.
    const bool had = hasFocus() || (focusWidget() && isAncestorOf(focusWidget()));
    // Later: the place may be the one whose click is being answered.
    for (heapview::AnswerButton* place : choices_) {
        place->hide();
        place->deleteLater();
    }
    // Emptied at once, so placing and arrow keys no longer reach buttons that are waiting to be
    // deleted.
    choices_.clear();
    if (had) setFocus(Qt::OtherFocusReason);
}

// Each place a little larger than its node, so that its outline is seen round it.
void ComparedDrawing::PlaceChoices() {
    for (heapview::AnswerButton* place : choices_)
        for (std::size_t k = 0; k < figure_.Nodes.size() && k < plan_.Nodes.size(); ++k)
            if (figure_.Nodes[k].Id == place->Id()) {
                const QRectF seen = plan_.NodeSeen(k).translated(corner_);
                // The box is first widened to whole pixels: a node from 10.4 to 20.2 becomes 10 to
                // 21, and its button 7 to 24.
                place->setGeometry(seen.toAlignedRect().adjusted(-3, -3, 3, 3));
                break;
            }
}

void ComparedDrawing::FocusChoice(heapview::AnswerButton* from, int step) {
    const auto at = std::find(choices_.begin(), choices_.end(), from);
    if (at == choices_.end()) return;
    const auto count = static_cast<std::ptrdiff_t>(choices_.size());
    // Adding count keeps the sum from going negative for a step of -1: of four buttons, the first
    // goes to (0 - 1 + 4) % 4 = 3, and the last with +1 to (3 + 1 + 4) % 4 = 0.
    heapview::AnswerButton* next = choices_[static_cast<std::size_t>((at - choices_.begin() + step + count) % count)];
    next->setFocus(Qt::TabFocusReason);
    ensureWidgetVisible(next);
}

}  // namespace trees
