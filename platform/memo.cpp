#include "platform/memo.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "platform/qt_text.h"

namespace platform {
namespace {

QPlainTextEdit* MakeEdit(QWidget* parent, TBox box) {
    auto* edit = new QPlainTextEdit(parent);
    edit->setGeometry(box.Left, box.Top, box.Width, box.Height);
    edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit->setTabChangesFocus(true);
    edit->setUndoRedoEnabled(false);
    return edit;
}

}  // namespace

TMemo::TMemo(QWidget* parent, TBox box)
    : TControl(MakeEdit(parent, box)), Lines(static_cast<QPlainTextEdit*>(Widget())) {}

void TMemoLines::Add(std::string_view line) {
    QTextCursor cursor(edit_->document());
    cursor.movePosition(QTextCursor::End);
    if (!edit_->document()->isEmpty()) cursor.insertBlock();
    cursor.insertText(ToQt(line));
    ShowEnd();
}

void TMemoLines::Clear() { edit_->clear(); }

void TMemoLines::Assign(const std::vector<std::string>& lines) {
    std::string text;
    std::size_t size = 0;
    for (const std::string& line : lines) size += line.size() + 1;
    text.reserve(size);
    for (const std::string& line : lines) {
        if (!text.empty() || &line != &lines.front()) text += '\n';
        text += line;
    }
    edit_->setPlainText(ToQt(text));
    ShowEnd();
}

int TMemoLines::Count() const {
    return edit_->document()->isEmpty() ? 0 : edit_->document()->blockCount();
}

std::string TMemoLines::operator[](int index) const {
    return ToStd(edit_->document()->findBlockByNumber(index).text());
}

std::vector<std::string> TMemoLines::All() const {
    std::vector<std::string> lines;
    for (int i = 0; i < Count(); ++i) lines.push_back((*this)[i]);
    return lines;
}

// The caret goes after the last line and the view follows it, as after typing.
void TMemoLines::ShowEnd() {
    QTextCursor cursor = edit_->textCursor();
    cursor.movePosition(QTextCursor::End);
    edit_->setTextCursor(cursor);
    edit_->ensureCursorVisible();
}

}  // namespace platform
