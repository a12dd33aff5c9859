/*
 * Repeats the buttons found under the main window as tool buttons in one row. The constructor
 * pairs each original with a copy and watches the original through an event filter; a watched
 * change makes Refresh copy the state of all pairs again. Clicks go the other way, from the copy
 * to its original. The buttons are looked up once, so one added to the main window later gets no
 * copy.
 */
#include "heapview/window/program_controls.h"

#include <QAbstractButton>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

#include <algorithm>

namespace heapview {

ProgramControls::ProgramControls(QWidget* mainWindow, QWidget* parent) : QWidget(parent) {
    setObjectName("heapProgramControls");
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(QStringLiteral("Program:"), this));
    // Read as the window shows them: row by row, left to right.
    QList<QAbstractButton*> originals = mainWindow->findChildren<QAbstractButton*>();
    // Compares y first, then x: buttons at (90, 10), (10, 40) and (10, 10) come out as (10, 10),
    // (90, 10), (10, 40).
    std::stable_sort(originals.begin(), originals.end(), [](const QAbstractButton* a, const QAbstractButton* b) {
        return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
    });
    for (QAbstractButton* original : originals) {
        auto* copy = new QToolButton(this);
        copy->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        // The main window keeps the keyboard, as when the view is beside it.
        copy->setFocusPolicy(Qt::NoFocus);
        // With the original as context, the connection ends when it is destroyed.
        QObject::connect(copy, &QToolButton::clicked, original, [original = QPointer(original)] {
            if (original && original->isEnabled()) original->click();
        });
        original->installEventFilter(this);
        layout->addWidget(copy);
        repeated_.push_back({original, copy});
    }
    layout->addStretch(1);
    Refresh();
}

void ProgramControls::Refresh() {
    for (const Repeated& r : repeated_) {
        // The pointer turns null when the original is destroyed; its copy is hidden but stays in
        // the list.
        if (!r.Original) {
            r.Copy->hide();
            continue;
        }
        // A button with only an icon is named by its accessible name, which also serves as the
        // tooltip if it has none.
        const QString name = r.Original->text().isEmpty() ? r.Original->accessibleName() : r.Original->text();
        r.Copy->setText(r.Original->text());
        r.Copy->setIcon(r.Original->icon());
        r.Copy->setIconSize(r.Original->iconSize());
        r.Copy->setToolButtonStyle(r.Original->text().isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextBesideIcon);
        r.Copy->setToolTip(r.Original->toolTip().isEmpty() ? name : r.Original->toolTip());
        r.Copy->setAccessibleName(name);
        r.Copy->setEnabled(r.Original->isEnabled());
        // Asks isHidden, not isVisible, which would be false for every button whenever the main
        // window itself is hidden.
        r.Copy->setVisible(!r.Original->isHidden());
    }
}

std::vector<QToolButton*> ProgramControls::Buttons() const {
    std::vector<QToolButton*> buttons;
    for (const Repeated& r : repeated_) buttons.push_back(r.Copy);
    return buttons;
}

// Only watches: the base class gets the event afterwards and its answer is returned, so the
// original still handles it.
bool ProgramControls::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::EnabledChange:
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
    case QEvent::IconTextChange:
        Refresh();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace heapview
