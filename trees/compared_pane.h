// One free strategy in the comparison: its title with its peak, its picture
// of the tree and the work memory at the step (compared_drawing.h), where it
// stands and what its step does. Guessing, it asks only which node its
// strategy frees next, in its own picture, with a stepper of its own.
#pragma once

#include <QWidget>

#include <cstddef>
#include <functional>
#include <string>

#include "heapview/model/results.h"
#include "heapview/model/stepper.h"
#include "trees/compared_figure.h"
#include "trees/free_comparison.h"

class QLabel;

namespace trees {

class ComparedDrawing;

class ComparedPane : public QWidget {
public:
    ComparedPane(int index, QWidget* parent);

    void Show(const ComparedStrategy& compared);
    void GoTo(std::size_t step, bool newScene);
    void SetGuessing(bool guessing);
    // The first question not answered yet after this step, up to `until`.
    const heapview::Question* Ahead(std::size_t until) const { return stepper_.Ahead(until); }
    void Ask(const heapview::Question& question, bool focus);
    bool Open() const { return stepper_.Waiting(); }
    const heapview::Question* Asked() const { return stepper_.Asked(); }
    const heapview::Exercise* CurrentExercise() const { return stepper_.CurrentExercise(); }
    void Answer(heapview::RecordId chosen);
    void ShowAnswer();
    // The same questions again, from the start of its replay.
    void Retry();
    // Told when an answer is given or shown, so that the control may go on.
    void SetOnAnswered(std::function<void()> onAnswered) { onAnswered_ = std::move(onAnswered); }
    // Every answer from now on goes to the results, under the comparison's
    // name and the pane's strategy ("Porovnání: zásobník").
    void NoteAnswers(heapview::Results& results);

    std::size_t Step() const { return stepper_.Step(); }
    ComparedDrawing* Picture() const { return picture_; }
    // Presented, its texts are in large type; `pixels` is their height.
    void SetTextPixels(int pixels);

private:
    // Shows the stepper's step.
    void Render(bool newScene);
    void KeepNarrationRoom();

    heapview::Stepper stepper_{heapview::Stepper::Asks::Frees};
    ComparedFigure figure_;
    std::string operation_;  // as the results name it
    std::function<void()> onAnswered_;
    QLabel* verdict_;
    QLabel* title_;
    ComparedDrawing* picture_;
    QLabel* counter_;
    QLabel* narration_;
};

}  // namespace trees
