// Paints a laid-out picture of the heap with a painter: the same for the
// screen, a saved picture and a page of the handout. Everything it draws is
// in the picture; the painter only chooses fonts and inks.
#pragma once

#include <QFont>
#include <QRectF>

#include "heapview/picture/picture.h"

class QPainter;

namespace heapview {

class PicturePainter {
public:
    PicturePainter();

    // Whatever of the picture crosses `dirty`, in the picture's own pixels,
    // into a painter already moved and scaled to them. With the free order
    // hidden, a record not freed yet shows no number: it would answer the
    // questions ahead.
    void Paint(QPainter& painter, const HeapPicture& picture, const QRectF& dirty, bool orderHidden = false) const;

    // The rectangle an arrow covers, with room for its head.
    static QRectF Bounds(const HeapArrow& arrow);
    // What the picture draws, and a margin: not the room its scene keeps for
    // what other steps add. Empty for an empty picture.
    static QRectF Drawn(const HeapPicture& picture, double margin);

private:
    void DrawBox(QPainter& painter, const HeapBox& box, Arrangement arranged, bool waitingInCalls,
                 bool orderHidden) const;

    // Made once: a font is costly to make afresh for every box painted.
    QFont id_;
    QFont gap_;
    QFont call_;
    QFont workNode_;
    QFont number_;
    QFont note_;
    QFont tag_;
    QFont caption_;
    QFont rowValue_;
    QFont treeValue_;
};

}  // namespace heapview
