#include "heapview/window/code_listing.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetrics>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/look.h"
#include "platform/qt_text.h"

namespace heapview {
namespace {

constexpr int kCodePixels = 12;
const QColor kLitFill{0xFF, 0xE0, 0x66};
// A wrapped line's rest stands this many columns right of its start.
constexpr int kWrapIndent = 4;
constexpr int kLeastLines = 3;

int LeadingSpaces(const QString& line) {
    int spaces = 0;
    while (spaces < line.size() && line[spaces] == ' ') ++spaces;
    return spaces;
}

}  // namespace

CodeListingWidget::CodeListingWidget(QWidget* parent) : QTextEdit(parent) {
    setReadOnly(true);
    setUndoRedoEnabled(false);
    setFocusPolicy(Qt::NoFocus);
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    SetPixelSize(kCodePixels);
}

void CodeListingWidget::SetLines(std::span<const std::string_view> lines) {
    lines_.clear();
    for (std::string_view line : lines) lines_ << platform::ToQt(line);
    lit_ = 0;
    Fill();
}

void CodeListingWidget::Clear() {
    lines_.clear();
    lit_ = 0;
    Fill();
}

void CodeListingWidget::SetPixelSize(int pixels) {
    const QFont code = platform::CodeFont(std::max(pixels, 6));
    if (code == font()) return;
    setFont(code);
    Fill();
}

// The indents are in pixels, so the text is laid out again for every font.
void CodeListingWidget::Fill() {
    filling_ = true;
    QTextDocument* text = document();
    text->clear();
    const double column = QFontMetricsF(font()).horizontalAdvance(QLatin1Char(' '));
    QTextCursor cursor(text);
    cursor.beginEditBlock();
    for (int i = 0; i < lines_.size(); ++i) {
        QTextBlockFormat paragraph;
        const double hanging = (LeadingSpaces(lines_[i]) + kWrapIndent) * column;
        paragraph.setLeftMargin(hanging);
        paragraph.setTextIndent(-hanging);
        if (i == 0)
            cursor.setBlockFormat(paragraph);
        else
            cursor.insertBlock(paragraph);
        cursor.insertText(lines_[i]);
    }
    cursor.endEditBlock();
    filling_ = false;
    ShowLit();
    wholeHeight_ = -1;
    updateGeometry();
}

void CodeListingWidget::Light(int line) {
    lit_ = line >= 1 && line <= LineCount() ? line : 0;
    ShowLit();
}

void CodeListingWidget::ShowLit() {
    QList<QTextEdit::ExtraSelection> lit;
    const QTextBlock block = document()->findBlockByNumber(lit_ - 1);
    if (lit_ > 0 && block.isValid()) {
        QTextEdit::ExtraSelection selection;
        selection.cursor = QTextCursor(block);
        selection.format.setBackground(kLitFill);
        selection.format.setProperty(QTextFormat::FullWidthSelection, true);
        lit << selection;
        // Where the box is too short for all, a lit paragraph out of sight
        // comes to the middle, with the lines around it.
        const QRectF where = document()->documentLayout()->blockBoundingRect(block);
        QScrollBar* bar = verticalScrollBar();
        const int top = static_cast<int>(where.top()), bottom = static_cast<int>(std::ceil(where.bottom()));
        if (top < bar->value() || bottom > bar->value() + viewport()->height()) {
            // On the top of the line nearest, as the text is laid out (its
            // lines need not be whole pixels tall on a scaled screen), so
            // that no line shows cut in half above it.
            const int middle = (top + bottom - viewport()->height()) / 2;
            int value = 0;
            for (QTextBlock line = document()->begin(); line.isValid(); line = line.next()) {
                const QRectF box = document()->documentLayout()->blockBoundingRect(line);
                if (box.top() > middle + box.height() / 2) break;
                if (line != document()->begin()) value = static_cast<int>(std::ceil(box.top()));
            }
            bar->setValue(value);
        }
    }
    setExtraSelections(lit);
    setAccessibleDescription(lit_ > 0 ? QStringLiteral("Řádek %1: %2").arg(lit_).arg(Line(lit_)) : QString());
}

// Laid out apart, at the width the text has without a scroll bar beside it.
int CodeListingWidget::WholeHeight() const {
    if (wholeHeight_ >= 0) return wholeHeight_;
    const std::unique_ptr<QTextDocument> copy(document()->clone());
    copy->setDefaultFont(font());
    copy->setTextWidth(std::max(width() - 2 * frameWidth(), 1));
    wholeHeight_ = static_cast<int>(std::ceil(copy->size().height())) + 2 * frameWidth();
    return wholeHeight_;
}

QSize CodeListingWidget::sizeHint() const { return {QTextEdit::sizeHint().width(), WholeHeight()}; }

QSize CodeListingWidget::minimumSizeHint() const {
    const int least = std::min(WholeHeight(), kLeastLines * fontMetrics().lineSpacing() +
                                                  2 * (frameWidth() + static_cast<int>(document()->documentMargin())));
    return {fontMetrics().averageCharWidth() * 12, least};
}

// Also called for the text's own area, which a scroll bar coming or going
// resizes, even while the text is being written: the lit line waits for it.
void CodeListingWidget::resizeEvent(QResizeEvent* event) {
    QTextEdit::resizeEvent(event);
    if (filling_ || event->size().width() == event->oldSize().width()) return;
    const int before = wholeHeight_;
    wholeHeight_ = -1;
    if (WholeHeight() != before) updateGeometry();
    ShowLit();
}

}  // namespace heapview
