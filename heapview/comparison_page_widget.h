// The page "Porovnání": the structure as it is now, freed every way the
// program knows, in panes side by side, each on its own copy. One step
// control moves all panes, a step at a time or a freed node at a time; each
// pane draws its copy with the freed nodes numbered, names its step, the work
// memory in use (stack or queue of cells, or open calls) and its peak; one
// line over the panes compares the peaks.
#pragma once

#include <QTimer>
#include <QWidget>

#include <cstddef>
#include <vector>

#include "heapview/comparison.h"

class QComboBox;
class QLabel;
class QToolButton;

namespace heapview {

class ComparedPane;
class HeapPictureWidget;

class ComparisonPage : public QWidget {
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

    // What a picture of the page shows: the panes side by side.
    QWidget* PictureWidget() const { return panesBox_; }
    HeapPictureWidget* Picture(std::size_t pane) const;

private:
    void GoTo(std::size_t position, bool newScene = false);
    void UpdateBar();

    Comparison comparison_;
    Stepping stepping_ = Stepping::ByStep;
    std::size_t position_ = 0;
    QTimer timer_;

    QLabel* peaks_;
    QWidget* panesBox_;
    std::vector<ComparedPane*> panes_;
    QWidget* bar_;
    QToolButton* first_;
    QToolButton* back_;
    QToolButton* play_;
    QToolButton* forward_;
    QToolButton* last_;
    QComboBox* steppingBox_;
    QLabel* counter_;
};

}  // namespace heapview
