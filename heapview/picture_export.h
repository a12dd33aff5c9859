// Pictures of the heap view to take away: the picture shown as a PNG or SVG
// file or on the clipboard, for a slide, and a replay as a PDF handout, one
// step to a page. A file is written whole or not at all: into a temporary
// file beside it, which replaces it only once complete.
#pragma once

#include <QImage>
#include <QSizeF>
#include <QString>

#include <functional>

class QPainter;
class QWidget;

namespace heapview {

class HeapPictureWidget;
class Replay;

// Something to draw, in its own pixels from (0, 0) to Size.
struct Drawing {
    QSizeF Size;
    std::function<void(QPainter&)> Paint;
};

// A widget as it draws itself on the screen.
Drawing DrawingOf(QWidget& widget);
// The whole heap picture shown, at its own size (not zoomed), with its legend.
Drawing DrawingOf(const HeapPictureWidget& picture);

// Device pixels to one of the drawing's, times the screen's own ratio, for an
// image sharp on a slide.
inline constexpr double kImagePixelRatio = 2;

// The drawing on white at kImagePixelRatio times the screen's ratio, at
// less where the image would not fit in memory; null where even a pixel to
// a pixel would not.
QImage PictureImage(const Drawing& drawing, double screenRatio = 1);

// Writes the drawing as PNG or SVG, as the path's suffix says; an SVG keeps
// every text as text. Returns the Czech message of what failed, empty once
// written.
QString SavePicture(const Drawing& drawing, const QString& path, double screenRatio = 1);

// Writes the replay as a PDF handout, one page to a step: the title and the
// step counter, the picture, the narration, the operation's values and its
// code with the step's line marked. Each step is laid out for the page alone,
// at one scale for the replay, whatever size the view has. Returns the Czech
// message of what failed, empty once written.
QString SaveStepsPdf(const Replay& replay, const QString& title, const QString& path);

}  // namespace heapview
