#include "heapview/window/answer_button.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

namespace heapview {
namespace {

const QColor kOpenInk{0x20, 0x60, 0xC0};
const QColor kCorrectInk{0x10, 0x90, 0x30};
const QColor kWrongInk{0xD0, 0x20, 0x20};

bool MovesFocus(int key) {
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

bool Chooses(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space; }

}  // namespace

AnswerButton::AnswerButton(RecordId id, const QString& name, QWidget* parent) : QAbstractButton(parent), id_(id) {
    setText(name);
    setAccessibleName(name);
    setToolTip(name);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
}

QSize AnswerButton::sizeHint() const {
    QFont bold = font();
    bold.setBold(true);  // as the name is drawn
    const QFontMetrics metrics(bold);
    return {metrics.horizontalAdvance(text()) + 24, metrics.height() + 12};
}

void AnswerButton::SetMark(Mark mark) {
    mark_ = mark;
    update();
}

void AnswerButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    QColor ink = mark_ == Mark::Correct ? kCorrectInk : mark_ == Mark::Wrong ? kWrongInk : kOpenInk;
    QColor fill = ink;
    fill.setAlpha(mark_ != Mark::None ? 60 : underMouse() ? 40 : 0);
    const bool strong = mark_ != Mark::None || hasFocus() || underMouse();
    if (showsName_) {
        painter.setBrush(QColor(255, 255, 255, 230));
        painter.setPen(QPen(ink, 1.5, Qt::DashLine));
        painter.drawRoundedRect(r, 4, 4);
        painter.setPen(ink);
        QFont font = this->font();
        font.setBold(true);
        painter.setFont(font);
        painter.drawText(r, Qt::AlignCenter, text());
    }
    painter.setBrush(fill);
    painter.setPen(QPen(ink, strong ? 3.5 : 1.5, strong ? Qt::SolidLine : Qt::DashLine));
    painter.drawRoundedRect(r, 4, 4);
    // The focus mark: a second ring inside, so that it shows on a marked place too.
    if (hasFocus()) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(ink, 1.5, Qt::DotLine));
        painter.drawRoundedRect(r.adjusted(4, 4, -4, -4), 3, 3);
    }
}

// The arrows and Enter belong to the question while a place has the
// keyboard, not to the replay's keys.
bool AnswerButton::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (MovesFocus(key) || Chooses(key)) {
            event->accept();
            return true;
        }
    }
    if (event->type() == QEvent::Enter || event->type() == QEvent::Leave) update();
    return QAbstractButton::event(event);
}

void AnswerButton::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (MovesFocus(key)) {
        if (onArrow_) onArrow_(key == Qt::Key_Left || key == Qt::Key_Up ? -1 : 1);
    } else if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (isEnabled()) click();
    } else {
        QAbstractButton::keyPressEvent(event);
    }
}

}  // namespace heapview
