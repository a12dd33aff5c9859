// What a program adds to the heap view and asks of it beyond the view's own:
// commands beside the picture's and strips over the tabs, which step aside
// while presenting; a button over the tabs; and the widgets held while
// presses are played in one go.
#include <QHBoxLayout>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QVariant>

#include "heapview/window/page.h"
#include "heapview/window/picture_commands.h"
#include "heapview/window/program_controls.h"
#include "heapview/window/view_window.h"

namespace heapview {

void HeapViewWindow::AddCommands(const QString& caption, const QString& tip, const QList<QAction*>& actions,
                                 const QString& name) {
    commands_->AddGroup(caption, tip, actions, name);
    FitTabs();
}

// Before the panels' buttons, a little apart.
void HeapViewWindow::AddTopButton(QWidget* button) {
    panels_->insertWidget(0, button);
    panels_->insertSpacing(1, 12);
    topButtons_.push_back(button);
}

// Over the list of operations and the tabs, under the rows of the view's own.
void HeapViewWindow::AddStrip(QWidget* strip) {
    auto* layout = static_cast<QVBoxLayout*>(this->layout());
    layout->insertWidget(layout->indexOf(split_), strip);
    strips_.push_back(strip);
}

// Presenting, the screen is the replay's; a strip comes back as it was.
void HeapViewWindow::ShowStrips(bool shown) {
    for (QWidget* strip : strips_) {
        if (!shown) strip->setProperty("shownBeforePresenting", !strip->isHidden());
        strip->setVisible(shown && strip->property("shownBeforePresenting").toBool());
    }
}

void HeapViewWindow::HoldWidgets(bool hold) {
    if (hold == held_) return;
    held_ = hold;
    if (hold) return;
    program_->Refresh();
    if (!heldChanges_ || !model_.Watching()) return;
    heldChanges_ = false;
    const auto destroyedBefore = lastDestroy_;
    for (ViewPage* page : pages_) page->StructureChanged();
    UpdateWidgets();
    // As each destroy would have: the view turns to what was freed.
    if (model_.LastDestroy() && model_.LastDestroy() != destroyedBefore) tabs_->setCurrentIndex(1);
}

}  // namespace heapview
