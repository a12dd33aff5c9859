#include "platform/button.h"

#include <QApplication>
#include <QIcon>
#include <QIconEngine>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <utility>

#include "platform/qt_text.h"

namespace platform {
namespace {

// Enter presses the focused button, as Space does. Qt leaves Enter to default
// buttons of dialogs, and making these default buttons would change their look.
class PushButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            click();
            return;
        }
        QPushButton::keyPressEvent(event);
    }
};

QPushButton* MakeButton(QWidget* parent, TBox box, std::string_view caption) {
    auto* button = new PushButton(ToQt(caption), parent);
    button->setGeometry(box.Left, box.Top, box.Width, box.Height);
    button->setFocusPolicy(Qt::StrongFocus);
    button->setAutoDefault(false);
    return button;
}

// One image of the bitmap, with its transparent colour made transparent.
QImage ImageOf(const TBitmap& bitmap, int index) {
    const int width = bitmap.Width / bitmap.NumGlyphs;
    const std::uint32_t transparent = bitmap.At(0, bitmap.Height - 1);
    QImage image(width, bitmap.Height, QImage::Format_ARGB32);
    for (int y = 0; y < bitmap.Height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::uint32_t rgb = bitmap.At(index * width + x, y);
            image.setPixel(x, y, rgb == transparent ? 0u : (0xFF000000u | rgb));
        }
    return image;
}

// Draws a glyph as the classic button does, pixel for pixel, at any device
// pixel ratio: enlarged by the largest whole factor that fits the box the
// button asks for (16 device pixels per side at ratio 1, 32 at 2, 24 at 1.5),
// without smoothing, centred in that box. At ratio 2 every glyph pixel is a
// 2x2 square of its colour; at 1.5 the glyph keeps its 16 pixels, since any
// enlargement by 1.5 would either blur it or make its pixels uneven.
class GlyphIconEngine : public QIconEngine {
public:
    GlyphIconEngine(QImage enabled, QImage disabled) : enabled_(std::move(enabled)), disabled_(std::move(disabled)) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
        const bool generateDisabled = mode == QIcon::Disabled && disabled_.isNull();
        const QImage& glyph = mode == QIcon::Disabled && !generateDisabled ? disabled_ : enabled_;
        const int factor = std::max(1, std::min(size.width() / glyph.width(), size.height() / glyph.height()));
        QImage box(size, QImage::Format_ARGB32_Premultiplied);
        box.fill(Qt::transparent);
        const QImage enlarged = glyph.scaled(glyph.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        QPainter painter(&box);
        painter.drawImage((size.width() - enlarged.width()) / 2, (size.height() - enlarged.height()) / 2, enlarged);
        painter.end();
        QPixmap pixmap = QPixmap::fromImage(box);
        if (!generateDisabled) return pixmap;
        // A bitmap without a disabled image: the style greys the enabled one.
        QStyleOption option;
        option.palette = QApplication::palette();
        return QApplication::style()->generatedIconPixmap(QIcon::Disabled, pixmap, &option);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        const qreal ratio = painter->device()->devicePixelRatio();
        QPixmap device = pixmap(rect.size() * ratio, mode, state);
        device.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect.topLeft(), device);
    }

    QIconEngine* clone() const override { return new GlyphIconEngine(*this); }

private:
    QImage enabled_;
    QImage disabled_;
};

}  // namespace

TButton::TButton(QWidget* parent, TBox box, std::string_view caption)
    : TControl(MakeButton(parent, box, caption)), button_(static_cast<QPushButton*>(Widget())) {
    QObject::connect(button_, &QPushButton::clicked, button_, [this] {
        if (OnClick) OnClick();
    });
}

std::string TButton::Caption() const { return ToStd(button_->text()); }

TBitBtn::TBitBtn(QWidget* parent, TBox box, const TBitmap& glyph) : TButton(parent, box, {}) {
    button_->setIcon(QIcon(new GlyphIconEngine(ImageOf(glyph, 0), glyph.NumGlyphs > 1 ? ImageOf(glyph, 1) : QImage())));
    button_->setIconSize(QSize(glyph.Width / glyph.NumGlyphs, glyph.Height));
}

}  // namespace platform
