// What each colour and mark of a picture means, as a strip of swatches and
// words under it: only what the structure can show. Laid out left to right
// and wrapped, in as many lines as it is allowed; drawn the same on the
// screen, in a saved picture and on a page of the handout.
#pragma once

#include <QFont>
#include <QString>

#include <vector>

#include "heapview/picture/picture.h"

class QPainter;

namespace heapview {

class Legend {
public:
    static constexpr int kFontPixels = 12;
    static constexpr int kAllLines = 20;

    Legend();

    // Returns whether the entries changed.
    bool SetFor(const LegendNeeds& needs);
    // Every entry's words, joined: for a tooltip and screen readers.
    QString Text() const;

    int LineHeight() const;
    // The height it takes at that width, in at most `lines` lines.
    int HeightFor(int width, int lines) const { return Flow(width, lines, nullptr); }
    // Draws it at that width, from (0, 0), in at most `lines` lines.
    void Paint(QPainter& painter, int width, int lines = kAllLines) const { Flow(width, lines, &painter); }
    const QFont& Font() const { return font_; }

private:
    enum class Mark { Cursor, Marked, Waiting, Empty, Ghost, Dangling, Nil, Pointers };
    static constexpr int kSwatch = 22;
    static constexpr int kSwatchHeight = 14;

    struct Entry {
        Mark What;
        QString Text;
        int Width = 0;  // its swatch and words, with the room after them
    };

    // Made and measured once for what the picture needs: the legend is
    // asked its height at several line counts whenever its widget is placed.
    const std::vector<Entry>& Entries() const;
    // Lays the entries out left to right, wrapping, in at most `lines`
    // lines; draws them when given a painter. Returns the height they take.
    int Flow(int width, int lines, QPainter* painter) const;
    void DrawSwatch(QPainter& painter, Mark what, const QRectF& r) const;

    QFont font_;
    bool known_ = false;
    LegendNeeds needs_;
    mutable std::vector<Entry> entries_;  // empty until asked for the needs
    mutable bool measured_ = false;
};

}  // namespace heapview
