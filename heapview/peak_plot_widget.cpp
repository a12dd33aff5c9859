#include "heapview/peak_plot_widget.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QMetaObject>
#include <QProgressBar>
#include <QScatterSeries>
#include <QThread>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <memory>
#include <utility>

#include "platform/qt_text.h"

namespace heapview {
namespace {

// The recursion over a path of ten thousand nodes is as deep, which a
// thread's usual stack may not hold where frames are large.
constexpr unsigned kWorkerStack = 256u << 20;

// One colour for each way, its curve and its point alike.
constexpr std::array<QRgb, 3> kWayColours{0x1f77b4, 0xd62728, 0x2ca02c};

QColor WayColour(std::size_t way) { return QColor(kWayColours[way % kWayColours.size()]); }

// The tree's own points often coincide (a small tree's recursion and stack
// alike): each way's mark is smaller than the one before, so all show.
struct Mark {
    QScatterSeries::MarkerShape Shape;
    double Size;
};
constexpr std::array<Mark, 3> kWayMarks{{{QScatterSeries::MarkerShapeCircle, 17},
                                          {QScatterSeries::MarkerShapeRectangle, 11},
                                          {QScatterSeries::MarkerShapeTriangle, 8}}};

QLogValueAxis* LogAxis(const QString& title) {
    auto* axis = new QLogValueAxis;
    axis->setBase(10);
    axis->setTitleText(title);
    axis->setLabelFormat(QStringLiteral("%g"));
    axis->setMinorTickCount(-1);
    return axis;
}

}  // namespace

PeakPlotPage::PeakPlotPage(CurveMaker curves, QWidget* parent) : QWidget(parent), make_(std::move(curves)) {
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

    auto* chart = new QChart;
    chart->setTitle(QStringLiteral("Nejvíc pracovní paměti naráz při rušení stromu"));
    // Six entries, each the way and the kind of tree: a column beside the plot.
    chart->legend()->setAlignment(Qt::AlignRight);
    view_ = new QChartView(chart, this);
    view_->setObjectName("plotChart");
    view_->setRenderHint(QPainter::Antialiasing);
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

    QObject::connect(kinds_, &QComboBox::currentIndexChanged, this, [this] { Plot(); });
    kinds_->setEnabled(false);
    progress_->setVisible(false);
    status_->setText(QStringLiteral("Křivky se spočítají, až se stránka poprvé ukáže."));
}

// The worker stops at its next tree; what it posts after is dropped with the
// page.
PeakPlotPage::~PeakPlotPage() {
    cancel_ = true;
    if (worker_) worker_->wait();
}

void PeakPlotPage::Start() {
    if (ready_ || worker_ || !make_) return;
    progress_->setValue(0);
    progress_->setVisible(true);
    status_->setText(QStringLiteral("Počítám křivky…"));
    worker_.reset(QThread::create([this] {
        const CurveProgress progress = [this](double share) {
            const int percent = static_cast<int>(share * 100);
            if (percent == percent_) return;
            percent_ = percent;
            QMetaObject::invokeMethod(
                this, [this, percent] { progress_->setValue(percent); }, Qt::QueuedConnection);
        };
        auto curves = std::make_shared<std::vector<PeakCurve>>(make_(progress, cancel_));
        if (cancel_) return;
        QMetaObject::invokeMethod(
            this, [this, curves] { Finish(std::move(*curves)); }, Qt::QueuedConnection);
    }));
    worker_->setStackSize(kWorkerStack);
    worker_->start();
}

void PeakPlotPage::Finish(std::vector<PeakCurve> curves) {
    ready_ = true;
    curves_ = std::move(curves);
    progress_->setVisible(false);
    status_->clear();
    kinds_->clear();
    for (const PeakCurve& curve : curves_)
        if (kinds_->findText(platform::ToQt(curve.Kind)) < 0) kinds_->addItem(platform::ToQt(curve.Kind));
    kinds_->setEnabled(kinds_->count() > 1);
    Plot();
}

void PeakPlotPage::SetCurrent(const Comparison& comparison) {
    current_ = comparison;
    for (ComparedWay& way : current_.Ways) way.Destroy.reset();  // the point needs only the peaks
    Plot();
}

void PeakPlotPage::ShowKind(const QString& kind) { kinds_->setCurrentIndex(kinds_->findText(kind)); }

QChart* PeakPlotPage::Chart() const { return view_->chart(); }

QWidget* PeakPlotPage::PictureWidget() const { return view_; }

// Axes by powers of ten: the path's peaks grow with the nodes, the complete
// tree's recursion with their logarithm, and both read as lines. A peak is
// at least one for any tree, so nothing falls off the axis.
void PeakPlotPage::Plot() {
    QChart* chart = Chart();
    chart->removeAllSeries();
    for (QAbstractAxis* axis : chart->axes()) {
        chart->removeAxis(axis);
        delete axis;
    }
    const QString kind = kinds_->currentText();
    double most = 1;
    int widest = 1;
    std::vector<QXYSeries*> series;
    std::size_t way = 0;
    for (const PeakCurve& curve : curves_) {
        if (platform::ToQt(curve.Kind) != kind) continue;
        auto* line = new QLineSeries;
        line->setName(platform::ToQt(curve.Way) + QStringLiteral(" – ") + kind);
        line->setColor(WayColour(way++));
        line->setPointsVisible(true);
        for (const PeakCurve::Point& point : curve.Points)
            if (point.Nodes > 0 && point.Peak > 0) {
                line->append(point.Nodes, point.Peak);
                most = std::max(most, point.Peak);
                widest = std::max(widest, point.Nodes);
            }
        series.push_back(line);
    }
    for (std::size_t w = 0; w < current_.Ways.size() && current_.Nodes > 0; ++w) {
        auto* point = new QScatterSeries;
        point->setName(platform::ToQt(current_.Ways[w].Name) +
                       QStringLiteral(" – tento strom (%1 uzlů)").arg(current_.Nodes));
        point->setColor(WayColour(w));
        point->setBorderColor(WayColour(w).darker());
        point->setMarkerShape(kWayMarks[w % kWayMarks.size()].Shape);
        point->setMarkerSize(kWayMarks[w % kWayMarks.size()].Size);
        point->append(current_.Nodes, std::max(current_.Ways[w].Peak, 1));
        most = std::max(most, static_cast<double>(current_.Ways[w].Peak));
        widest = std::max(widest, current_.Nodes);
        series.push_back(point);
    }
    if (series.empty()) return;
    QLogValueAxis* nodes = LogAxis(QStringLiteral("Počet uzlů"));
    nodes->setRange(1, widest * 1.5);
    QLogValueAxis* peak = LogAxis(QStringLiteral("Nejvíc pracovní paměti naráz"));
    peak->setRange(1, most * 1.5);
    chart->addAxis(nodes, Qt::AlignBottom);
    chart->addAxis(peak, Qt::AlignLeft);
    for (QXYSeries* s : series) {
        chart->addSeries(s);
        s->attachAxis(nodes);
        s->attachAxis(peak);
    }
}

}  // namespace heapview
