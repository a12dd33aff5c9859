// The page "Porovnání": the tree as it is now, freed by every free strategy,
// in panes side by side, each on its own copy (compared_tree.h). One step
// control moves all panes, a step at a time or a freed node at a time
// (comparison_stepping.h); one line over the panes compares the peaks. The
// panes are shown anew when the page comes into sight after the tree changed.
//
// Each pane's picture is fitted whole to the pane; the page zooms them all
// alike (Ctrl+plus, Ctrl+minus, Ctrl and the wheel), Ctrl+0 fits them
// again. Presented (F11), the pictures grow to fill their panes and the
// texts are in large type.
//
// Guessing, each pane asks which node its strategy frees next before the step
// that frees it, answered in that pane's picture; the control goes on once
// every pane has its answer.
#pragma once

#include <QWidget>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "heapview/model/exercise.h"
#include "heapview/model/questions.h"
#include "heapview/window/page.h"
#include "trees/compared_tree.h"
#include "trees/comparison_stepping.h"
#include "trees/free_comparison.h"

class QComboBox;
class QLabel;

namespace heapview {
class StepBar;
}  // namespace heapview

namespace trees {

class ComparedDrawing;
class ComparedPane;

class ComparisonPage : public QWidget, public heapview::ViewPage {
public:
    explicit ComparisonPage(std::shared_ptr<ComparedTree> tree, QWidget* parent = nullptr);
    ~ComparisonPage() override;

    QWidget* Widget() override { return this; }
    QString Title() const override { return QStringLiteral("Porovnání"); }
    std::optional<heapview::Drawing> PictureDrawing() const override;
    void StructureChanged() override { tree_->Changed(); }
    void Shown() override;

    // Shows the comparison from its start; without strategies, says there is
    // nothing to compare.
    void Show(FreeComparison comparison);
    const FreeComparison& Compared() const { return comparison_; }

    void SetStepping(Stepping stepping);
    Stepping CurrentStepping() const { return stepping_; }
    // The step control's position, and the step each pane shows.
    std::size_t Position() const { return position_; }
    std::size_t PaneStep(std::size_t pane) const;
    std::size_t PaneCount() const { return comparison_.Strategies.size(); }
    bool Playing() const;
    ComparedDrawing* Picture(std::size_t pane) const;

    // The zoom of every pane's picture against its fitted size.
    void ZoomIn();
    void ZoomOut();
    void Fit();
    double Zoom() const { return zoom_; }
    void SetPresenting(bool presenting) override;
    bool Presenting() const { return presenting_; }

    bool Steps() const override { return true; }
    void First() override;
    void Back() override;
    void Forward() override;
    void Last() override;
    void TogglePlay() override;
    void ShowAnswer() override;

    void SetGuessing(bool guessing) override;
    bool Guessing() const { return guessing_; }
    void NoteAnswers(heapview::Results& results) override;
    // Guessing, every pane's questions again from the start.
    void Retry();
    // Whether a pane waits for its answer.
    bool Asking() const;
    // The question a pane asks now, or nullptr.
    const heapview::Question* Asked(std::size_t pane) const;
    const heapview::Exercise* PaneExercise(std::size_t pane) const;

private:
    void GoTo(std::size_t position, bool newScene = false);
    void ZoomTo(double zoom);
    void MakeZoomKeys();
    void UpdateBar();
    // Guessing, opens the questions the panes meet before the next position;
    // false when none does.
    bool AskAhead();

    std::shared_ptr<ComparedTree> tree_;
    heapview::Results* results_ = nullptr;  // where every pane's answers go
    std::uint64_t shownComparison_ = 0;
    FreeComparison comparison_;
    bool guessing_ = false;
    Stepping stepping_ = Stepping::ByStep;
    std::size_t position_ = 0;
    double zoom_ = 1.0;
    bool presenting_ = false;

    QLabel* peaks_;
    QWidget* panesBox_;
    std::vector<ComparedPane*> panes_;
    heapview::StepBar* bar_;
    QComboBox* steppingBox_;
};

}  // namespace trees
