// The code of the operation a replay shows, one line of the operation to a
// paragraph, the current one lit. A long line wraps, its rest indented under
// its start, rather than scroll sideways; the box asks for the height that
// shows every line at its width, and scrolls only where it is given less.
#pragma once

#include <QString>
#include <QStringList>
#include <QTextEdit>

#include <functional>
#include <span>
#include <string_view>

namespace heapview {

class CodeListingWidget : public QTextEdit {
public:
    explicit CodeListingWidget(QWidget* parent = nullptr);

    void SetLines(std::span<const std::string_view> lines);
    void Clear();
    // Lights a line (from 1) and scrolls it into sight; 0 lights none.
    void Light(int line);
    int Lit() const { return lit_; }
    int LineCount() const { return static_cast<int>(lines_.size()); }
    QString Line(int line) const { return lines_.value(line - 1); }

    // The text's height in pixels; a monospaced font keeps the code's columns.
    void SetPixelSize(int pixels);
    // The height that shows every line at the box's present width.
    int WholeHeight() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Fill();
    void ShowLit();

    QStringList lines_;
    int lit_ = 0;
    bool filling_ = false;
    mutable int wholeHeight_ = -1;  // -1 until laid out again
};

}  // namespace heapview
