/*
 * Pairs the buttons sitting directly on a form with the names lessons use for them; ButtonNames
 * keeps just the names from what ButtonsOf finds.
 */
#include "lessons/form_buttons.h"

#include <QAbstractButton>
#include <QWidget>

#include "platform/form.h"

namespace lessons {

QString ButtonName(const QAbstractButton& button) {
    return button.text().isEmpty() ? button.accessibleName() : button.text();
}

std::vector<std::pair<QString, QAbstractButton*>> ButtonsOf(const platform::TForm& form) {
    std::vector<std::pair<QString, QAbstractButton*>> buttons;
    // A button nested inside another widget of the form is not listed.
    for (QAbstractButton* button : form.Widget()->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
        buttons.emplace_back(ButtonName(*button), button);
    return buttons;
}

QStringList ButtonNames(const platform::TForm& form) {
    QStringList names;
    for (const auto& [name, button] : ButtonsOf(form)) names << name;
    return names;
}

}  // namespace lessons
