// The page "Graf": the most work memory each free strategy needs at once,
// against the number of nodes, on both axes by powers of ten, for one kind of
// tree at a time (a selector chooses it), and the tree as it is now as one
// point per strategy. The curves take a while: they are computed once per
// page on a worker thread of its own, with a progress bar, while the window
// goes on answering; the page cancels the work when it goes.
#pragma once

#include <QWidget>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

#include "heapview/window/page.h"
#include "trees/compared_tree.h"
#include "trees/free_peaks.h"
#include "trees/peak_plot.h"

class QComboBox;
class QLabel;
class QProgressBar;
class QThread;

namespace trees {

// Computes the curves on the worker: told the share done (0..1), it touches
// nothing the window uses and stops early, with what it has, once `cancel`
// is set.
using CurveMaker =
    std::function<std::vector<PeakSeries>(const std::function<void(double)>& progress, const std::atomic<bool>& cancel)>;

// The plot's own curves: every kind of tree at kPlotSizes.
std::vector<PeakSeries> PlotCurves(const std::function<void(double)>& progress, const std::atomic<bool>& cancel);

class PeakPlotPage : public QWidget, public heapview::ViewPage {
public:
    // The tree's own point is read from `tree`, where there is one.
    explicit PeakPlotPage(std::shared_ptr<ComparedTree> tree, CurveMaker curves = PlotCurves,
                          QWidget* parent = nullptr);
    ~PeakPlotPage() override;

    QWidget* Widget() override { return this; }
    QString Title() const override { return QStringLiteral("Graf"); }
    std::optional<heapview::Drawing> PictureDrawing() const override;
    void StructureChanged() override;
    void Shown() override;

    // Starts computing the curves, unless they are known or under way.
    void Start();
    bool Computing() const { return worker_ && !ready_; }
    bool Ready() const { return ready_; }

    // Shows the curves of one kind of tree, by its name.
    void ShowKind(const QString& kind);
    // What the plot shows now.
    const PeakFigure& Figure() const { return figure_; }

private:
    void Finish(std::vector<PeakSeries> curves);
    void Plot();

    std::shared_ptr<ComparedTree> tree_;
    std::uint64_t shownComparison_ = 0;
    CurveMaker make_;
    std::unique_ptr<QThread> worker_;
    std::atomic<bool> cancel_ = false;
    int percent_ = 0;  // the worker's own, so that it tells each percent once
    bool ready_ = false;
    std::vector<PeakSeries> curves_;
    // The tree's own peaks, in the order of kFreeStrategies; no nodes, no point.
    struct OwnPoint {
        const FreeStrategy* Strategy;
        int Peak;
    };
    std::vector<OwnPoint> own_;
    int ownNodes_ = 0;

    QComboBox* kinds_;
    QProgressBar* progress_;
    QLabel* status_;
    PeakFigure figure_;
    QWidget* view_;
};

}  // namespace trees
