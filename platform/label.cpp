#include "platform/label.h"

#include <QLabel>

#include "platform/look.h"
#include "platform/qt_text.h"

namespace platform {
namespace {

QLabel* MakeLabel(QWidget* parent, TBox box, TLabelSize size) {
    auto* label = new QLabel(parent);
    label->setGeometry(box.Left, box.Top, box.Width, box.Height);
    label->setFixedSize(box.Width, box.Height);
    label->setAlignment(Qt::AlignCenter);
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    label->setFont(ValueFont(size == TLabelSize::Large ? kLargeValuePixels : kSmallValuePixels));
    label->setTextFormat(Qt::PlainText);
    return label;
}

}  // namespace

TLabel::TLabel(QWidget* parent, TBox box, TLabelSize size, std::string_view caption)
    : TControl(MakeLabel(parent, box, size)), label_(static_cast<QLabel*>(Widget())) {
    SetCaption(caption);
}

std::string TLabel::Caption() const { return ToStd(label_->text()); }

void TLabel::SetCaption(std::string_view caption) { label_->setText(ToQt(caption)); }

}  // namespace platform
