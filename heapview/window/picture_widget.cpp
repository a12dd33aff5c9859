#include "heapview/window/picture_widget.h"

#include <QCursor>
#include <QEvent>
#include <QFontMetrics>
#include <QKeySequence>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QShortcut>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <vector>

#include "heapview/picture/whole_picture.h"
#include "heapview/window/answer_button.h"

namespace heapview {
namespace {

constexpr double kMostFit = 1.25;  // a small structure is not blown up beyond this
constexpr double kLeastFit = 0.6;  // below this a projector could not show the names: scroll instead
constexpr double kZoomStep = 1.25;
constexpr double kLeastZoom = 0.1;
constexpr double kMostZoom = 4.0;

}  // namespace

// The drawing itself, sized to the picture at the current scale.
class HeapPictureCanvas : public QWidget {
public:
    explicit HeapPictureCanvas(HeapPictureWidget* owner) : QWidget(owner), owner_(owner) {
        setAutoFillBackground(true);
        QPalette palette = this->palette();
        palette.setColor(QPalette::Window, Qt::white);
        setPalette(palette);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        const double scale = owner_->Scale();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.translate(owner_->offset_);
        painter.scale(scale, scale);
        // Only what crosses the exposed part is painted: a tree may be tens of
        // thousands of pixels wide.
        owner_->painter_.Paint(painter, owner_->Picture(), painter.transform().inverted().mapRect(QRectF(event->rect())),
                               owner_->orderHidden_);
    }

private:
    HeapPictureWidget* owner_;
};

// The legend in a strip under the picture that keeps its size whatever the
// zoom. Where the view is short it keeps to as many lines as leave the
// picture room, and says the rest in its tooltip.
class LegendStrip : public QWidget {
public:
    LegendStrip(const Legend& legend, QWidget* parent) : QWidget(parent), legend_(legend) {
        setAutoFillBackground(true);
        QPalette palette = this->palette();
        palette.setColor(QPalette::Window, QColor(0xF7, 0xF7, 0xF7));
        setPalette(palette);
        setAccessibleName(QStringLiteral("Legenda obrázku"));
        setFont(legend.Font());
    }
    void SetLines(int lines) {
        lines_ = lines;
        update();
    }
    void Changed() {
        setToolTip(legend_.Text());
        setAccessibleDescription(toolTip());
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setPen(QColor(0xC8, 0xC8, 0xC8));
        painter.drawLine(0, 0, width(), 0);
        legend_.Paint(painter, width(), lines_);
    }

private:
    const Legend& legend_;
    int lines_ = 2;
};

HeapPictureWidget::HeapPictureWidget(QWidget* parent)
    : QScrollArea(parent), fit_(kMostFit, kLeastFit), canvas_(new HeapPictureCanvas(this)),
      strip_(new LegendStrip(legend_, this)) {
    setWidget(canvas_);
    setWidgetResizable(false);
    // The picture stands where the scene put it, not wherever the canvas's size would.
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    viewport()->installEventFilter(this);
    legend_.SetFor({});
    strip_->Changed();
    PlaceLegend();
    auto shortcut = [this](const QKeySequence& keys, auto action) {
        auto* key = new QShortcut(keys, this);
        key->setContext(Qt::WidgetWithChildrenShortcut);
        QObject::connect(key, &QShortcut::activated, this, action);
    };
    shortcut(QKeySequence::ZoomIn, [this] { ZoomIn(); });
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Equal), [this] { ZoomIn(); });
    shortcut(QKeySequence::ZoomOut, [this] { ZoomOut(); });
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_0), [this] { Fit(); });
}

const QWidget* HeapPictureWidget::LegendWidget() const { return strip_; }

Drawing HeapPictureWidget::WholeDrawing() const {
    return {WholeSize(Picture(), legend_, 1.0), [this](QPainter& painter) {
                PaintWhole(painter, Picture(), legend_, painter_, 1.0, true, orderHidden_);
            }};
}

QPointF HeapPictureWidget::ViewportPoint(QPointF picturePoint) const {
    return QPointF(canvas_->pos()) + offset_ + picturePoint * Scale();
}

void HeapPictureWidget::SetSnapshot(const HeapSnapshot& snapshot, bool newScene) {
    if (newScene) fit_.Start({});
    snapshot_ = snapshot;
    Show(newScene);
    if (onShown_) onShown_();
}

void HeapPictureWidget::SetStep(const HeapSnapshot& shown, const HeapScene& scene, bool newScene) {
    if (newScene) fit_.Start(scene);
    snapshot_ = shown;
    Show(newScene);
    if (onShown_) onShown_();
}

