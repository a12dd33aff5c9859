// The page "Graf": the most work memory each way of freeing needs at once,
// against the number of nodes, on both axes by powers of ten, for one kind of
// structure at a time (a selector chooses it), and the structure as it is
// now as one point per way. The curves take a while: they are computed once
// per page on a worker thread of its own, with a progress bar, while the
// window goes on answering; the page cancels the work when it goes.
#pragma once

#include <QWidget>

#include <atomic>
#include <memory>
#include <vector>

#include "heapview/comparison.h"
#include "heapview/picture_page.h"

class QChart;
class QChartView;
class QComboBox;
class QLabel;
class QProgressBar;
class QThread;

namespace heapview {

class PeakPlotPage : public QWidget, public PicturePage {
public:
    using CurveMaker = decltype(ComparisonSource::Curves);

    explicit PeakPlotPage(CurveMaker curves, QWidget* parent = nullptr);
    ~PeakPlotPage() override;

    // Starts computing the curves, unless they are known or under way.
    void Start();
    bool Computing() const { return worker_ && !ready_; }
    bool Ready() const { return ready_; }
    const std::vector<PeakCurve>& Curves() const { return curves_; }

    // The structure as it is now, a point for each way at its size.
    void SetCurrent(const Comparison& comparison);
    // Shows the curves of one kind of structure, by its name.
    void ShowKind(const QString& kind);

    QChart* Chart() const;
    // What a picture of the page shows: the plot with its axes and legend.
    QWidget* PictureWidget() const override;

private:
    void Finish(std::vector<PeakCurve> curves);
    void Plot();

    CurveMaker make_;
    std::unique_ptr<QThread> worker_;
    std::atomic<bool> cancel_ = false;
    int percent_ = 0;  // the worker's own, so that it tells each percent once
    bool ready_ = false;
    std::vector<PeakCurve> curves_;
    Comparison current_;

    QComboBox* kinds_;
    QProgressBar* progress_;
    QLabel* status_;
    QChartView* view_;
};

}  // namespace heapview
