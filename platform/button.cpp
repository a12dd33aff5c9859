#include "platform/button.h"

#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QPixmap>
#include <QPushButton>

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
QPixmap ImageOf(const TBitmap& bitmap, int index) {
    const int width = bitmap.Width / bitmap.NumGlyphs;
    const std::uint32_t transparent = bitmap.At(0, bitmap.Height - 1);
    QImage image(width, bitmap.Height, QImage::Format_ARGB32);
    for (int y = 0; y < bitmap.Height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::uint32_t rgb = bitmap.At(index * width + x, y);
            image.setPixel(x, y, rgb == transparent ? 0u : (0xFF000000u | rgb));
        }
    return QPixmap::fromImage(image);
}

}  // namespace

TButton::TButton(QWidget* parent, TBox box, std::string_view caption)
    : TControl(MakeButton(parent, box, caption)), button_(static_cast<QPushButton*>(Widget())) {
    QObject::connect(button_, &QPushButton::clicked, button_, [this] {
        if (OnClick) OnClick();
    });
}

std::string TButton::Caption() const { return ToStd(button_->text()); }

TBitBtn::TBitBtn(QWidget* parent, TBox box, const TBitmap& glyph) : TButton(parent, box, {}) {
    QIcon icon;
    icon.addPixmap(ImageOf(glyph, 0), QIcon::Normal);
    if (glyph.NumGlyphs > 1) icon.addPixmap(ImageOf(glyph, 1), QIcon::Disabled);
    button_->setIcon(icon);
    button_->setIconSize(QSize(glyph.Width / glyph.NumGlyphs, glyph.Height));
}

}  // namespace platform
