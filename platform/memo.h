// A multi-line text box with a vertical scroll bar. The user may type in it;
// the programs only write to it.
//
// Making a text box loads the fonts and their metrics, which would hold back
// the window's first appearance by 10-15 ms. So the memo's place is a plain
// widget at first, and the text box is made in it once the window is up, or
// as soon as anyone writes, reads or types its lines, whichever comes first.
// The text box is also the most a list's or tree's window takes beyond a
// bare Qt window, about 0.85 MiB of resident memory (scripts/bench startup).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/control.h"

class QPlainTextEdit;
class QWidget;

namespace platform {

class TMemoLines {
public:
    explicit TMemoLines(QWidget* place) : place_(place) {}

    // Appends one line and scrolls it into view.
    void Add(std::string_view line);
    void Clear();
    // Replaces all lines in one pass. Looks exactly as Clear followed by Add
    // for each line, without laying the text out once per line.
    void Assign(const std::vector<std::string>& lines);

    int Count() const;
    std::string operator[](int index) const;
    std::vector<std::string> All() const;

private:
    void ShowEnd();
    QPlainTextEdit* Edit() const;

    QWidget* place_;
};

class TMemo : public TControl {
public:
    TMemo(QWidget* parent, TBox box);

    void Clear() { Lines.Clear(); }

    // The text box in the memo's place, made now if it is not there yet: for
    // the platform layer and for tests that type into it.
    QPlainTextEdit* TextBox() const;

    TMemoLines Lines;
};

}  // namespace platform