// Out of sight, the step waits to be laid out until it is shown.
void HeapPictureWidget::Show(bool newScene) {
    stale_ = true;
    refit_ = refit_ || newScene;
    if (isVisible()) LayOutNow();
}

void HeapPictureWidget::LayOutNow() {
    const bool refit = refit_;
    LayOut();
    if (legend_.SetFor(picture_.Legend)) {
        strip_->Changed();
        PlaceLegend();
    }
    Place(refit);
    ScrollToStep();
}

const HeapPicture& HeapPictureWidget::Picture() const {
    if (stale_ || refit_) LayOut();
    return picture_;
}

double HeapPictureWidget::Scale() const { return fitting_ ? (fit_.Scale() > 0 ? fit_.Scale() : 1.0) : zoom_; }

// A step is laid out once; fitting it to another area lays it out again only
// where the area shapes it, a row or column wrapping to fit.
void HeapPictureWidget::LayOut() const {
    const QSize area = viewport()->size();
    const int width = std::max(area.width() - 4, 1), height = std::max(area.height() - 4, 1);
    if (stale_ || (refit_ && SceneFit::AreaShapes(snapshot_)))
        picture_ = fit_.LayOut(snapshot_, width, height, refit_);
    else if (refit_)
        fit_.Refit(picture_, width, height);
    stale_ = false;
    refit_ = false;
}

// What a picture too large to fit keeps in sight, the most needed first:
// after an answer, the right record and the one chosen; else the record the
// step is about (else the one the operation's newest pointer holds, else the
// cursor) and the head of the work memory, the head first while a question
// waits: a destroy's questions are about it.
std::vector<const HeapBox*> HeapPictureWidget::InSight() const {
    std::vector<const HeapBox*> boxes;
    const auto keep = [&](const HeapBox* box) {
        if (box && std::find(boxes.begin(), boxes.end(), box) == boxes.end()) boxes.push_back(box);
    };
    const auto record = [&](RecordId id) -> const HeapBox* {
        for (const HeapBox& box : picture_.Boxes)
            if ((box.Kind == BoxKind::Record || box.Kind == BoxKind::Work) && !box.Freed && box.Id == id) return &box;
        return nullptr;
    };
    if (answered_) {
        keep(record(answered_->first));
        keep(record(answered_->second));
        if (!boxes.empty()) return boxes;
    }
    const HeapBox* acted = nullptr;
    const HeapBox* head = nullptr;
    for (const HeapBox& box : picture_.Boxes) {
        if (box.Marked) acted = &box;
        if ((box.Kind == BoxKind::Work || box.Kind == BoxKind::Call) && !box.Freed && box.Index == 0) head = &box;
    }
    for (auto pointer = snapshot_.Pointers.rbegin(); !acted && pointer != snapshot_.Pointers.rend(); ++pointer)
        if (pointer->Local) acted = picture_.BoxWithId(pointer->Target);
    if (!acted) acted = picture_.CursorBox();
    const bool asking = !choices_.empty();
    keep(asking ? head : acted);
    keep(asking ? acted : head);
    return boxes;
}

// Scrolls as little as brings the boxes into sight, with room round them
// for their tags: as many of them, in their order, as the viewport holds.
void HeapPictureWidget::ScrollToStep() {
    const std::vector<const HeapBox*> boxes = InSight();
    if (boxes.empty()) return;
    const double scale = Scale();
    const double room = 2 * kHeapTagLine * scale + 8;
    const QSizeF port = viewport()->size();
    QRectF seen;
    for (const HeapBox* box : boxes) {
        const QRectF r = QRectF(offset_.x() + box->Rect.X * scale, offset_.y() + box->Rect.Y * scale,
                                box->Rect.Width * scale, box->Rect.Height * scale)
                             .adjusted(-room, -room, room, room);
        const QRectF both = seen.isNull() ? r : seen.united(r);
        if (!seen.isNull() && (both.width() > port.width() || both.height() > port.height())) continue;
        seen = both;
    }
    // A margin past half the viewport would scroll the centre itself away.
    ensureVisible(static_cast<int>(seen.center().x()), static_cast<int>(seen.center().y()),
                  static_cast<int>(std::min(seen.width(), port.width()) / 2),
                  static_cast<int>(std::min(seen.height(), port.height()) / 2));
}

