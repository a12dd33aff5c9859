#include "heapview/window/attachment.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>

#include <string>
#include <utility>

#include "heapview/window/view_window.h"
#include "platform/application_title.h"
#include "platform/qt_text.h"

namespace heapview {
namespace {

// What the user pressed, as the control says it: a button's caption, or the
// name a glyph button gives screen readers.
std::string ControlName(const platform::TControl& control) {
    if (const auto* button = qobject_cast<const QAbstractButton*>(control.Widget()); button && !button->text().isEmpty())
        return platform::ToStd(button->text());
    return platform::ToStd(control.Widget()->accessibleName());
}

}  // namespace

HeapViewAttachment::HeapViewAttachment(platform::TForm& form, HeapModel::Describer describe, PageMaker pages)
    : QObject(form.Widget()), form_(form), describe_(std::move(describe)), pages_(std::move(pages)) {
    form.AddShortcut("F2", [this] { Toggle(); });
    form.AddHandlerHooks({[this](const platform::TControl& source) {
                              if (Shown()) view_->BeginOperation(ControlName(source));
                          },
                          [this](const platform::TControl&) {
                              if (Shown()) view_->EndOperation();
                          }});
    form.Widget()->installEventFilter(this);
}

HeapViewAttachment::~HeapViewAttachment() = default;

bool HeapViewAttachment::Shown() const { return view_ && view_->isVisible(); }

void HeapViewAttachment::Toggle() {
    if (!view_) {
        const std::string program =
            platform::ApplicationTitleFromPath(platform::ToStd(QCoreApplication::applicationFilePath()));
        view_ = std::make_unique<HeapViewWindow>(program, describe_, form_.Widget(), pages_);
        if (onMade_) onMade_(*view_);
    }
    view_->Toggle();
}

void HeapViewAttachment::SetOnViewMade(std::function<void(HeapViewWindow&)> onMade) {
    onMade_ = std::move(onMade);
    if (view_ && onMade_) onMade_(*view_);
}

// The main window closing takes the view along; the program ends with it.
bool HeapViewAttachment::eventFilter(QObject* watched, QEvent* event) {
    if (watched == form_.Widget() && event->type() == QEvent::Close && view_) view_->hide();
    return QObject::eventFilter(watched, event);
}

HeapViewAttachment& AttachHeapView(platform::TForm& form, HeapModel::Describer describe, PageMaker pages) {
    return *new HeapViewAttachment(form, std::move(describe), std::move(pages));
}

}  // namespace heapview
