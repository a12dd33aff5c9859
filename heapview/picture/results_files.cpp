/*
 * Writes answered questions as CSV text, as a table in a PDF, or as both together. Each save opens
 * a QSaveFile, fills it and commits it last, handing back a message for the user, or an empty
 * string on success. For the PDF the rows are turned into texts once, measured at smaller and
 * smaller type until they fit a page, split into pages if they still do not, and then drawn from
 * the top down. Measuring and drawing share one painter and depend on its current font, so sizes
 * must be measured before pages are split or rows drawn.
 */
#include "heapview/picture/results_files.h"

#include <QCoreApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <array>
#include <string>
#include <vector>

#include "heapview/model/results_csv.h"
#include "heapview/picture/save_file.h"
#include "platform/look.h"
#include "platform/qt_text.h"

namespace heapview {
namespace {

// The PDF's resolution. It makes one unit of the page 1/96 inch, so the pixel sizes below print at
// a fixed size: 20 pixels come to 15 points.
constexpr double kScreenDpi = 96;
constexpr double kPageMarginMm = 12;
constexpr int kTitlePixels = 20;
constexpr int kLinePixels = 13;
constexpr int kScorePixels = 14;
constexpr int kFooterPixels = 10;
constexpr double kPadX = 4;
constexpr double kPadY = 3;
const QColor kHeaderFill{0xE4, 0xE4, 0xE4};
const QColor kRule{0xA0, 0xA0, 0xA0};

struct Column {
    const char* Title;
    double Share;  // of the page's width
    Qt::Alignment Align;
};
// The shares add up to 1, so the last column ends at the page's right edge. The order is that of
// the cells in RowsOf, and the yes-or-no column must stay last, since DrawRow looks for a miss
// there.
constexpr std::array<Column, 7> kColumns{{{"Č.", 0.04, Qt::AlignRight},
                                          {"Operace", 0.15, Qt::AlignLeft},
                                          {"Krok", 0.05, Qt::AlignRight},
                                          {"Otázka", 0.32, Qt::AlignLeft},
                                          {"Odpověď napoprvé", 0.17, Qt::AlignLeft},
                                          {"Správná odpověď", 0.17, Qt::AlignLeft},
                                          {"Napoprvé správně", 0.10, Qt::AlignLeft}}};
using Texts = std::array<QString, kColumns.size()>;

// One row for each listed result, numbered from 1. An empty first answer is printed as
// kShownAnswer, so the cell is not left blank.
std::vector<Texts> RowsOf(const Results& results) {
    std::vector<Texts> rows;
    rows.reserve(results.Listed().size());
    int number = 0;
    for (const Result& result : results.Listed())
        rows.push_back({QString::number(++number), platform::ToQt(result.Operation), QString::number(result.Step),
                        platform::ToQt(result.Question),
                        platform::ToQt(result.FirstAnswer.empty() ? std::string(kShownAnswer) : result.FirstAnswer),
                        platform::ToQt(result.RightAnswer), platform::ToQt(YesNo(result.RightAtFirst))});
    return rows;
}

// The page of results, and the pages it goes on over where it must.
class ResultsPages {
public:
    // The page's size is read from the writer here, so its layout and resolution must be set
    // before. The results, heading, painter and writer are kept by reference and must outlive this
    // object.
    ResultsPages(const Results& results, const ResultsHeading& heading, QPainter& painter, QPdfWriter& pdf)
        : results_(results), heading_(heading), painter_(painter), pdf_(pdf), page_(0, 0, pdf.width(), pdf.height()),
          rows_(RowsOf(results)) {
        // The column is taken by reference: its address less the array's start gives its index.
        for (const Column& column : kColumns) header_[&column - kColumns.data()] = QString::fromUtf8(column.Title);
    }

