/*
 * Renders a Drawing as a PNG or SVG, and a Replay as a landscape PDF. Both savers take the same
 * path: Open on a QSaveFile, drawing into it, then Commit; a return before Commit leaves the
 * target file as it was. The helpers report through a QString that is empty on success, and the
 * savers pass it on. The PDF's pages are drawn by a Handout, which has a hidden HeapPictureWidget
 * of its own and must be given step 0 first, since that step starts the scene the later ones keep.
 */
#include "heapview/picture_export.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <QWidget>

#include <algorithm>
#include <cmath>

#include "heapview/picture_widget.h"
#include "heapview/replay.h"
#include "heapview/texts.h"
#include "platform/look.h"
#include "platform/qt_text.h"

namespace heapview {
namespace {

// Pixels of the screen the drawings are made for.
constexpr double kScreenDpi = 96;
// An image larger than this would take hundreds of megabytes, or more than a
// PNG reader accepts.
constexpr double kMostImagePixels = 64e6;
// A limit besides the pixel count, since a long thin picture can have few pixels and still a huge
// side: 40000 by 100 is just 4e6 pixels.
constexpr double kLargestImageSide = 32000;

// The handout: A4 across, the picture in the upper half, the text under it.
constexpr double kPageMarginMm = 12;
// Used both for the hidden widget's height and for the area DrawPicture fits into; the two must
// agree, or the fitted scale would be made for another size than the page gives.
constexpr double kPictureShare = 0.5;
constexpr int kHeaderPixels = 16;
constexpr int kNarrationPixels = 15;
constexpr int kValuesPixels = 13;
constexpr int kCodePixels = 13;
// DrawCode shrinks the code no further than this; code still too long then ends at the page's
// bottom.
constexpr int kLeastCodePixels = 6;
const QColor kLitFill{0xFF, 0xEC, 0x80};

QString Shown(const QString& path) { return QDir::toNativeSeparators(path); }

// Both texts go in through one arg call, so a %2 inside a path is not taken for a placeholder.
QString CannotWrite(const QString& path, const QString& why) {
    return QStringLiteral("Soubor %1 nelze zapsat: %2").arg(Shown(path), why);
}

// Opens the temporary file the path gets once it is complete; the message
// says why it cannot be, in the user's words rather than the system's.
QString Open(QSaveFile& file, const QString& path) {
    // QSaveFile makes its temporary file in the target's folder, so opening needs rights to the
    // folder as well as to the file.
    if (file.open(QIODevice::WriteOnly)) return {};
    const QFileInfo target(path);
    const QFileInfo folder(target.absolutePath());
    // The checks go from the folder to the file, and the first that holds is the reason given.
    // Existence comes before isDir, which is false for a missing folder too.
    if (!folder.exists())
        return CannotWrite(path, QStringLiteral("složka %1 neexistuje.").arg(Shown(folder.filePath())));
    if (!folder.isDir()) return CannotWrite(path, QStringLiteral("%1 není složka.").arg(Shown(folder.filePath())));
    if (target.isDir()) return CannotWrite(path, QStringLiteral("je to složka."));
    if (target.exists() && !target.isWritable()) return CannotWrite(path, QStringLiteral("soubor je jen ke čtení."));
    if (!folder.isWritable())
        return CannotWrite(path, QStringLiteral("do složky %1 nemáte právo zapisovat.").arg(Shown(folder.filePath())));
    // No check explains the failure, so the system's own text has to do.
    return CannotWrite(path, file.errorString());
}

// The target is replaced here. QSaveFile remembers a failed write, so one that went unnoticed
// while drawing also makes commit fail and is reported now.
QString Commit(QSaveFile& file, const QString& path) {
    if (file.commit()) return {};
    return CannotWrite(path, file.errorString());
}

// Returns the bare reason, without the path; SavePicture wraps it in CannotWrite.
QString WriteSvg(const Drawing& drawing, QSaveFile& file) {
    QSvgGenerator svg;
    svg.setOutputDevice(&file);
    // The size is rounded to whole pixels while the view box keeps the fractions, so the drawing's
    // coordinates stay exact.
    svg.setSize(drawing.Size.toSize());
    svg.setViewBox(QRectF(QPointF(0, 0), drawing.Size));
    svg.setResolution(static_cast<int>(kScreenDpi));
    svg.setTitle(QStringLiteral("Halda"));
    QPainter painter;
    if (!painter.begin(&svg)) return QStringLiteral("obrázek SVG nelze začít psát.");
    drawing.Paint(painter);
    // The generator writes the document out when painting ends, so this must come before the
    // caller's Commit.
    painter.end();
    return {};
}

// One page of the handout after another. The steps are drawn by a picture
// widget of the handout's own, never shown, sized to the page's picture area:
// so the replay is one scene at one scale, whatever the view's size.
class Handout {
public:
    Handout(const Replay& replay, const QString& title, QPainter& painter, const QRectF& page)
        : replay_(replay), title_(title), painter_(painter), page_(page) {
        picture_.setAttribute(Qt::WA_DontShowOnScreen);
        picture_.setFrameShape(QFrame::NoFrame);
        // Scroll bars would take room from the viewport, and the scale is fitted to the viewport.
        picture_.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        picture_.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // A4 across less the margins is about 1030 by 700 pixels at 96 to the inch, so the widget
        // gets about 1030 by 350.
        picture_.resize(static_cast<int>(page.width()), static_cast<int>(page.height() * kPictureShare));
        // Showing delivers the pending resize, which gives the viewport its size before the first
        // step is laid out.
        picture_.show();
    }

