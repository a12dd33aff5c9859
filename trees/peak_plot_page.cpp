/*
 * Computes the curves once on a worker thread and redraws the figure from them on the window's
 * thread. Shown starts the work and fetches the tree's own peaks; the worker posts its progress,
 * then hands the result to Finish as a queued call. Finish, Shown and a change in the selector all
 * end in Plot, which rebuilds the lines and points of figure_. FigureWidget reads that same figure
 * when it next paints. While the worker runs, only cancel_ is written on one thread and read on
 * the other, and so it is atomic.
 */
#include "trees/peak_plot_page.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QPainter>
#include <QProgressBar>
#include <QThread>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>
#include <utility>

#include "platform/qt_text.h"

namespace trees {
namespace {

// The recursion over a path of ten thousand nodes is as deep, which a
// thread's usual stack may not hold where frames are large.
constexpr unsigned kWorkerStack = 256u << 20;

// The search compares addresses, not names, so it must be given one of the listed objects
// themselves: FreeByStack gives 1. One that is not listed would give the length of the list.
std::size_t StrategyIndex(const FreeStrategy& strategy) {
    const auto* found = std::find(std::begin(kFreeStrategies), std::end(kFreeStrategies), &strategy);
    return static_cast<std::size_t>(found - std::begin(kFreeStrategies));
}

// Paints the page's figure on white, as large as the widget is.
class FigureWidget : public QWidget {
public:
    FigureWidget(const PeakFigure& figure, QWidget* parent) : QWidget(parent), figure_(figure) {
        setMinimumSize(240, 180);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // The figure draws black text and expects a light ground, whatever the window's theme.
        painter.fillRect(rect(), Qt::white);
        PaintPeakFigure(painter, size(), figure_);
    }

private:
    // Refers to the page's own figure, so Plot can change it in place and need only ask for a
    // repaint.
    const PeakFigure& figure_;
};

}  // namespace

std::vector<PeakSeries> PlotCurves(const std::function<void(double)>& progress, const std::atomic<bool>& cancel) {
    return PeakCurves(kPlotSizes, kPlotTrials, progress, &cancel);
}

PeakPlotPage::PeakPlotPage(std::shared_ptr<ComparedTree> tree, CurveMaker curves, QWidget* parent)
    : QWidget(parent), tree_(std::move(tree)), make_(std::move(curves)) {
    setObjectName("heapPlot");
    kinds_ = new QComboBox(this);
    kinds_->setObjectName("plotKind");
    kinds_->setAccessibleName(QStringLiteral("Druh stromu"));
    kinds_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    auto* kindsLabel = new QLabel(QStringLiteral("&Druh stromu:"), this);
    kindsLabel->setBuddy(kinds_);
    progress_ = new QProgressBar(this);
    progress_->setObjectName("plotProgress");
    progress_->setRange(0, 100);
    progress_->setAccessibleName(QStringLiteral("Výpočet křivek"));
    status_ = new QLabel(this);
    status_->setObjectName("plotStatus");
    status_->setWordWrap(true);

    // The three titles are set once here; Plot replaces just the lines and the marks.
    figure_.Title = QStringLiteral("Nejvíc pracovní paměti naráz při rušení stromu");
    figure_.XTitle = QStringLiteral("Počet uzlů");
    figure_.YTitle = QStringLiteral("Nejvíc pracovní paměti naráz");
    view_ = new FigureWidget(figure_, this);
    view_->setObjectName("plotFigure");
    view_->setAccessibleName(QStringLiteral("Graf: pracovní paměť podle počtu uzlů"));

    auto* top = new QHBoxLayout;
    top->addWidget(kindsLabel);
    top->addWidget(kinds_);
    top->addSpacing(12);
    top->addWidget(progress_, 1);
    top->addWidget(status_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(top);
    layout->addWidget(view_, 1);

    // This also fires while Finish refills the selector, so Plot has to cope with a half-filled
    // one.
    QObject::connect(kinds_, &QComboBox::currentIndexChanged, this, [this] { Plot(); });
    kinds_->setEnabled(false);
    progress_->setVisible(false);
    status_->setText(QStringLiteral("Křivky se spočítají, až se stránka poprvé ukáže."));
}

// The worker stops at its next tree; what it posts after is dropped with the
// page.
PeakPlotPage::~PeakPlotPage() {
    cancel_ = true;
    // The worker reaches make_, cancel_ and percent_ through the page, so it must have ended
    // before they are destroyed. The flag is set first; otherwise this would wait for the whole
    // computation.
    if (worker_) worker_->wait();
}

void PeakPlotPage::Start() {
    // worker_ is kept after it finishes, so repeated calls never start a second thread. An empty
    // curve maker leaves the page without curves.
    if (ready_ || worker_ || !make_) return;
    progress_->setValue(0);
    progress_->setVisible(true);
    status_->setText(QStringLiteral("Počítám křivky…"));
    worker_.reset(QThread::create([this] {
        const std::function<void(double)> progress = [this](double share) {
            // Fractions are cut off, so 0.507 and 0.509 both give 50 and only the first is posted.
            // Widgets may be touched only on their own thread, hence the queued call.
            const int percent = static_cast<int>(share * 100);
            if (percent == percent_) return;
            percent_ = percent;
            QMetaObject::invokeMethod(
                this, [this, percent] { progress_->setValue(percent); }, Qt::QueuedConnection);
        };
        // The shared pointer lets the queued call carry the curves without copying them; Finish
        // then moves them out, as the call runs once.
        auto curves = std::make_shared<std::vector<PeakSeries>>(make_(progress, cancel_));
        // After a cancel the curves may be incomplete, so they are not handed over.
        if (cancel_) return;
        QMetaObject::invokeMethod(
            this, [this, curves] { Finish(std::move(*curves)); }, Qt::QueuedConnection);
    }));
    // The stack size takes effect only if it is set before the thread starts.
    worker_->setStackSize(kWorkerStack);
    worker_->start();
}

void PeakPlotPage::Finish(std::vector<PeakSeries> curves) {
    ready_ = true;
    // The curves must be in place before the selector is filled, because its first item becomes
    // current at once and triggers Plot. Items are added in the curves' order, so an item's index
    // is also its curve's.
    curves_ = std::move(curves);
    progress_->setVisible(false);
    status_->clear();
    kinds_->clear();
    for (const PeakSeries& series : curves_) kinds_->addItem(platform::ToQt(KindName(series.Kind)));
    kinds_->setEnabled(kinds_->count() > 1);
    Plot();
}

std::optional<heapview::Drawing> PeakPlotPage::PictureDrawing() const { return heapview::DrawingOf(*view_); }

void PeakPlotPage::StructureChanged() {
    if (tree_) tree_->Changed();
}

// The curves once for the page; the tree's own point whenever the tree changed.
void PeakPlotPage::Shown() {
    // A hidden page neither starts the computation nor fetches the comparison.
    if (!isVisible()) return;
    Start();
    if (!tree_) return;
    const FreeComparison& now = tree_->Now();
    // The number of the comparison last shown saves rebuilding the points when the page is shown
    // again with the tree unchanged.
    if (tree_->Made() == shownComparison_) return;
    shownComparison_ = tree_->Made();
    own_.clear();
    for (const ComparedStrategy& compared : now.Strategies) own_.push_back({compared.Strategy, compared.Peak});
    ownNodes_ = now.Nodes;
    Plot();
}

// An unknown name gives index -1, which clears the selection, and Plot then draws no curves.
void PeakPlotPage::ShowKind(const QString& kind) { kinds_->setCurrentIndex(kinds_->findText(kind)); }

// Axes by powers of ten: the path's peaks grow with the nodes, the complete
// tree's recursion with their logarithm, and both read as lines. A peak is
// at least one for any tree, so nothing falls off the axis.
void PeakPlotPage::Plot() {
    figure_.Lines.clear();
    figure_.Marks.clear();
    const int shownKind = kinds_->currentIndex();
    // The index is -1 while the selector is empty, and the check against the size keeps a stale
    // one from reading past the curves.
    if (shownKind >= 0 && static_cast<std::size_t>(shownKind) < curves_.size()) {
        const PeakSeries& curves = curves_[static_cast<std::size_t>(shownKind)];
        const QString kind = platform::ToQt(KindName(curves.Kind));
        status_->setText(platform::ToQt(KindNote(curves.Kind)));
        for (std::size_t s = 0; s < std::size(kFreeStrategies); ++s) {
            PlotSeries line{platform::ToQt(kFreeStrategies[s]->Name) + QStringLiteral(" – ") + kind, s, {}};
            // Points without nodes or with a zero peak are left out, as neither has a place on a
            // logarithmic axis.
            for (const PeakPoint& point : curves.Points)
                if (point.Nodes > 0 && point.Peak[s] > 0) line.Points.push_back({double(point.Nodes), point.Peak[s]});
            figure_.Lines.push_back(std::move(line));
        }
    }
    // An empty tree gives no points at all. A peak of 0 is raised to 1, the lowest value the axis
    // can show.
    for (const OwnPoint& own : ownNodes_ > 0 ? own_ : std::vector<OwnPoint>{})
        figure_.Marks.push_back(
            {platform::ToQt(own.Strategy->Name) + QStringLiteral(" – tento strom (%1 uzlů)").arg(ownNodes_),
             StrategyIndex(*own.Strategy),
             {{double(ownNodes_), double(std::max(own.Peak, 1))}}});
    // This only schedules the painting, so several calls in a row, as in Finish, lead to one
    // repaint.
    view_->update();
}

}  // namespace trees
