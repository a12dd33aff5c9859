#include "platform/form.h"

#include <QKeySequence>
#include <QShortcut>

#include "platform/form_window.h"
#include "platform/qt_text.h"

namespace platform {

TForm::TForm(std::string_view caption)
    : window_(std::make_unique<detail::FormWindow>([this] { FormClose(); })), Canvas(window_.get()) {
    window_->setWindowTitle(ToQt(caption));
}

TForm::~TForm() {
    controls_.clear();
    window_.reset();
}

std::string TForm::Caption() const { return ToStd(window_->windowTitle()); }

void TForm::Show() { window_->show(); }

void TForm::Close() { window_->close(); }

QWidget* TForm::Widget() const { return window_.get(); }

QWidget* TForm::ClientArea() const { return window_.get(); }

void TForm::AddShortcut(std::string_view key, TNotifyEvent action) {
    auto* shortcut = new QShortcut(QKeySequence::fromString(ToQt(key)), window_.get());
    QObject::connect(shortcut, &QShortcut::activated, window_.get(), [action = std::move(action)] {
        if (action) action();
    });
}

void TForm::AddHandlerHooks(THandlerHooks hooks) { hooks_.push_back(std::move(hooks)); }

void TForm::RunHandler(const TControl& source, const std::function<void()>& handler) {
    for (const THandlerHooks& hooks : hooks_)
        if (hooks.Before) hooks.Before(source);
    handler();
    for (const THandlerHooks& hooks : hooks_)
        if (hooks.After) hooks.After(source);
}

void TForm::Keep(std::unique_ptr<TControl> control, int tabOrder) {
    if (tabOrder != kNoTabStop) window_->AddTabStop(tabOrder, control->Widget());
    controls_.push_back(std::move(control));
}

TLabel* TForm::AddLabel(TBox box, TLabelSize size, std::string_view caption) {
    return Adopt(std::make_unique<TLabel>(ClientArea(), box, size, caption), kNoTabStop);
}

void TForm::Bind(TButton& button, TNotifyEvent onClick) {
    button.OnClick = [this, &button, onClick = std::move(onClick)] {
        RunHandler(button, [&] {
            if (onClick) onClick();
        });
    };
}

TButton* TForm::AddButton(TBox box, std::string_view caption, int tabOrder, TNotifyEvent onClick) {
    TButton* button = Adopt(std::make_unique<TButton>(ClientArea(), box, caption), tabOrder);
    Bind(*button, std::move(onClick));
    return button;
}

TBitBtn* TForm::AddBitBtn(TBox box, const TBitmap& glyph, int tabOrder, TNotifyEvent onClick) {
    TBitBtn* button = Adopt(std::make_unique<TBitBtn>(ClientArea(), box, glyph), tabOrder);
    Bind(*button, std::move(onClick));
    return button;
}

TMemo* TForm::AddMemo(TBox box, int tabOrder) {
    return Adopt(std::make_unique<TMemo>(ClientArea(), box), tabOrder);
}

TScrollBar* TForm::AddScrollBar(TBox box, TScrollBarKind kind, int tabOrder, TScrollEvent onScroll) {
    TScrollBar* bar = Adopt(std::make_unique<TScrollBar>(ClientArea(), box, kind), tabOrder);
    bar->OnScroll = [this, bar, onScroll = std::move(onScroll)](int scrollPos) {
        RunHandler(*bar, [&] {
            if (onScroll) onScroll(scrollPos);
        });
    };
    return bar;
}

}  // namespace platform