    // Measures the title without drawing it, settles the type size, splits the rows and only then
    // draws. Each drawing step returns the height at which the next one starts.
    void Draw() {
        const double titleHeight = DrawTitle(false);
        // The largest type that puts every row on the first page, down to the floor.
        int pixels = kResultsPixels;
        // The floor size ends the loop without being tried, so the type never gets smaller, even
        // if the table then needs more pages.
        for (; pixels > kLeastResultsPixels; --pixels)
            if (TableHeight(pixels) <= page_.height() - titleHeight) break;
        // Needed although the loop measures too: at the floor size nothing has been measured yet,
        // and the heights would be those of the size above it.
        Measure(pixels);
        const std::vector<std::size_t> breaks = Breaks(titleHeight);
        for (std::size_t page = 0; page < breaks.size(); ++page) {
            if (page > 0) pdf_.newPage();
            double y = page == 0 ? DrawTitle(true) : page_.top();
            y = DrawRow(y, header_, headerHeight_, true);
            // The last page runs to the end of the rows. Where the last break equals the number of
            // rows, the page holds just the header and the score.
            const std::size_t end = page + 1 < breaks.size() ? breaks[page + 1] : rows_.size();
            for (std::size_t row = breaks[page]; row < end; ++row) y = DrawRow(y, rows_[row], heights_[row], false);
            if (page + 1 == breaks.size()) DrawScore(y);
            if (breaks.size() > 1) DrawFooter(page, breaks.size());
        }
    }

private:
    // The column's rectangle, its left edge found by adding the shares before it: column 2 starts
    // at 0.04 + 0.15 = 0.19 of the width.
    QRectF Place(std::size_t column, double top, double height) const {
        double left = page_.left();
        for (std::size_t c = 0; c < column; ++c) left += kColumns[c].Share * page_.width();
        return {left, top, kColumns[column].Share * page_.width(), height};
    }

    // Measures with the painter's current font, which the caller has to set first. The width is
    // narrowed by the same padding as in DrawRow, so that the text wraps at the same places.
    double PlaceHeight(std::size_t column, const QString& text) const {
        // The height is far more than a cell can need, so only the width limits the text.
        const QRectF room = Place(column, 0, 1e6).adjusted(kPadX, 0, -kPadX, 0);
        // An empty cell is measured as a space and keeps the height of a line.
        return painter_.boundingRect(room, Qt::TextWordWrap, text.isEmpty() ? QStringLiteral(" ") : text).height() +
               2 * kPadY;
    }

    // The tallest cell decides, as all cells of a row share its bottom rule.
    double RowHeight(const Texts& cells) const {
        double height = 0;
        for (std::size_t c = 0; c < cells.size(); ++c) height = std::max(height, PlaceHeight(c, cells[c]));
        return height;
    }

    // Sets the heights that Breaks and Draw go by, and the size DrawRow draws in. It runs once for
    // each size tried, so the row heights are cleared first; it leaves the painter with the
    // score's font.
    void Measure(int pixels) {
        pixels_ = pixels;
        painter_.setFont(platform::WindowFont(pixels, true));
        headerHeight_ = RowHeight(header_);
        painter_.setFont(platform::WindowFont(pixels, false));
        heights_.clear();
        for (const Texts& row : rows_) heights_.push_back(RowHeight(row));
        painter_.setFont(platform::WindowFont(kScorePixels, true));
        // The score's type does not shrink with the table. Two lines' height leaves room for the
        // gap above its text.
        scoreHeight_ = painter_.fontMetrics().height() * 2.0;
    }

    // Measures as a side effect: the stored heights are afterwards those of this size.
    double TableHeight(int pixels) {
        Measure(pixels);
        double height = headerHeight_ + scoreHeight_;
        for (const double row : heights_) height += row;
        return height;
    }

