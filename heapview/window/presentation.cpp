/*
 * Switches the view window between its ordinary look and a full-screen one through a single
 * method, Set. Entering stores the geometry, the maximized state and the splitter sizes, then
 * hides the controls and panels; leaving runs the same lines with the opposite flag and then
 * restores what was stored. While it lasts, Follow hands the presenting look from the page left to
 * the page shown.
 */
#include "heapview/window/presentation.h"

#include <QLabel>
#include <QLayout>
#include <QScreen>
#include <QShortcut>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include "heapview/window/history_panel.h"
#include "heapview/window/lower_panel.h"
#include "heapview/window/picture_widget.h"
#include "heapview/window/planned_values.h"
#include "heapview/window/program_controls.h"
#include "heapview/window/replay_pages.h"
#include "heapview/window/view_window.h"

namespace heapview {

// The margins are read once, while they are still the ordinary ones; Set zeroes them and later
// puts these back. The shortcut is enabled only while presenting, so that it does not take Esc at
// other times.
Presentation::Presentation(HeapViewWindow& view)
    : view_(view), margins_(view.layout()->contentsMargins()), leave_(new QShortcut(QKeySequence(Qt::Key_Escape), &view)) {
    QObject::connect(leave_, &QShortcut::activated, &view, [this] { Set(false); });
    leave_->setEnabled(false);
}

void Presentation::Set(bool presenting) {
    // Asking for the state it is already in does nothing, so a second entry cannot overwrite the
    // stored geometry with the full-screen one. A hidden view cannot start presenting, but one
    // hidden meanwhile can still leave.
    if (presenting == on_ || (presenting && !view_.isVisible())) return;
    on_ = presenting;
    if (presenting) {
        geometry_ = view_.normalGeometry();
        maximized_ = view_.isMaximized();
        // Read before the panels below are hidden, since hiding them makes the splitters share out
        // their room anew.
        splitSizes_ = view_.split_->sizes();
        upperSizes_ = view_.upper_->sizes();
    }
    for (QWidget* part : {static_cast<QWidget*>(view_.counts_), static_cast<QWidget*>(view_.pointers_),
                          static_cast<QWidget*>(view_.showHistory_), static_cast<QWidget*>(view_.showLower_),
                          static_cast<QWidget*>(view_.showValues_), static_cast<QWidget*>(view_.destroy_->Text())})
        part->setVisible(!presenting);
    for (QWidget* button : view_.topButtons_) button->setVisible(!presenting);
    // The panels come back as folded or open as they were.
    view_.history_->setVisible(!presenting && view_.showHistory_->isChecked());
    view_.lower_->setVisible(!presenting && view_.showLower_->isChecked());
    view_.values_->setVisible(!presenting && view_.showValues_->isChecked());
    if (presenting) view_.program_->hide();
    view_.tabs_->tabBar()->setVisible(!presenting);
    view_.commands_->setVisible(!presenting);
    view_.tabs_->setDocumentMode(presenting);
    view_.layout()->setContentsMargins(presenting ? QMargins() : margins_);
    if (ViewPage* page = view_.CurrentPage()) page->SetPresenting(presenting);
    leave_->setEnabled(presenting);
    if (presenting) {
        // Also where no window manager makes a window full screen.
        if (const QScreen* on = view_.screen()) view_.setGeometry(on->geometry());
        view_.showFullScreen();
        view_.CurrentView()->Picture()->setFocus();
        return;
    }
    // Hidden meanwhile, it comes back as it was when next shown.
    if (view_.isVisible())
        view_.showNormal();
    else
        view_.setWindowState(view_.windowState() & ~Qt::WindowFullScreen);
    // The normal geometry goes back before maximizing, so that a later un-maximizing returns to
    // it; the splitter sizes wait until the panels are back.
    view_.setGeometry(geometry_);
    if (maximized_) view_.showMaximized();
    view_.split_->setSizes(splitSizes_);
    view_.upper_->setSizes(upperSizes_);
    view_.ShowProgramControls();
}

void Presentation::Follow(ViewPage* left, ViewPage* shown) {
    if (!on_) return;
    if (left) left->SetPresenting(false);
    if (shown) shown->SetPresenting(true);
}

}  // namespace heapview
