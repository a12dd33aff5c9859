// The row of the heap view where a teacher types the values the next presses
// of the add button use ("50 30 70 20 40"), so that the three tree programs
// can build the same tree; it also says which of them are still to come.
#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;

namespace heapview {

class PlannedValuesWidget : public QWidget {
public:
    explicit PlannedValuesWidget(QWidget* parent = nullptr);

    // Says which planned values are still to come.
    void Refresh();

private:
    // Plans the typed values, or says what is wrong and plans nothing new.
    void Apply();

    QLineEdit* field_;
    QLabel* status_;
};

}  // namespace heapview
