// How the replay view shares its height among the picture, its text and its
// code, and how large its text is: normally, following the picture's zoom,
// and presenting, where the picture fills the screen.
#include "heapview/window/replay_view.h"

#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QMetaObject>
#include <QResizeEvent>
#include <QScreen>

#include <algorithm>
#include <cmath>

#include "heapview/window/answer_row.h"
#include "heapview/window/code_listing.h"
#include "heapview/window/exercise_end.h"
#include "heapview/window/picture_widget.h"
#include "heapview/window/step_bar.h"
#include "platform/look.h"

namespace heapview {
namespace {

// Text sizes in pixels, normally and, for a screen of that many pixels'
// height, when presenting: read from the back of a lecture room.
constexpr double kNarrationPixels = 13;
constexpr double kCodePixels = 12;
constexpr double kPresentedNarrationLines = 30;  // the narration's size: the screen's height over this
constexpr double kPresentedCodeLines = 42;
// Presenting, the picture is zoomed to fill its area, up to this scale.
constexpr double kMostPresentedScale = 4.0;
// The picture (with its legend) keeps at least this share of the view's height; the code, at
// most its whole height, takes what is left beside the fixed lines.
constexpr double kLeastPictureShare = 0.5;
constexpr int kLeastPictureHeight = 60;
// The text follows the picture's zoom this far only.
constexpr double kLeastTextScale = 0.6;
constexpr double kMostTextScale = 4.0;

int Pixels(double pixels) { return std::max(6, static_cast<int>(std::lround(pixels))); }

}  // namespace

void ReplayView::SetPresenting(bool presenting) {
    if (presenting == presenting_) return;
    presenting_ = presenting;
    ShowParts();
    const int margin = presenting ? 12 : 4;
    layout()->setContentsMargins(margin, margin, margin, margin);
    // Presenting, the picture is zoomed to fill its area; scroll bars coming
    // and going while it is would resize the area once more.
    const Qt::ScrollBarPolicy bars = presenting ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded;
    picture_->setHorizontalScrollBarPolicy(bars);
    picture_->setVerticalScrollBarPolicy(bars);
    if (presenting) {
        ApplyFonts();
        // Once the window is full screen and laid out anew.
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (presenting_) FillArea();
            },
            Qt::QueuedConnection);
    } else {
        picture_->Fit();
        FollowZoom();
    }
}

// The picture as large as its area allows, up to a limit, in the picture's
// own zoom steps; the text keeps its presenting size at that zoom.
void ReplayView::FillArea() {
    const QSize area = picture_->viewport()->size();
    const auto fits = [&] {
        const QSize drawn = picture_->widget()->size();
        return drawn.width() <= area.width() && drawn.height() <= area.height() &&
               picture_->Scale() <= kMostPresentedScale;
    };
    filling_ = true;
    picture_->Fit();
    for (int zoom = 0; zoom < 12 && fits(); ++zoom) {
        picture_->ZoomIn();
        if (!fits()) {
            picture_->ZoomOut();
            break;
        }
    }
    filling_ = false;
    fitted_ = picture_->Scale();
    textScale_ = 1.0;
    ApplyFonts();
}

// Zoomed, the text grows or shrinks with the picture; fitting again, or
// fitting anew for a new scene, it is back to its own size.
// Zoomed in, the text grows with the picture only as far as it leaves the
// picture its share of the view: on a small screen the picture is what was
// zoomed for.
void ReplayView::FollowZoom() {
    if (filling_) return;
    if (picture_->Fitting()) {
        fitted_ = picture_->Scale();
        textScale_ = 1.0;
    } else if (fitted_ > 0) {
        textScale_ = std::clamp(picture_->Scale() / fitted_, kLeastTextScale, kMostTextScale);
    }
    ApplyFonts();
    while (textScale_ > 1.0 && TextHeight() > height() - PictureRoom()) {
        textScale_ = std::max(1.0, textScale_ * 0.9);
        ApplyFonts();
    }
}

void ReplayView::ApplyFonts() {
    const double screenHeight = screen() ? screen()->geometry().height() : 768;
    const double narration =
        presenting_ ? std::max(kNarrationPixels, screenHeight / kPresentedNarrationLines) : kNarrationPixels;
    const double code = presenting_ ? std::max(kCodePixels, screenHeight / kPresentedCodeLines) : kCodePixels;
    QFont bold = platform::WindowFont();
    bold.setBold(true);
    bold.setPixelSize(Pixels(narration * textScale_));
    if (narration_->font() != bold) narration_->setFont(bold);
    if (presentedStep_->font() != bold) presentedStep_->setFont(bold);
    QFont plain = bold;
    plain.setBold(false);
    if (verdict_->font() != plain) verdict_->setFont(plain);
    if (answers_->font() != plain) answers_->setFont(plain);  // the answers as large as their question
    bold.setPixelSize(Pixels(code * 1.1 * textScale_));
    if (values_->font() != bold) values_->setFont(bold);
    QFont title = platform::WindowFont();
    title.setPixelSize(Pixels(std::max(11.0, code * 0.9) * textScale_));
    if (codeTitle_->font() != title) codeTitle_->setFont(title);
    code_->SetPixelSize(Pixels(code * textScale_));
    LimitCode();
}

void ReplayView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    LimitCode();
}

// The lines round the picture and the code: the title, the narration, the
// verdict, the code's title and the bar, as their fonts and the width make them.
int ReplayView::FixedHeight() const {
    const QLayout* lines = layout();
    const QMargins margins = lines->contentsMargins();
    int fixed = margins.top() + margins.bottom() + 4 * lines->spacing();
    for (const QWidget* part : {static_cast<QWidget*>(title_), static_cast<QWidget*>(bar_)})
        if (part->isVisibleTo(this)) fixed += part->sizeHint().height();
    const int width = std::max(this->width() - margins.left() - margins.right(), 1);
    if (verdict_->isVisibleTo(this)) fixed += verdict_->heightForWidth(width) + lines->spacing();
    if (end_->isVisibleTo(this)) fixed += end_->sizeHint().height() + lines->spacing();
    const int narration = answers_->isVisibleTo(this)
                              ? std::max(narration_->heightForWidth(std::max(width - answers_->sizeHint().width(), 1)),
                                         answers_->sizeHint().height())
                              : narration_->heightForWidth(width);
    return fixed + narration +
           std::max(codeTitle_->sizeHint().height(), values_->sizeHint().height());
}

int ReplayView::TextHeight() const { return FixedHeight() + code_->minimumSizeHint().height(); }

int ReplayView::PictureRoom() const {
    return std::max(kLeastPictureHeight, static_cast<int>(height() * kLeastPictureShare));
}

void ReplayView::LimitCode() {
    code_->setMaximumHeight(std::max(code_->minimumSizeHint().height(), height() - FixedHeight() - PictureRoom()));
}

// The picture's area resized: fitting, its scale changes; the text follows
// once the picture has been laid out anew.
bool ReplayView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == picture_->viewport() && event->type() == QEvent::Resize)
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (presenting_)
                    FillArea();
                else
                    FollowZoom();
            },
            Qt::QueuedConnection);
    return QWidget::eventFilter(watched, event);
}

}  // namespace heapview