void HeapPictureWidget::Place(bool centre, const QPointF* anchor, QPointF point) {
    const double scale = Scale();
    const HeapPicture& picture_ = Picture();
    const QSizeF drawn(picture_.Width * scale, picture_.Height * scale);
    const QSize port = viewport()->size();
    QPointF scroll(horizontalScrollBar()->value(), verticalScrollBar()->value());
    // Along each axis: a new scene centres a picture smaller than the view;
    // the scene's steps keep it where it stands, as far as it still fits; a
    // zoom puts the point under the anchor there, scrolling if it must.
    const auto axis = [&](double size, double room, double& offset, double& scrolled, double at, double target) {
        if (anchor) {
            // Past the far edge if need be: the view then scrolls.
            offset = std::max(0.0, at - target * scale);
            scrolled = offset + target * scale - at;
        } else if (centre) {
            offset = size <= room ? std::floor((room - size) / 2) : 0;
        } else if (size <= room) {
            offset = std::clamp(offset, 0.0, room - size);
        }
    };
    double ox = offset_.x(), oy = offset_.y(), sx = scroll.x(), sy = scroll.y();
    axis(drawn.width(), port.width(), ox, sx, anchor ? anchor->x() : 0, point.x());
    axis(drawn.height(), port.height(), oy, sy, anchor ? anchor->y() : 0, point.y());
    offset_ = QPointF(ox, oy);
    canvas_->resize(std::max(1, static_cast<int>(std::ceil(ox + drawn.width()))),
                    std::max(1, static_cast<int>(std::ceil(oy + drawn.height()))));
    if (anchor) {
        horizontalScrollBar()->setValue(static_cast<int>(std::lround(sx)));
        verticalScrollBar()->setValue(static_cast<int>(std::lround(sy)));
    }
    PlaceChoices();
    canvas_->update();
}
void HeapPictureWidget::SetChoices(const std::vector<PictureChoice>& choices, bool nil,
                                   std::function<void(RecordId)> onChoose, bool focus) {
    ClearChoices();
    const HeapPicture& picture_ = Picture();
    const auto offer = [&](AnswerButton* place) {
        QObject::connect(place, &AnswerButton::clicked, this, [onChoose, id = place->Id()] { onChoose(id); });
        place->SetOnArrow([this, place](int step) { FocusChoice(place, step); });
        place->show();
    };
    // In reading order: top to bottom, then left to right, as the boxes stand.
    std::vector<std::pair<const HeapBox*, const PictureChoice*>> placed;
    for (const PictureChoice& choice : choices)
        for (const HeapBox& box : picture_.Boxes) {
            if ((box.Kind == BoxKind::Record || box.Kind == BoxKind::Work) && box.Id == choice.Id)
                placed.emplace_back(&box, &choice);
        }
    std::stable_sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) {
        return a.first->Rect.Y != b.first->Rect.Y ? a.first->Rect.Y < b.first->Rect.Y : a.first->Rect.X < b.first->Rect.X;
    });
    for (const auto& [box, choice] : placed) {
        choices_.push_back(new AnswerButton(choice->Id, choice->Name, canvas_));
        offer(choices_.back());
    }
    if (nil) {
        nilPlace_ = new AnswerButton(kNilId, QStringLiteral("nil"), viewport());
        nilPlace_->SetShowsName(true);
        nilPlace_->setToolTip(QStringLiteral("nil: nikam, prázdné místo"));
        offer(nilPlace_);
    }
    PlaceChoices();
    ScrollToStep();
    const std::vector<AnswerButton*> places = ChoicePlaces();
    if (focus && !places.empty()) places.front()->setFocus(Qt::OtherFocusReason);
}

void HeapPictureWidget::MarkAnswer(RecordId chosen, RecordId right) {
    answered_ = std::make_pair(right, chosen);
    for (AnswerButton* place : ChoicePlaces()) {
        place->setEnabled(false);
        place->setFocusPolicy(Qt::NoFocus);
        if (place->Id() == right)
            place->SetMark(AnswerButton::Mark::Correct);
        else if (place->Id() == chosen)
            place->SetMark(AnswerButton::Mark::Wrong);
        else
            place->hide();
    }
    setFocus(Qt::OtherFocusReason);
    ScrollToStep();
}

void HeapPictureWidget::ClearChoices() {
    answered_.reset();
    const bool had = hasFocus() || (focusWidget() && isAncestorOf(focusWidget()));
    // Later: the place may be the one whose click is being answered.
    for (AnswerButton* place : ChoicePlaces()) {
        place->hide();
        place->deleteLater();
    }
    choices_.clear();
    nilPlace_ = nullptr;
    if (had) setFocus(Qt::OtherFocusReason);
}

std::vector<AnswerButton*> HeapPictureWidget::ChoicePlaces() const {
    std::vector<AnswerButton*> places = choices_;
    if (nilPlace_) places.push_back(nilPlace_);
    return places;
}

void HeapPictureWidget::SetOrderHidden(bool hidden) {
    if (hidden == orderHidden_) return;
    orderHidden_ = hidden;
    canvas_->update();
}

