#include "viewer/show_node.h"

namespace viewer {

void ShowNode(const frame::NeighbourTexts& texts, platform::TLabel* centre, platform::TLabel* left,
              platform::TLabel* right) {
    centre->SetCaption(texts.Centre);
    if (left) left->SetCaption(texts.Left);
    if (right) right->SetCaption(texts.Right);
}

}  // namespace viewer
