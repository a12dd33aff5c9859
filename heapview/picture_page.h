// A page of the heap view that offers its picture to take away: the view's
// commands "Uložit obrázek…", Ctrl+C and "Uložit kroky do PDF…" act on the
// page in sight through this. A page that only shows a widget offers the
// widget as drawn; one that replays an operation offers its steps as well.
#pragma once

#include <QString>

#include "heapview/picture_export.h"

class QWidget;

namespace heapview {

class Replay;

class PicturePage {
public:
    virtual ~PicturePage() = default;

    // The widget that shows the page's picture.
    virtual QWidget* PictureWidget() const = 0;
    // The picture to save or copy: the widget as it draws itself, unless
    // the page knows more of it than fits on the screen.
    virtual Drawing PictureDrawing() const { return DrawingOf(*PictureWidget()); }
    // The replay whose steps the page shows, for the handout; nullptr where
    // it shows none, and the handout's command is then disabled.
    virtual const Replay* StepsReplay() const { return nullptr; }
    // The handout's title over every step.
    virtual QString StepsTitle() const { return {}; }
};

}  // namespace heapview
