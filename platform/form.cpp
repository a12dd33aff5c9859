#include "platform/form.h"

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

void TForm::Keep(std::unique_ptr<TControl> control, int tabOrder) {
    if (tabOrder != kNoTabStop) window_->AddTabStop(tabOrder, control->Widget());
    controls_.push_back(std::move(control));
}

TLabel* TForm::AddLabel(TBox box, TLabelSize size, std::string_view caption) {
    return Adopt(std::make_unique<TLabel>(ClientArea(), box, size, caption), kNoTabStop);
}

TButton* TForm::AddButton(TBox box, std::string_view caption, int tabOrder, TNotifyEvent onClick) {
    return Adopt(std::make_unique<TButton>(ClientArea(), box, caption, std::move(onClick)), tabOrder);
}

TBitBtn* TForm::AddBitBtn(TBox box, const TBitmap& glyph, int tabOrder, TNotifyEvent onClick) {
    return Adopt(std::make_unique<TBitBtn>(ClientArea(), box, glyph, std::move(onClick)), tabOrder);
}

TMemo* TForm::AddMemo(TBox box, int tabOrder) {
    return Adopt(std::make_unique<TMemo>(ClientArea(), box), tabOrder);
}

TScrollBar* TForm::AddScrollBar(TBox box, TScrollBarKind kind, int tabOrder, TScrollEvent onScroll) {
    return Adopt(std::make_unique<TScrollBar>(ClientArea(), box, kind, std::move(onScroll)), tabOrder);
}

}  // namespace platform
