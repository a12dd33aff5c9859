#include "platform/memo.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

#include "platform/qt_text.h"

namespace platform {
namespace {

QWidget* MakePlace(QWidget* parent, TBox box) {
    auto* place = new QWidget(parent);
    place->setGeometry(box.Left, box.Top, box.Width, box.Height);
    place->setFocusPolicy(Qt::StrongFocus);  // for its place in the tab order
    return place;
}

// The text box fills its place, takes the keyboard for it where the place
// stands in the tab order, and speaks for it.
QPlainTextEdit* TextBoxIn(QWidget* place) {
    if (auto* edit = place->findChild<QPlainTextEdit*>(QString(), Qt::FindDirectChildrenOnly)) return edit;
    auto* edit = new QPlainTextEdit(place);
    edit->setGeometry(place->rect());
    edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit->setTabChangesFocus(true);
    edit->setUndoRedoEnabled(false);
    edit->setAccessibleName(place->accessibleName());
    edit->setAccessibleDescription(place->accessibleDescription());
    edit->setToolTip(place->toolTip());
    // Tab moves only between widgets that take focus, so the place took it
    // until now; from here on the text box stands in its stead.
    QWidget::setTabOrder(place, edit);
    place->setFocusPolicy(Qt::NoFocus);
    place->setFocusProxy(edit);
    // A child made after its window is shown is not shown with it.
    edit->show();
    return edit;
}

}  // namespace

TMemo::TMemo(QWidget* parent, TBox box) : TControl(MakePlace(parent, box)), Lines(Widget()) {
    // The first pass of the event loop comes after the window has been shown.
    QWidget* place = Widget();
    QTimer::singleShot(0, place, [place] { TextBoxIn(place); });
}

QPlainTextEdit* TMemo::TextBox() const { return TextBoxIn(Widget()); }

QPlainTextEdit* TMemoLines::Edit() const { return TextBoxIn(place_); }

void TMemoLines::Add(std::string_view line) {
    QTextDocument* document = Edit()->document();
    QTextCursor cursor(document);
    cursor.movePosition(QTextCursor::End);
    if (!document->isEmpty()) cursor.insertBlock();
    cursor.insertText(ToQt(line));
    ShowEnd();
}

void TMemoLines::Clear() { Edit()->clear(); }

void TMemoLines::Assign(const std::vector<std::string>& lines) {
    std::string text;
    std::size_t size = 0;
    for (const std::string& line : lines) size += line.size() + 1;
    text.reserve(size);
    for (const std::string& line : lines) {
        if (!text.empty() || &line != &lines.front()) text += '\n';
        text += line;
    }
    Edit()->setPlainText(ToQt(text));
    ShowEnd();
}

int TMemoLines::Count() const {
    const QTextDocument* document = Edit()->document();
    return document->isEmpty() ? 0 : document->blockCount();
}

std::string TMemoLines::operator[](int index) const {
    return ToStd(Edit()->document()->findBlockByNumber(index).text());
}

std::vector<std::string> TMemoLines::All() const {
    std::vector<std::string> lines;
    for (int i = 0; i < Count(); ++i) lines.push_back((*this)[i]);
    return lines;
}

// The caret goes after the last line and the view follows it, as after typing.
void TMemoLines::ShowEnd() {
    QPlainTextEdit* edit = Edit();
    QTextCursor cursor = edit->textCursor();
    cursor.movePosition(QTextCursor::End);
    edit->setTextCursor(cursor);
    edit->ensureCursorVisible();
}

}  // namespace platform
