// Presenting (F11): the view full screen, the page in sight alone in large
// type, the replay's keys still working; F11 again or Esc returns the view
// as it was, where it was.
#pragma once

#include <QRect>
#include <QList>
#include <QMargins>

class QShortcut;

namespace heapview {

class HeapViewWindow;
class ViewPage;

class Presentation {
public:
    explicit Presentation(HeapViewWindow& view);

    void Set(bool presenting);
    bool On() const { return on_; }
    // The page in sight changed: the presentation follows it.
    void Follow(ViewPage* left, ViewPage* shown);

private:
    HeapViewWindow& view_;
    bool on_ = false;
    // Where the view stood, and whether maximized: restoreGeometry would
    // place a visible window by a guessed title bar, off a small screen.
    QRect geometry_;
    bool maximized_ = false;
    QList<int> splitSizes_;
    QList<int> upperSizes_;
    QMargins margins_;
    QShortcut* leave_;
};

}  // namespace heapview
