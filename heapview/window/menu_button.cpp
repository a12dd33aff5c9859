/*
 * Wires the button's click to showMenu, because MenuButtonPopup by itself opens the menu only from
 * the arrow and leaves the caption to clicked.
 */
#include "heapview/window/menu_button.h"

#include <QMenu>
#include <QToolButton>

namespace heapview {

QToolButton* NewMenuButton(QWidget* parent, const QString& caption, QMenu* menu) {
    auto* button = new QToolButton(parent);
    button->setText(caption);
    button->setMenu(menu);
    button->setPopupMode(QToolButton::MenuButtonPopup);
    QObject::connect(button, &QToolButton::clicked, button, &QToolButton::showMenu);
    return button;
}

}  // namespace heapview
