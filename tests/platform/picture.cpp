#include "tests/platform/picture.h"

#include <QFontMetrics>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWidget>

#include "platform/form.h"
#include "platform/look.h"
#include "platform/scroll_bar.h"

namespace testing_support {
namespace {

char Classify(QRgb rgb) {
    switch (rgb & 0xFFFFFF) {
        case 0x000000: return 'B';
        case 0xFFFFFF: return 'W';
        case 0xF0F0F0: return 'F';
        default: return '?';
    }
}

QFont CanvasFont12() {
    QFont font = platform::WindowFont();
    font.setPixelSize(16);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

QImage Expected(const QRect& area, const std::vector<TextAt>& texts) {
    QImage expected(area.size(), QImage::Format_RGB32);
    expected.fill(Qt::white);
    QPainter painter(&expected);
    painter.setFont(CanvasFont12());
    painter.setPen(Qt::black);
    const int ascent = painter.fontMetrics().ascent();
    for (const TextAt& t : texts)
        painter.drawText(QPoint(t.X - area.left(), t.Y - area.top() + ascent), QString::fromStdString(t.Text));
    return expected;
}

}  // namespace

QSize CellSize(std::string_view text) {
    const QFontMetrics metrics(CanvasFont12());
    return {metrics.horizontalAdvance(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))),
            metrics.height()};
}

QImage Picture(const platform::TForm& form) {
    return form.Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

std::string Row(const QImage& picture, int y, int x0, int x1) {
    std::string row;
    for (int x = x0; x <= x1; ++x) row += Classify(picture.pixel(x, y));
    return row;
}

std::string Column(const QImage& picture, int x, int y0, int y1) {
    std::string column;
    for (int y = y0; y <= y1; ++y) column += Classify(picture.pixel(x, y));
    return column;
}

bool IsBackground(const QImage& picture, const QRect& area) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        if (Row(picture, y, area.left(), area.right()) != std::string(area.width(), 'F')) return false;
    return true;
}

testing::AssertionResult AreaShows(const QImage& picture, const QRect& area, const std::vector<TextAt>& texts) {
    const QImage expected = Expected(area, texts);
    int differing = 0;
    QPoint first;
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x)
            if ((picture.pixel(area.left() + x, area.top() + y) & 0xFFFFFF) != (expected.pixel(x, y) & 0xFFFFFF))
                if (differing++ == 0) first = area.topLeft() + QPoint(x, y);
    if (differing == 0) return testing::AssertionSuccess();
    return testing::AssertionFailure() << differing << " pixels differ, the first at (" << first.x() << ", "
                                       << first.y() << ")";
}

QPoint ArrowPoint(const platform::TScrollBar* control, Arrow arrow) {
    const auto* bar = static_cast<const QScrollBar*>(control->Widget());
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    if (bar->orientation() == Qt::Horizontal) option.state |= QStyle::State_Horizontal;
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.subControls = QStyle::SC_All;
    const QStyle::SubControl part = arrow == Arrow::Less ? QStyle::SC_ScrollBarSubLine : QStyle::SC_ScrollBarAddLine;
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar).center();
}

void PressArrow(const platform::TScrollBar* bar, Arrow arrow) {
    QTest::mousePress(bar->Widget(), Qt::LeftButton, Qt::NoModifier, ArrowPoint(bar, arrow));
}

void ReleaseArrow(const platform::TScrollBar* bar, Arrow arrow) {
    QTest::mouseRelease(bar->Widget(), Qt::LeftButton, Qt::NoModifier, ArrowPoint(bar, arrow));
}

}  // namespace testing_support
