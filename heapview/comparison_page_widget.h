// The page "Porovnání": the structure as it is now, freed every way the
// program knows, in panes side by side, each on its own copy. One step
// control moves all panes, a step at a time or a freed node at a time; each
// pane draws its copy with the freed nodes numbered, names its step, the work
// memory in use (stack or queue of cells, or open calls) and its peak; one
// line over the panes compares the peaks.
//
// Guessing, each pane asks which node its way frees next before the step
// that frees it, answered in that pane's picture; the control goes on once
// every pane has its answer.
#pragma once

#include <QTimer>
#include <QWidget>

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "heapview/comparison.h"
#include "heapview/picture_page.h"
#include "heapview/questions.h"
#include "heapview/step_buttons_widget.h"

class QComboBox;
class QLabel;
class QToolButton;

namespace heapview {

class ComparedPane;
class HeapPictureWidget;

class ComparisonPage : public QWidget, public PicturePage {
public:
    explicit ComparisonPage(QWidget* parent = nullptr);
    ~ComparisonPage() override;

    // Shows the comparison from its start; without ways, says there is
    // nothing to compare.
    void Show(Comparison comparison);
    const Comparison& Shown() const { return comparison_; }

    void SetStepping(Stepping stepping);
    Stepping CurrentStepping() const { return stepping_; }
    // The step control's position, and the step each pane shows.
    std::size_t Position() const { return position_; }
    std::size_t PaneStep(std::size_t pane) const;
    std::size_t PaneCount() const { return panes_.size(); }
    bool Playing() const { return timer_.isActive(); }

    void First();
    void Back();
    void Forward();
    void Last();
    void TogglePlay();

    void SetGuessing(bool guessing);
    bool Guessing() const { return guessing_; }
    // Whether a pane waits for its answer.
    bool Asking() const;
    // The question a pane asks now, or nullptr.
    const Question* Asked(std::size_t pane) const;
    const Exercise* PaneExercise(std::size_t pane) const;
    // Gives away the answers of every pane that waits.
    void ShowAnswers();
    // Told when the user turns guessing on or off here.
    void SetOnGuessing(std::function<void(bool guessing)> onGuessing) { onGuessing_ = std::move(onGuessing); }

    // What a picture of the page shows: the panes side by side.
    QWidget* PictureWidget() const override { return panesBox_; }
    HeapPictureWidget* Picture(std::size_t pane) const;

private:
    void GoTo(std::size_t position, bool newScene = false);
    void UpdateBar();
    // Guessing, opens the questions the panes meet before the next position;
    // false when none does.
    bool AskAhead();

    Comparison comparison_;
    bool guessing_ = false;
    std::function<void(bool)> onGuessing_;
    Stepping stepping_ = Stepping::ByStep;
    std::size_t position_ = 0;
    QTimer timer_;

    QLabel* peaks_;
    QWidget* panesBox_;
    std::vector<ComparedPane*> panes_;
    QWidget* bar_;
    std::optional<StepButtons> steps_;
    QComboBox* steppingBox_;
    QLabel* counter_;
};

}  // namespace heapview
