#include "heapview/picture/picture.h"

#include <algorithm>
#include <string>

namespace heapview {

const HeapBox* HeapPicture::CursorBox() const {
    for (const HeapBox& box : Boxes)
        if (box.Cursor) return &box;
    return nullptr;
}

const HeapBox* HeapPicture::BoxOf(std::size_t record) const {
    for (const HeapBox& box : Boxes)
        if (box.Kind == BoxKind::Record && box.Index == record) return &box;
    return nullptr;
}

const HeapBox* HeapPicture::BoxWithId(RecordId id) const {
    for (const HeapBox& box : Boxes)
        if ((box.Kind == BoxKind::Record || box.Kind == BoxKind::Work) && box.Id == id) return &box;
    return nullptr;
}

HeapRect ArrowHeadBounds(const HeapArrow& arrow) { return {arrow.X2 - 7, arrow.Y2 - 7, 14, 14}; }

HeapRect NumberBadge(const HeapBox& box) {
    int digits = 1;
    for (int rest = box.Number; rest >= 10; rest /= 10) ++digits;
    const int width = std::max(20, 10 + 8 * digits);
    return {box.Rect.Right() - width / 2, box.Rect.Y - 10, width, 20};
}

double SceneFitScale(const HeapPicture& picture, int areaWidth, int areaHeight, double most) {
    HeapPicture room;
    room.Width = std::max(picture.Width, picture.FitWidth);
    room.Height = std::max(picture.Height, picture.FitHeight);
    return FitScale(room, areaWidth, areaHeight, most);
}

double FitScale(const HeapPicture& picture, int areaWidth, int areaHeight, double most) {
    if (picture.Width <= 0 || picture.Height <= 0 || areaWidth <= 0 || areaHeight <= 0) return most;
    return std::min({most, static_cast<double>(areaWidth) / picture.Width,
                     static_cast<double>(areaHeight) / picture.Height});
}

}  // namespace heapview
