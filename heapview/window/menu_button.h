// A button that opens a menu, with its own room for the menu's arrow.
#pragma once

class QMenu;
class QString;
class QToolButton;
class QWidget;

namespace heapview {

// A click on the caption opens the menu as a click on the arrow does. The
// arrow has a place of its own beside the caption: an instant popup's arrow
// would be drawn over the caption's last letter.
QToolButton* NewMenuButton(QWidget* parent, const QString& caption, QMenu* menu);

}  // namespace heapview
