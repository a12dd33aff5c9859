#include "heapview/picture/export.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QSaveFile>

#include <algorithm>
#include <cmath>

#include "heapview/picture/save_file.h"
#include "heapview/picture/svg_writer.h"

namespace heapview {
namespace {

// Pixels of the screen the drawings are made for.
constexpr double kScreenDpi = 96;
// An image larger than this would take hundreds of megabytes, or more than a
// PNG reader accepts.
constexpr double kMostImagePixels = 64e6;
constexpr double kLargestImageSide = 32000;

QString WriteSvg(const SvgWriter& writer, const Drawing& drawing, QSaveFile& file) {
    const std::unique_ptr<QPaintDevice> svg =
        writer.Device(file, drawing.Size, static_cast<int>(kScreenDpi), QStringLiteral("Halda"));
    QPainter painter;
    if (!painter.begin(svg.get())) return QStringLiteral("obrázek SVG nelze začít psát.");
    drawing.Paint(painter);
    painter.end();
    return {};
}

}  // namespace

QImage PictureImage(const Drawing& drawing, double screenRatio) {
    const double width = std::max(1.0, drawing.Size.width()), height = std::max(1.0, drawing.Size.height());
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
            .arg(QDir::toNativeSeparators(path));
    // Whatever can fail before writing fails before the file is opened, so that nothing is left behind.
    QImage image;
    const SvgWriter* writer = nullptr;
    if (png) {
        image = PictureImage(drawing, screenRatio);
        if (image.isNull()) return QStringLiteral("Obrázek je na PNG příliš velký; uložte jej jako SVG (.svg).");
    } else {
        QString why;
        writer = ProgramSvgWriter(why);
        if (!writer) return CannotWrite(path, why);
    }
    QSaveFile file(path);
    if (const QString failed = OpenWhole(file, path); !failed.isEmpty()) return failed;
    if (png) {
        if (!image.save(&file, "PNG")) return CannotWrite(path, file.errorString());
    } else if (const QString failed = WriteSvg(*writer, drawing, file); !failed.isEmpty()) {
        return CannotWrite(path, failed);
    }
    return CommitWhole(file, path);
}

}  // namespace heapview
