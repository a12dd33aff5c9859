// A multi-line text box with a vertical scroll bar. The user may type in it;
// the programs only write to it.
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
    explicit TMemoLines(QPlainTextEdit* edit) : edit_(edit) {}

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

    QPlainTextEdit* edit_;
};

class TMemo : public TControl {
public:
    TMemo(QWidget* parent, TBox box);

    void Clear() { Lines.Clear(); }

    TMemoLines Lines;
};

}  // namespace platform