// Each place a little larger than its box, so that its outline is seen round it.
void HeapPictureWidget::PlaceChoices() {
    const double scale = Scale();
    if (choices_.empty() && !nilPlace_) return;
    const HeapPicture& picture_ = Picture();
    for (AnswerButton* place : choices_)
        for (const HeapBox& box : picture_.Boxes) {
            if ((box.Kind != BoxKind::Record && box.Kind != BoxKind::Work) || box.Id != place->Id()) continue;
            const QRectF r(offset_.x() + box.Rect.X * scale, offset_.y() + box.Rect.Y * scale, box.Rect.Width * scale,
                           box.Rect.Height * scale);
            place->setGeometry(r.toAlignedRect().adjusted(-4, -4, 4, 4));
            break;
        }
    if (nilPlace_) {
        const QFontMetrics metrics(nilPlace_->font());
        const QSize size(metrics.horizontalAdvance(QStringLiteral("nil")) + 28, metrics.height() + 16);
        nilPlace_->setGeometry(viewport()->width() - size.width() - 8, 8, size.width(), size.height());
        nilPlace_->raise();
    }
}

void HeapPictureWidget::FocusChoice(AnswerButton* from, int step) {
    const std::vector<AnswerButton*> places = ChoicePlaces();
    const auto at = std::find(places.begin(), places.end(), from);
    if (at == places.end() || places.empty()) return;
    const auto count = static_cast<std::ptrdiff_t>(places.size());
    AnswerButton* next = places[static_cast<std::size_t>((at - places.begin() + step + count) % count)];
    next->setFocus(Qt::TabFocusReason);
    ensureWidgetVisible(next);
}

// The legend takes the lines it needs while the picture keeps room to be
// seen; a short view gets fewer lines, a very short one none.
void HeapPictureWidget::PlaceLegend() {
    constexpr int kPictureRoom = 110;
    const QRect port = viewport()->geometry();
    const int room = height() - 2 * frameWidth() - kPictureRoom;
    int lines = 4;
    while (lines > 0 && legend_.HeightFor(port.width(), lines) > room) --lines;
    const int height = legend_.HeightFor(port.width(), lines);
    strip_->SetLines(lines);
    strip_->setVisible(height > 0);
    if (viewportMargins().bottom() != height) {
        setViewportMargins(0, 0, 0, height);
        return;  // the viewport moves, and its filter places the legend again
    }
    strip_->setGeometry(port.x(), port.bottom() + 1, port.width(), height);
}

QPointF HeapPictureWidget::ZoomAnchor() const {
    const QPoint mouse = viewport()->mapFromGlobal(QCursor::pos());
    if (viewport()->rect().contains(mouse)) return mouse;
    return QPointF(viewport()->width() / 2.0, viewport()->height() / 2.0);
}

void HeapPictureWidget::ZoomAbout(double scale, QPointF anchor) {
    const double before = Scale();
    const QPointF point = (anchor - QPointF(canvas_->pos()) - offset_) / before;  // in the picture's pixels
    zoom_ = std::clamp(scale, kLeastZoom, kMostZoom);
    fitting_ = false;
    Place(false, &anchor, point);
    if (onZoom_) onZoom_(Scale());
}

void HeapPictureWidget::ZoomIn() { ZoomAbout(Scale() * kZoomStep, ZoomAnchor()); }

void HeapPictureWidget::ZoomOut() { ZoomAbout(Scale() / kZoomStep, ZoomAnchor()); }

void HeapPictureWidget::Fit() {
    fitting_ = true;
    refit_ = true;
    LayOutNow();
    if (onZoom_) onZoom_(Scale());
}

void HeapPictureWidget::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    PlaceLegend();
    refit_ = true;
    if (isVisible()) LayOutNow();
}

void HeapPictureWidget::showEvent(QShowEvent* event) {
    QScrollArea::showEvent(event);
    if (stale_ || refit_) LayOutNow();
}

bool HeapPictureWidget::eventFilter(QObject* watched, QEvent* event) {
    if (watched == viewport() && (event->type() == QEvent::Resize || event->type() == QEvent::Move)) {
        PlaceLegend();
        PlaceChoices();
    }
    return QScrollArea::eventFilter(watched, event);
}

void HeapPictureWidget::wheelEvent(QWheelEvent* event) {
    if (event->modifiers() & Qt::ControlModifier) {
        const int steps = event->angleDelta().y() / 120;
        if (steps != 0) ZoomAbout(Scale() * std::pow(kZoomStep, steps), event->position());
        event->accept();
        return;
    }
    QScrollArea::wheelEvent(event);
}

}  // namespace heapview
