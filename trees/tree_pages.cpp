#include "trees/tree_pages.h"

#include <memory>

#include "trees/compared_tree.h"
#include "trees/comparison_page.h"
#include "trees/peak_plot_page.h"

namespace trees {

heapview::PageMaker TreePages(TBSTNode* const* root) {
    return [root] {
        auto tree = std::make_shared<ComparedTree>(root);
        std::vector<std::unique_ptr<heapview::ViewPage>> pages;
        pages.push_back(std::make_unique<ComparisonPage>(tree));
        pages.push_back(std::make_unique<PeakPlotPage>(tree));
        return pages;
    };
}

}  // namespace trees
