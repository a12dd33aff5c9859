// A value label: fixed size, text centred both ways on an opaque white box.
#pragma once

#include <string>
#include <string_view>

#include "platform/control.h"

class QLabel;
class QWidget;

namespace platform {

enum class TLabelSize { Large, Small };

class TLabel : public TControl {
public:
    TLabel(QWidget* parent, TBox box, TLabelSize size, std::string_view caption);

    std::string Caption() const;
    void SetCaption(std::string_view caption);

private:
    QLabel* label_;
};

}  // namespace platform
