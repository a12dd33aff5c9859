#include "lessons/press_log.h"

#include <QAbstractButton>

#include <utility>

#include "lessons/form_buttons.h"
#include "platform/control.h"
#include "platform/form.h"

namespace lessons {

PressLog::PressLog(platform::TForm& form, std::function<bool()> recording) : recording_(std::move(recording)) {
    form.AddHandlerHooks({[this](const platform::TControl& source) { Before(source); }, [this](const platform::TControl&) { After(); }});
}

// Only buttons make presses: a scroll bar moves what the window shows of
// the structure, not the structure.
void PressLog::Before(const platform::TControl& source) {
    if (Overflowed() || !qobject_cast<const QAbstractButton*>(source.Widget())) return;
    noted_.push_back({&source, 0, recording_ && recording_()});
    pressing_ = true;
    previous_ = frame::SetValueObserver(this);
}

void PressLog::After() {
    if (!pressing_) return;
    pressing_ = false;
    frame::SetValueObserver(previous_);
    previous_ = nullptr;
}

void PressLog::OnNewValue(int value) {
    if (!pressing_) return;
    Noted& press = noted_.back();
    if (press.Value != 0) drewTwice_ = true;
    press.Value = static_cast<std::int16_t>(value);
}

std::vector<Press> PressLog::Presses() const {
    std::vector<Press> presses;
    presses.reserve(noted_.size());
    for (const Noted& noted : noted_) {
        Press press;
        press.Button = ButtonName(*static_cast<const QAbstractButton*>(noted.Button->Widget()));
        if (noted.Value != 0) press.Value = noted.Value;
        press.Recorded = noted.Recorded;
        presses.push_back(std::move(press));
    }
    return presses;
}

}  // namespace lessons