    // Each part returns the y at which the next one starts, so a long narration pushes the values
    // and the code down.
    void Draw(std::size_t step) {
        picture_.SetReplayStep(replay_, step, step == 0);
        double y = DrawHeader(step);
        y = DrawPicture(y);
        y = DrawText(y, platform::WindowFont(kNarrationPixels, true), platform::ToQt(Narration(replay_, step)));
        y = DrawText(y, platform::WindowFont(kValuesPixels, false), platform::ToQt(ValuesText(replay_.Values(step))));
        DrawCode(y, step);
    }

private:
    // The title left, "Krok 3 z 12" right, a rule under them.
    double DrawHeader(std::size_t step) {
        const QRectF line(page_.left(), page_.top(), page_.width(), kHeaderPixels * 1.6);
        painter_.setFont(platform::WindowFont(kHeaderPixels, true));
        painter_.setPen(Qt::black);
        const QString counter = platform::ToQt(StepCounter(replay_, step));
        // Measured after setFont, since the painter's metrics follow its current font. The 20
        // pixels keep a long title off the counter.
        const double counterWidth = painter_.fontMetrics().horizontalAdvance(counter) + 20;
        painter_.drawText(
            line.adjusted(0, 0, -counterWidth, 0), Qt::AlignLeft | Qt::AlignVCenter,
            painter_.fontMetrics().elidedText(title_, Qt::ElideRight, static_cast<int>(line.width() - counterWidth)));
        painter_.drawText(line, Qt::AlignRight | Qt::AlignVCenter, counter);
        painter_.setPen(QPen(QColor(0xA0, 0xA0, 0xA0), 1));
        painter_.drawLine(QPointF(line.left(), line.bottom() + 2), QPointF(line.right(), line.bottom() + 2));
        return line.bottom() + 10;
    }

    // At the scene's scale, smaller only for a step that would not fit,
    // centred across the page.
    double DrawPicture(double top) {
        const QRectF area(page_.left(), top, page_.width(), page_.height() * kPictureShare);
        const HeapPicture& picture = picture_.Picture();
        const double width = std::max(1.0, static_cast<double>(picture.Width));
        const double height = std::max(1.0, static_cast<double>(picture.Height));
        // First the width limits the scene's scale, then the height left over by the legend. With
        // 350 pixels of area and 40 of legend, 310 remain, so a picture 500 high is drawn at 0.62
        // at most.
        double scale = std::min(picture_.Scale(), area.width() / width);
        const double legend = picture_.WholeSize(scale, false).height() - height * scale;
        scale = std::min(scale, std::max(1.0, area.height() - legend) / height);
        // Measured again, because a smaller scale can make the whole narrower and wrap the legend
        // differently.
        const QSizeF whole = picture_.WholeSize(scale, false);
        painter_.save();
        painter_.translate(area.center().x() - whole.width() / 2, area.top());
        // Untrimmed, as in the WholeSize calls above, so the room the scene keeps for other steps
        // stays on the page too.
        picture_.PaintWhole(painter_, scale, false);
        painter_.restore();
        return area.top() + whole.height() + 8;
    }

