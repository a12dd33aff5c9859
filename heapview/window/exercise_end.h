// The end of an exercise, under the verdict, once every question is answered:
// the questions missed at the first try, each a link to the step that
// answers it, and "Zkusit znovu", which asks them all again from the start.
// The row shows as many of the first links as its width holds and says how
// many more there are, so that a long list never widens the view.
#pragma once

#include <QWidget>

#include <cstddef>
#include <functional>
#include <vector>

#include "heapview/model/stepper.h"

class QHBoxLayout;
class QLabel;
class QPushButton;
class QToolButton;

namespace heapview {

class ExerciseEnd : public QWidget {
public:
    explicit ExerciseEnd(const QString& name, QWidget* parent = nullptr);

    // Told the step of a missed question followed, and of "Zkusit znovu".
    void SetOnGoTo(std::function<void(std::size_t step)> goTo) { goTo_ = std::move(goTo); }
    void SetOnRetry(std::function<void()> retry) { retry_ = std::move(retry); }
    // Lists the missed questions of the stepper's exercise once it is done;
    // hidden while not guessing or while a question is still open.
    void Show(Stepper& stepper);

    // The links made, the first of the missed; those the width holds are in sight.
    const std::vector<QToolButton*>& Links() const { return links_; }
    QPushButton* RetryButton() const { return retryButton_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Shows the links the width holds, and counts the rest.
    void Fit();

    QHBoxLayout* row_;
    QLabel* heading_;
    std::vector<QToolButton*> links_;
    QLabel* more_;
    QPushButton* retryButton_;
    std::size_t missed_ = 0;
    std::function<void(std::size_t)> goTo_;
    std::function<void()> retry_;
};

}  // namespace heapview
