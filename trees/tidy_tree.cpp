#include "trees/tidy_tree.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace trees {
namespace {

// A subtree's outline: at each depth below its root (0 the root itself), its
// leftmost and its rightmost node, from the root's place. Kept from the
// deepest level up and shifted as a whole, so that a parent adds its level
// and moves its subtree in a step, however deep the subtree is.
class Outline {
public:
    std::size_t Depths() const { return left_.size(); }
    double LeftAt(std::size_t d) const { return left_[left_.size() - 1 - d] + shift_; }
    double RightAt(std::size_t d) const { return right_[right_.size() - 1 - d] + shift_; }
    void Move(double by) { shift_ += by; }
    // A node over the subtree, at 0.
    void Top() {
        left_.push_back(-shift_);
        right_.push_back(-shift_);
    }
    void SetLeft(std::size_t d, double x) { left_[left_.size() - 1 - d] = x - shift_; }
    void SetRight(std::size_t d, double x) { right_[right_.size() - 1 - d] = x - shift_; }

private:
    std::vector<double> left_, right_;
    double shift_ = 0;
};

// How far apart two sibling subtrees' roots stand: at every depth both
// reach, the right one's leftmost node at least 1 right of the left one's
// rightmost.
double Apart(const Outline& left, const Outline& right) {
    double apart = 1;
    for (std::size_t d = 0; d < std::min(left.Depths(), right.Depths()); ++d)
        apart = std::max(apart, left.RightAt(d) - right.LeftAt(d) + 1);
    return apart;
}

// The outline of a node midway over two subtrees `apart` apart: the taller
// one's, its top levels' other side taken from the shorter.
Outline Between(Outline left, Outline right, double apart) {
    left.Move(-apart / 2);
    right.Move(apart / 2);
    const bool leftTaller = left.Depths() >= right.Depths();
    Outline outline = std::move(leftTaller ? left : right);
    const Outline& shorter = leftTaller ? right : left;
    for (std::size_t d = 0; d < shorter.Depths(); ++d) {
        if (leftTaller)
            outline.SetRight(d, shorter.RightAt(d));
        else
            outline.SetLeft(d, shorter.LeftAt(d));
    }
    outline.Top();
    return outline;
}

}  // namespace

std::vector<NodePlace> TidyLayout(const std::vector<NodeChildren>& nodes, int root) {
    std::vector<NodePlace> places(nodes.size());
    if (root < 0 || static_cast<std::size_t>(root) >= nodes.size()) return places;
    // Every node before its subtrees; read backwards, after them.
    std::vector<int> order;
    for (std::vector<int> pending{root}; !pending.empty();) {
        const int node = pending.back();
        pending.pop_back();
        order.push_back(node);
        for (const int child : {nodes[static_cast<std::size_t>(node)].Right, nodes[static_cast<std::size_t>(node)].Left})
            if (child >= 0) pending.push_back(child);
    }
    // Each node's place beside its parent, found from its subtrees' outlines,
    // which are let go once their parent's is known.
    std::vector<Outline> outlines(nodes.size());
    std::vector<double> shift(nodes.size(), 0);
    for (auto at = order.rbegin(); at != order.rend(); ++at) {
        const auto node = static_cast<std::size_t>(*at);
        const int left = nodes[node].Left, right = nodes[node].Right;
        Outline& outline = outlines[node];
        if (left >= 0 && right >= 0) {
            Outline& l = outlines[static_cast<std::size_t>(left)];
            Outline& r = outlines[static_cast<std::size_t>(right)];
            const double apart = Apart(l, r);
            shift[static_cast<std::size_t>(left)] = -apart / 2;
            shift[static_cast<std::size_t>(right)] = apart / 2;
            outline = Between(std::move(l), std::move(r), apart);
        } else if (left >= 0 || right >= 0) {
            const auto child = static_cast<std::size_t>(left >= 0 ? left : right);
            shift[child] = left >= 0 ? -0.5 : 0.5;
            outline = std::move(outlines[child]);
            outline.Move(shift[child]);
            outline.Top();
        } else {
            outline.Top();
        }
        for (const int child : {left, right})
            if (child >= 0) outlines[static_cast<std::size_t>(child)] = {};
    }
    double leftmost = 0;
    for (const int at : order) {
        const auto node = static_cast<std::size_t>(at);
        for (const int child : {nodes[node].Left, nodes[node].Right})
            if (child >= 0) {
                NodePlace& place = places[static_cast<std::size_t>(child)];
                place.X = places[node].X + shift[static_cast<std::size_t>(child)];
                place.Depth = places[node].Depth + 1;
                leftmost = std::min(leftmost, place.X);
            }
    }
    for (const int at : order) places[static_cast<std::size_t>(at)].X -= leftmost;
    return places;
}

}  // namespace trees
