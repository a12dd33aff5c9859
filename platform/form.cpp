#include "platform/form.h"

#include <QCoreApplication>
#include <QShortcut>

#include "frame/heap_snapshot.h"
#include "platform/application_title.h"
#include "platform/form_window.h"
#include "platform/heap_view.h"
#include "platform/qt_text.h"

namespace platform {

TForm::TForm(std::string_view caption)
    : window_(std::make_unique<detail::FormWindow>([this] {
          FormClose();
          if (heapView_) heapView_->hide();
      })),
      Canvas(window_.get()) {
    window_->setWindowTitle(ToQt(caption));
    auto* heapKey = new QShortcut(QKeySequence(Qt::Key_F2), window_.get());
    QObject::connect(heapKey, &QShortcut::activated, window_.get(), [this] { ToggleHeapView(); });
}

TForm::~TForm() {
    heapView_.reset();
    controls_.clear();
    window_.reset();
}

std::string TForm::Caption() const { return ToStd(window_->windowTitle()); }

void TForm::Show() { window_->show(); }

void TForm::Close() { window_->close(); }

QWidget* TForm::Widget() const { return window_.get(); }

QWidget* TForm::ClientArea() const { return window_.get(); }

void TForm::ToggleHeapView() {
    if (!heapView_) {
        const std::string program = ApplicationTitleFromPath(ToStd(QCoreApplication::applicationFilePath()));
        heapView_ = std::make_unique<detail::HeapViewWindow>(
            program, [this](frame::HeapSnapshot& out) { DescribeHeap(out); }, window_.get());
    }
    heapView_->Toggle();
}

QWidget* TForm::HeapView() const { return heapView_.get(); }

TNotifyEvent TForm::ThenRefreshHeapView(TNotifyEvent handler) {
    return [this, handler = std::move(handler)] {
        if (handler) handler();
        if (heapView_) heapView_->Refresh();
    };
}

void TForm::Keep(std::unique_ptr<TControl> control, int tabOrder) {
    if (tabOrder != kNoTabStop) window_->AddTabStop(tabOrder, control->Widget());
    controls_.push_back(std::move(control));
}

TLabel* TForm::AddLabel(TBox box, TLabelSize size, std::string_view caption) {
    return Adopt(std::make_unique<TLabel>(ClientArea(), box, size, caption), kNoTabStop);
}

TButton* TForm::AddButton(TBox box, std::string_view caption, int tabOrder, TNotifyEvent onClick) {
    return Adopt(std::make_unique<TButton>(ClientArea(), box, caption, ThenRefreshHeapView(std::move(onClick))),
                 tabOrder);
}

TBitBtn* TForm::AddBitBtn(TBox box, const TBitmap& glyph, int tabOrder, TNotifyEvent onClick) {
    return Adopt(std::make_unique<TBitBtn>(ClientArea(), box, glyph, ThenRefreshHeapView(std::move(onClick))),
                 tabOrder);
}

TMemo* TForm::AddMemo(TBox box, int tabOrder) {
    return Adopt(std::make_unique<TMemo>(ClientArea(), box), tabOrder);
}

TScrollBar* TForm::AddScrollBar(TBox box, TScrollBarKind kind, int tabOrder, TScrollEvent onScroll) {
    return Adopt(std::make_unique<TScrollBar>(ClientArea(), box, kind, std::move(onScroll)), tabOrder);
}

}  // namespace platform
