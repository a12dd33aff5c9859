#include "heapview/picture/handout.h"

#include <QCoreApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "heapview/model/stepper.h"
#include "heapview/picture/printed_picture.h"
#include "heapview/picture/save_file.h"
#include "platform/look.h"
#include "platform/qt_text.h"

namespace heapview {
namespace {

// Pixels of the screen the drawings are made for.
constexpr double kScreenDpi = 96;

// The handout: A4 across, the picture in the upper half, the text under it,
// laid out as the screen lays out a step.
constexpr double kPageMarginMm = 12;
constexpr double kPictureShare = 0.5;
constexpr double kMostFit = 1.25;
constexpr double kLeastFit = 0.6;
constexpr int kHeaderPixels = 16;
constexpr int kNarrationPixels = 15;
constexpr int kValuesPixels = 13;
constexpr int kCodePixels = 13;
constexpr int kLeastCodePixels = 6;
const QColor kLitFill{0xFF, 0xEC, 0x80};

// One page of the handout after another. Each step is laid out for the
// page's picture area, the replay one scene at one scale, whatever the view's
// size, and painted as the screen paints it (printed_picture.h).
class Handout {
public:
    Handout(std::shared_ptr<const Replay> replay, const QString& title, QPainter& painter, const QRectF& page)
        : title_(title), painter_(painter), page_(page), picture_(*replay, kMostFit, kLeastFit) {
        stepper_.Show(std::move(replay), 0);
    }

    std::size_t Size() const { return stepper_.Size(); }

    void Draw(std::size_t step) {
        stepper_.GoTo(step);
        const StepView& view = stepper_.View();
        double y = DrawHeader(view);
        y = DrawPicture(y, view, step == 0);
        y = DrawText(y, platform::WindowFont(kNarrationPixels, true), platform::ToQt(view.Narration));
        y = DrawText(y, platform::WindowFont(kValuesPixels, false), platform::ToQt(view.Values));
        DrawCode(y, view);
    }

private:
    // The title left, "Krok 3 z 12" right, a rule under them.
    double DrawHeader(const StepView& view) {
        const QRectF line(page_.left(), page_.top(), page_.width(), kHeaderPixels * 1.6);
        painter_.setFont(platform::WindowFont(kHeaderPixels, true));
        painter_.setPen(Qt::black);
        const QString counter = platform::ToQt(view.Counter);
        const double counterWidth = painter_.fontMetrics().horizontalAdvance(counter) + 20;
        painter_.drawText(
            line.adjusted(0, 0, -counterWidth, 0), Qt::AlignLeft | Qt::AlignVCenter,
            painter_.fontMetrics().elidedText(title_, Qt::ElideRight, static_cast<int>(line.width() - counterWidth)));
        painter_.drawText(line, Qt::AlignRight | Qt::AlignVCenter, counter);
        painter_.setPen(QPen(QColor(0xA0, 0xA0, 0xA0), 1));
        painter_.drawLine(QPointF(line.left(), line.bottom() + 2), QPointF(line.right(), line.bottom() + 2));
        return line.bottom() + 10;
    }

    double DrawPicture(double top, const StepView& view, bool first) {
        const QRectF area(page_.left(), top, page_.width(), page_.height() * kPictureShare);
        return picture_.Draw(painter_, area, view, first) + 8;
    }

    double DrawText(double top, const QFont& font, const QString& text) {
        if (text.isEmpty()) return top;
        painter_.setFont(font);
        painter_.setPen(Qt::black);
        const QRectF room(page_.left(), top, page_.width(), page_.bottom() - top);
        QRectF used;
        painter_.drawText(room, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text, &used);
        return used.bottom() + 6;
    }

    // The code's title, then its lines in the largest type that fits the
    // rest of the page, the step's line lit and marked with an arrow, so
    // that it shows on a page printed in grey too.
    void DrawCode(double top, const StepView& view) {
        const frame::OperationCode* code = view.Code;
        if (!code) return;
        const int lit = view.Lit;
        top = DrawText(top, platform::WindowFont(12, false), QStringLiteral("Kód: ") + platform::ToQt(code->Title));
        const double marker = 22;
        const QRectF room(page_.left() + marker, top, page_.width() - marker, page_.bottom() - top);
        const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWrapAnywhere;
        int pixels = kCodePixels;
        std::vector<double> heights;
        for (;; --pixels) {
            painter_.setFont(platform::CodeFont(pixels));
            heights.clear();
            double total = 0;
            for (std::string_view line : code->Lines) {
                const QString text = platform::ToQt(line);
                heights.push_back(
                    painter_.boundingRect(room, flags, text.isEmpty() ? QStringLiteral(" ") : text).height());
                total += heights.back();
            }
            if (total <= room.height() || pixels <= kLeastCodePixels) break;
        }
        double y = top;
        for (std::size_t n = 0; n < code->Lines.size() && y < page_.bottom(); ++n) {
            const QRectF line(room.left(), y, room.width(), heights[n]);
            const bool isLit = static_cast<int>(n) + 1 == lit;
            if (isLit) {
                painter_.fillRect(line.adjusted(-marker, 0, 0, 0), kLitFill);
                painter_.setFont(platform::WindowFont(pixels * 3 / 2, true));
                painter_.setPen(Qt::black);
                painter_.drawText(QRectF(page_.left(), y, marker, heights[n]), Qt::AlignCenter, QStringLiteral("→"));
            }
            QFont font = platform::CodeFont(pixels);
            font.setBold(isLit);
            painter_.setFont(font);
            painter_.setPen(Qt::black);
            painter_.drawText(line, flags, platform::ToQt(code->Lines[n]));
            y += heights[n];
        }
    }

    const QString& title_;
    QPainter& painter_;
    QRectF page_;
    Stepper stepper_;
    PrintedPicture picture_;
};

}  // namespace

QString SaveStepsPdf(std::shared_ptr<const Replay> replay, const QString& title, const QString& path) {
    QSaveFile file(path);
    if (const QString failed = OpenWhole(file, path); !failed.isEmpty()) return failed;
    {
        QPdfWriter pdf(&file);
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                      QMarginsF(kPageMarginMm, kPageMarginMm, kPageMarginMm, kPageMarginMm),
                                      QPageLayout::Millimeter));
        // In the screen's pixels, so that the picture and its type keep their
        // sizes.
        pdf.setResolution(static_cast<int>(kScreenDpi));
        pdf.setTitle(title);
        pdf.setCreator(QCoreApplication::applicationName());
        QPainter painter;
        if (!painter.begin(&pdf)) return CannotWrite(path, QStringLiteral("PDF nelze začít psát."));
        painter.setRenderHint(QPainter::Antialiasing);
        Handout handout(std::move(replay), title, painter, QRectF(0, 0, pdf.width(), pdf.height()));
        for (std::size_t step = 0; step < handout.Size(); ++step) {
            if (step > 0) pdf.newPage();
            handout.Draw(step);
        }
        painter.end();
    }
    return CommitWhole(file, path);
}

}  // namespace heapview
