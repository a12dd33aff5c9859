// The main window's buttons as a lesson names them: by caption, or, for a
// picture button, by the name it gives screen readers (its hint), as the
// heap view's list of operations names them too.
#pragma once

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

class QAbstractButton;

namespace platform {
class TForm;
}

namespace lessons {

QString ButtonName(const QAbstractButton& button);

// Every button of the window, in the order the window made them.
std::vector<std::pair<QString, QAbstractButton*>> ButtonsOf(const platform::TForm& form);
QStringList ButtonNames(const platform::TForm& form);

}  // namespace lessons
