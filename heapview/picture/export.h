// Pictures of the heap view to take away: a picture as a PNG or SVG file or
// as an image for the clipboard, for a slide. A file is written whole or not
// at all: into a temporary file beside it, which replaces it only once
// complete (save_file.h).
#pragma once

#include <QImage>
#include <QSizeF>
#include <QString>

#include <functional>

class QPainter;

namespace heapview {

// Something to draw, in its own pixels from (0, 0) to Size.
struct Drawing {
    QSizeF Size;
    std::function<void(QPainter&)> Paint;
};

// Device pixels to one of the drawing's, times the screen's own ratio, for an
// image sharp on a slide.
inline constexpr double kImagePixelRatio = 2;

// The drawing on white at kImagePixelRatio times the screen's ratio, at
// less where the image would not fit in memory; null where even a pixel to
// a pixel would not.
QImage PictureImage(const Drawing& drawing, double screenRatio = 1);

// Writes the drawing as PNG or SVG, as the path's suffix says; an SVG keeps
// every text as text, written by the plugin that writes SVG (svg_writer.h).
// Returns the Czech message of what failed, empty once written.
QString SavePicture(const Drawing& drawing, const QString& path, double screenRatio = 1);

}  // namespace heapview
