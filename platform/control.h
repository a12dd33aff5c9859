// Base of every control on a form. The form's window owns the toolkit widget;
// this object only refers to it.
#pragma once

#include <string_view>

#include "platform/geometry.h"

class QWidget;

namespace platform {

class TControl {
public:
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;
    virtual ~TControl() = default;

    // The toolkit widget, for the platform layer and for tests that drive it.
    QWidget* Widget() const { return widget_; }
    TBox Bounds() const;
    bool Visible() const;

    // What assistive technology says of the control besides its role and
    // text: a description of what the control means.
    void SetDescription(std::string_view description);
    // For a control without a caption: the name a screen reader speaks, also
    // shown as a tooltip.
    void SetHint(std::string_view hint);

protected:
    explicit TControl(QWidget* widget) : widget_(widget) {}

private:
    QWidget* widget_;
};

}  // namespace platform