    // Where each page's rows begin: all on one page where they fit, else as
    // many as fit under the title, then under the header of each page
    // after, with room for the footer that numbers the pages; the score
    // goes after the last row, on a page of its own where none is left.
    std::vector<std::size_t> Breaks(double titleHeight) const {
        double whole = titleHeight + headerHeight_ + scoreHeight_;
        for (const double row : heights_) whole += row;
        // The full height counts here, because a single page gets no footer.
        if (whole <= page_.height()) return {0};
        std::vector<std::size_t> breaks{0};
        // From here on there are at least two pages, so room for the footer is kept on each. With
        // a page of 700, a title of 60, a header of 20 and thirty rows of 30, the bottom is 680:
        // twenty rows fill 80 to 680, and row 20 starts the second page.
        const double bottom = page_.height() - kFooterPixels * 2.0;
        double y = titleHeight + headerHeight_;
        for (std::size_t row = 0; row < rows_.size(); ++row) {
            // The second condition keeps at least one row on a page: a row taller than the page
            // would otherwise add a break with no row before it.
            if (y + heights_[row] > bottom && row > breaks.back()) {
                breaks.push_back(row);
                y = headerHeight_;
            }
            y += heights_[row];
        }
        // The break past the last row makes a page without rows, for the score.
        if (y + scoreHeight_ > bottom) breaks.push_back(rows_.size());
        return breaks;
    }

    // The title and the line under it; measured only, unless `draw`.
    double DrawTitle(bool draw) {
        // The page's top is 0, so the bottom returned also serves as the title's height. Measuring
        // and drawing take the same path and so agree on it.
        double y = page_.top();
        // Adds a paragraph at y and moves y below it by its wrapped height, so a long name pushes
        // down what follows.
        const auto line = [&](const QFont& font, const QString& text) {
            painter_.setFont(font);
            const QRectF room(page_.left(), y, page_.width(), page_.height());
            const QRectF used = painter_.boundingRect(room, Qt::TextWordWrap, text);
            if (draw) {
                painter_.setPen(Qt::black);
                painter_.drawText(room, Qt::TextWordWrap, text);
            }
            y = used.bottom() + 4;
        };
        line(platform::WindowFont(kTitlePixels, true), QStringLiteral("Výsledky: ") + platform::ToQt(heading_.Student));
        // One call with three arguments fills the places in a single pass, so a "%2" within the
        // program's name stays as it is.
        line(platform::WindowFont(kLinePixels, false),
             QStringLiteral("Program %1, %2, uloženo %3")
                 .arg(platform::ToQt(heading_.Program), platform::ToQt(heading_.Source),
                      platform::ToQt(heading_.Date)));
        return y + 8;
    }

    // The height must come from Measure at the current size. The result is the row's bottom, where
    // the next row starts.
    double DrawRow(double top, const Texts& cells, double height, bool header) {
        if (header) painter_.fillRect(QRectF(page_.left(), top, page_.width(), height), kHeaderFill);
        for (std::size_t c = 0; c < cells.size(); ++c) {
            // A miss stands out on paper printed in grey too.
            const bool bold = header || (c + 1 == cells.size() && cells[c] == platform::ToQt(YesNo(false)));
            // Set for each cell, since a bold cell may stand beside plain ones.
            painter_.setFont(platform::WindowFont(pixels_, bold));
            painter_.setPen(Qt::black);
            painter_.drawText(Place(c, top, height).adjusted(kPadX, kPadY, -kPadX, -kPadY),
                              Qt::TextWordWrap | Qt::AlignTop | kColumns[c].Align, cells[c]);
        }
        painter_.setPen(QPen(kRule, 1));
        painter_.drawLine(QPointF(page_.left(), top + height), QPointF(page_.right(), top + height));
        return top + height;
    }

    void DrawScore(double top) {
        painter_.setFont(platform::WindowFont(kScorePixels, true));
        painter_.setPen(Qt::black);
        painter_.drawText(QRectF(page_.left(), top + 6, page_.width(), scoreHeight_), Qt::AlignLeft | Qt::AlignTop,
                          QStringLiteral("Celkem ") + platform::ToQt(ResultsScore(results_)) + '.');
    }