    double DrawText(double top, const QFont& font, const QString& text) {
        // An empty text takes no room, not even the gap after it.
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
    void DrawCode(double top, std::size_t step) {
        const frame::OperationCode* code = CodeShown(replay_, step);
        if (!code) return;
        // Lines count from 1, so 0 lights none; a step without code of its own still shows the
        // operation's code.
        const int lit = replay_.Steps[step].Code ? replay_.Steps[step].Line : 0;
        top = DrawText(top, platform::WindowFont(12, false), QStringLiteral("Kód: ") + platform::ToQt(code->Title));
        const double marker = 22;
        const QRectF room(page_.left() + marker, top, page_.width() - marker, page_.bottom() - top);
        const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWrapAnywhere;
        int pixels = kCodePixels;
        std::vector<double> heights;
        // Tries 13 pixels, then 12, down to 6, measuring every line with its wrapping. The heights
        // of the size it stops at are used for drawing below.
        for (;; --pixels) {
            painter_.setFont(platform::CodeFont(pixels));
            heights.clear();
            double total = 0;
            for (std::string_view line : code->Lines) {
                const QString text = platform::ToQt(line);
                // An empty line is measured as a space, or it would have no height and the lines
                // after it would move up.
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

    // These two and the painter are references: the caller's objects must outlive the Handout.
    const Replay& replay_;
    const QString& title_;
    QPainter& painter_;
    QRectF page_;
    // One widget for all pages, since it holds the scene and the scale from one step to the next.
    HeapPictureWidget picture_;
};

}  // namespace

// The widget is captured by reference, so it must still exist when Paint is called.
Drawing DrawingOf(QWidget& widget) {
    return {QSizeF(widget.size()), [&widget](QPainter& painter) { widget.render(&painter); }};
}

// Size is measured now but Paint draws what the widget shows when called, so a picture changed in
// between would no longer match its size.
Drawing DrawingOf(const HeapPictureWidget& picture) {
    return {picture.WholeSize(1.0), [&picture](QPainter& painter) { picture.PaintWhole(painter, 1.0); }};
}

QImage PictureImage(const Drawing& drawing, double screenRatio) {
    const double width = std::max(1.0, drawing.Size.width()), height = std::max(1.0, drawing.Size.height());
    // An 800 by 600 drawing gets ratio 2 and becomes 1600 by 1200. One of 20000 by 1000 is held by
    // its side: 32000 / 20000 = 1.6.
    const double ratio = std::min({kImagePixelRatio * std::max(1.0, screenRatio), kLargestImageSide / width,
                                   kLargestImageSide / height, std::sqrt(kMostImagePixels / (width * height))});
    if (ratio < 1) return {};
    QImage image(static_cast<int>(std::ceil(width * ratio)), static_cast<int>(std::ceil(height * ratio)),
                 QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) return {};
    image.fill(Qt::white);
    // So that a slide program places it at the size it has on the screen.
    const int dotsPerMetre = static_cast<int>(std::lround(kScreenDpi * ratio / 0.0254));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(ratio, ratio);
    drawing.Paint(painter);
    return image;
}

QString SavePicture(const Drawing& drawing, const QString& path, double screenRatio) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    const bool png = suffix == QLatin1String("png");
    if (!png && suffix != QLatin1String("svg"))
        return QStringLiteral("Soubor %1 nelze uložit: obrázek se ukládá jako PNG (.png) nebo SVG (.svg).")
            .arg(Shown(path));
    QImage image;
    if (png) {
        // Made before the file is opened, so a picture too large for PNG touches nothing on the
        // disk.
        image = PictureImage(drawing, screenRatio);
        if (image.isNull()) return QStringLiteral("Obrázek je na PNG příliš velký; uložte jej jako SVG (.svg).");
    }
    QSaveFile file(path);
    if (const QString failed = Open(file, path); !failed.isEmpty()) return failed;
    if (png) {
        if (!image.save(&file, "PNG")) return CannotWrite(path, file.errorString());
    } else if (const QString failed = WriteSvg(drawing, file); !failed.isEmpty()) {
        return CannotWrite(path, failed);
    }
    return Commit(file, path);
}

QString SaveStepsPdf(const Replay& replay, const QString& title, const QString& path) {
    QSaveFile file(path);
    if (const QString failed = Open(file, path); !failed.isEmpty()) return failed;
    {
        // The writer and the painter live in this block so that both are gone before Commit closes
        // the file they write to.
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
        // With margins in the layout, the writer's width and height are those of the area inside
        // them, and (0, 0) is its corner.
        Handout handout(replay, title, painter, QRectF(0, 0, pdf.width(), pdf.height()));
        for (std::size_t step = 0; step < replay.Size(); ++step) {
            // Beginning the painter opened the first page already, so a new one is asked for just
            // between steps.
            if (step > 0) pdf.newPage();
            handout.Draw(step);
        }
        painter.end();
    }
    return Commit(file, path);
}

}  // namespace heapview
