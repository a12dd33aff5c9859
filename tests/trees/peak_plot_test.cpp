// The plot's picture keeps every text whole and inside it, from a pane as
// narrow as the page allows to a projector's width: the titles wrap rather
// than being cut, and the legend goes under the plot where it does not fit
// beside it.
#include <gtest/gtest.h>

#include <QPainter>
#include <QStringList>

#include "tests/support/text_catcher.h"
#include "trees/peak_plot.h"

namespace {

using testing_support::DrawnText;
using testing_support::TextCatcher;

// The lines run from 1 to 10000 nodes, which is why the test can expect a label at each power of
// ten from 1 to 10000.
trees::PeakFigure TenThousandNodes() {
    trees::PeakFigure figure;
    figure.Title = QStringLiteral("Nejvíc pracovní paměti naráz při rušení stromu");
    figure.XTitle = QStringLiteral("Počet uzlů");
    figure.YTitle = QStringLiteral("Nejvíc pracovní paměti naráz");
    const char* ways[] = {"rekurze", "zásobník", "fronta"};
    for (std::size_t s = 0; s < 3; ++s) {
        // A way's line and its mark carry the same index s, and the six names all differ, so
        // finding one in the drawing cannot stand for another.
        figure.Lines.push_back({QString::fromUtf8(ways[s]) + QStringLiteral(" – vzestupné hodnoty"), s,
                                {{1, 1}, {100, 100}, {10000, 10000}}});
        figure.Marks.push_back(
            {QString::fromUtf8(ways[s]) + QStringLiteral(" – tento strom (15 uzlů)"), s, {{15, 4}}});
    }
    return figure;
}

class PeakPlotPicture : public testing::TestWithParam<QSize> {};

TEST_P(PeakPlotPicture, EveryTextIsWholeAndInside) {
    const QSize size = GetParam();
    const trees::PeakFigure figure = TenThousandNodes();
    TextCatcher device(size);
    {
        // The inner scope ends the painter, and with it the painting, before the caught texts are
        // read.
        QPainter painter(&device);
        PaintPeakFigure(painter, size, figure);
    }
    QStringList drawn;
    for (const DrawnText& text : device.Texts()) {
        drawn << text.Text;
        // Half a pixel of slack on each side absorbs rounding in the text boxes.
        EXPECT_TRUE(QRectF(QPointF(0, 0), size).adjusted(-0.5, -0.5, 0.5, 0.5).contains(text.Box))
            << text.Text.toStdString() << " at " << text.Box.x() << "," << text.Box.y() << " in " << size.width()
            << "x" << size.height();
    }
    // A wrapped title arrives as several texts; joined by single spaces it reads whole again,
    // provided its lines are drawn one after another.
    const QString all = drawn.join(' ').simplified();
    for (const QString& whole : {figure.Title, figure.XTitle, figure.YTitle})
        EXPECT_TRUE(all.contains(whole)) << whole.toStdString() << " in " << all.toStdString();
    // Unlike the titles, a legend name must be one drawn text: the list compares whole entries, so
    // a wrapped or shortened name fails.
    for (const auto* series : {&figure.Lines, &figure.Marks})
        for (const trees::PlotSeries& entry : *series) EXPECT_TRUE(drawn.contains(entry.Name)) << entry.Name.toStdString();
    // Whole entries again, so "100" does not pass for "10".
    for (const char* decade : {"1", "10", "100", "1000", "10000"}) EXPECT_TRUE(drawn.contains(decade)) << decade;
}

INSTANTIATE_TEST_SUITE_P(Sizes, PeakPlotPicture,
                         testing::Values(QSize(300, 320), QSize(480, 360), QSize(683, 300), QSize(1000, 600),
                                         QSize(1900, 1000)),
                         [](const testing::TestParamInfo<QSize>& info) {
                             // Test names take only letters, digits and underscores, hence
                             // 300x320.
                             return std::to_string(info.param.width()) + "x" + std::to_string(info.param.height());
                         });

}  // namespace
