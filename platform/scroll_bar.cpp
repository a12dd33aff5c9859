#include "platform/scroll_bar.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOptionSlider>
#include <QWheelEvent>

#include <utility>

namespace platform::detail {
namespace {

// The classic thumb is a square as long as the bar is thick, whatever the
// range: it shows where the position is, not how much of the whole is in
// view. Qt's styles size it by the page step against the range (half the
// track at a range of one). This style asks its base for every part of the
// bar with no page step, so that the thumb comes out at the style's least
// length, which is here the bar's thickness; the track, the page areas, the
// painting and the mouse all follow that one thumb. A bar with nothing to
// scroll keeps the same thumb at its start.
class ClassicThumbStyle : public QProxyStyle {
public:
    explicit ClassicThumbStyle(QStyle* base) : QProxyStyle(base) {}

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override {
        const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
        if (control != CC_ScrollBar || !bar) return QProxyStyle::subControlRect(control, option, part, widget);
        QStyleOptionSlider fixed = *bar;
        fixed.pageStep = 0;
        if (fixed.maximum == fixed.minimum) fixed.maximum = fixed.minimum + 1;
        return QProxyStyle::subControlRect(control, &fixed, part, widget);
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        if (metric == PM_ScrollBarSliderMin && option)
            return option->state & State_Horizontal ? option->rect.height() : option->rect.width();
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

}  // namespace

// QScrollBar reports each user step through actionTriggered while value()
// still holds the old position; that is where OnScroll goes. valueChanged is
// no use, as it also fires for changes made from code. The end of an action is
// a mouse release, a key release that is not an auto-repeat, or the wheel
// event itself; each raises one more OnScroll at the settled position.
class ScrollBarWidget : public QScrollBar {
public:
    ScrollBarWidget(Qt::Orientation orientation, QWidget* parent, TScrollEvent onScroll)
        : QScrollBar(orientation, parent), onScroll_(std::move(onScroll)) {
        // A style of its own, owned by the bar, over a fresh copy of the
        // application's style (a proxy takes ownership of its base).
        auto* style = new ClassicThumbStyle(QStyleFactory::create(QApplication::style()->name()));
        style->setParent(this);
        setStyle(style);
        connect(this, &QAbstractSlider::actionTriggered, this, [this](int) {
            stepped_ = true;
            Raise(sliderPosition());
        });
    }

protected:
    // QScrollBar inverts its controls so that Up and Down suit a vertical bar,
    // which turns Left and Right round on a horizontal one. Here the arrows
    // towards the top or left step towards Min on both kinds, and the others
    // towards Max.
    void keyPressEvent(QKeyEvent* event) override {
        const SliderAction action = KeyAction(event->key());
        if (action == SliderNoAction) {
            QScrollBar::keyPressEvent(event);
            return;
        }
        event->accept();
        triggerAction(action);
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        QScrollBar::mouseReleaseEvent(event);
        EndAction();
    }
    void keyReleaseEvent(QKeyEvent* event) override {
        QScrollBar::keyReleaseEvent(event);
        if (!event->isAutoRepeat()) EndAction();
    }
    void wheelEvent(QWheelEvent* event) override {
        QScrollBar::wheelEvent(event);
        EndAction();
    }

private:
    static SliderAction KeyAction(int key) {
        switch (key) {
            case Qt::Key_Left:
            case Qt::Key_Up: return SliderSingleStepSub;
            case Qt::Key_Right:
            case Qt::Key_Down: return SliderSingleStepAdd;
            case Qt::Key_PageUp: return SliderPageStepSub;
            case Qt::Key_PageDown: return SliderPageStepAdd;
            case Qt::Key_Home: return SliderToMinimum;
            case Qt::Key_End: return SliderToMaximum;
            default: return SliderNoAction;
        }
    }

    // Only a release or wheel event that followed an action raises the closing
    // OnScroll: a Tab released on the bar after focus arrived raises nothing.
    void EndAction() {
        if (!std::exchange(stepped_, false)) return;
        Raise(value());
    }
    void Raise(int scrollPos) {
        if (onScroll_) onScroll_(scrollPos);
    }

    TScrollEvent onScroll_;
    bool stepped_ = false;
};

}  // namespace platform::detail

namespace platform {
namespace {

detail::ScrollBarWidget* MakeBar(QWidget* parent, TBox box, TScrollBarKind kind, TScrollEvent onScroll) {
    auto* bar = new detail::ScrollBarWidget(kind == sbVertical ? Qt::Vertical : Qt::Horizontal, parent,
                                            std::move(onScroll));
    bar->setGeometry(box.Left, box.Top, box.Width, box.Height);
    bar->setRange(0, 100);
    bar->setValue(0);
    bar->setSingleStep(1);
    bar->setPageStep(1);
    bar->setFocusPolicy(Qt::StrongFocus);
    // The toolkit's menu of scroll commands would step without ending the action.
    bar->setContextMenuPolicy(Qt::PreventContextMenu);
    return bar;
}

}  // namespace

TScrollBar::TScrollBar(QWidget* parent, TBox box, TScrollBarKind kind)
    : TControl(MakeBar(parent, box, kind,
                       [this](int scrollPos) {
                           if (OnScroll) OnScroll(scrollPos);
                       })),
      bar_(static_cast<detail::ScrollBarWidget*>(Widget())) {}

TScrollBarKind TScrollBar::Kind() const { return bar_->orientation() == Qt::Vertical ? sbVertical : sbHorizontal; }

int TScrollBar::Min() const { return bar_->minimum(); }
int TScrollBar::Max() const { return bar_->maximum(); }
int TScrollBar::Position() const { return bar_->value(); }

void TScrollBar::SetMin(int min) { bar_->setMinimum(min); }
void TScrollBar::SetMax(int max) { bar_->setMaximum(max); }
void TScrollBar::SetPosition(int position) { bar_->setValue(position); }

void TScrollBar::Show() { bar_->show(); }
void TScrollBar::Hide() { bar_->hide(); }

}  // namespace platform