    // The page is counted from 0 and printed from 1. The footer is 15 pixels high, within the 20
    // that Breaks keeps free.
    void DrawFooter(std::size_t page, std::size_t pages) {
        painter_.setFont(platform::WindowFont(kFooterPixels, false));
        painter_.setPen(Qt::black);
        const double height = kFooterPixels * 1.5;
        painter_.drawText(QRectF(page_.left(), page_.bottom() - height, page_.width(), height),
                          Qt::AlignRight | Qt::AlignBottom,
                          QStringLiteral("%1, strana %2 z %3")
                              .arg(platform::ToQt(heading_.Student))
                              .arg(page + 1)
                              .arg(pages));
    }

    const Results& results_;
    const ResultsHeading& heading_;
    QPainter& painter_;
    QPdfWriter& pdf_;
    QRectF page_;
    std::vector<Texts> rows_;
    Texts header_;
    // The size last measured, which is the one the rows are drawn in.
    int pixels_ = kResultsPixels;
    double headerHeight_ = 0;
    double scoreHeight_ = 0;
    // By the same index as rows_.
    std::vector<double> heights_;
};

QString WriteCsv(const Results& results, const ResultsHeading& heading, QSaveFile& file, const QString& path) {
    const std::string text = ResultsCsv(results, heading);
    // A short write counts as a failure too, not just an error result.
    if (file.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size()))
        return CannotWrite(path, file.errorString());
    return {};
}

QString WritePdf(const Results& results, const ResultsHeading& heading, QSaveFile& file, const QString& path) {
    QPdfWriter pdf(&file);
    // Set before the painter begins and before ResultsPages reads the page's size. A4 on its side
    // less the margins leaves 273 by 186 mm, about 1030 by 700 units.
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                  QMarginsF(kPageMarginMm, kPageMarginMm, kPageMarginMm, kPageMarginMm),
                                  QPageLayout::Millimeter));
    pdf.setResolution(static_cast<int>(kScreenDpi));
    pdf.setTitle(QStringLiteral("Výsledky: ") + platform::ToQt(heading.Student));
    pdf.setCreator(QCoreApplication::applicationName());
    QPainter painter;
    if (!painter.begin(&pdf)) return CannotWrite(path, QStringLiteral("PDF nelze začít psát."));
    ResultsPages(results, heading, painter, pdf).Draw();
    // Finishes the document while the file is still open, so that the caller commits a complete
    // one.
    painter.end();
    return {};
}

}  // namespace

// A failure returns before CommitWhole, and the QSaveFile is dropped uncommitted.
QString SaveResultsCsv(const Results& results, const ResultsHeading& heading, const QString& path) {
    QSaveFile file(path);
    if (QString failed = OpenWhole(file, path); !failed.isEmpty()) return failed;
    if (QString failed = WriteCsv(results, heading, file, path); !failed.isEmpty()) return failed;
    return CommitWhole(file, path);
}

QString SaveResultsPdf(const Results& results, const ResultsHeading& heading, const QString& path) {
    QSaveFile file(path);
    if (QString failed = OpenWhole(file, path); !failed.isEmpty()) return failed;
    if (QString failed = WritePdf(results, heading, file, path); !failed.isEmpty()) return failed;
    return CommitWhole(file, path);
}

// Both files are opened and written before either is committed, so a failure up to then commits
// neither. The CSV is committed first: a message about committing the PDF comes with the CSV
// already saved.
QString SaveResultsFiles(const Results& results, const ResultsHeading& heading, const QString& csvPath,
                         const QString& pdfPath) {
    QSaveFile csv(csvPath);
    QSaveFile pdf(pdfPath);
    // The pairs hold pointers, as a QSaveFile cannot be copied.
    for (const auto& [file, path] : {std::pair{&csv, csvPath}, std::pair{&pdf, pdfPath}})
        if (QString failed = OpenWhole(*file, path); !failed.isEmpty()) return failed;
    if (QString failed = WriteCsv(results, heading, csv, csvPath); !failed.isEmpty()) return failed;
    if (QString failed = WritePdf(results, heading, pdf, pdfPath); !failed.isEmpty()) return failed;
    if (QString failed = CommitWhole(csv, csvPath); !failed.isEmpty()) return failed;
    return CommitWhole(pdf, pdfPath);
}

}  // namespace heapview
