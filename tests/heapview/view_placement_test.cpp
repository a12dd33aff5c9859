// Where the heap view goes beside the main window, worked out without a window.
#include <gtest/gtest.h>

#include <vector>

#include "heapview/view_window.h"

namespace {

TEST(HeapViewPlacement, GoesBesideTheMainWindowWhereTheScreenHasRoom) {
    struct Case {
        const char* Name;
        platform::TBox Main;
        platform::TBox Screen;
        platform::TBox Expected;
    };
    const platform::TSize view{660, 560};
    const Case cases[] = {
        {"right", {200, 108, 544, 375}, {0, 0, 1920, 1080}, {752, 108, 660, 560}},
        {"left", {1200, 108, 544, 375}, {0, 0, 1920, 1080}, {532, 108, 660, 560}},
        {"neither: at the right edge", {200, 108, 544, 375}, {0, 0, 1024, 768}, {364, 108, 660, 560}},
        {"kept on a short screen", {200, 300, 544, 375}, {0, 0, 1920, 600}, {752, 40, 660, 560}},
        {"shrunk to a small screen", {200, 108, 544, 375}, {0, 0, 800, 500}, {140, 0, 660, 500}},
        {"second screen", {2100, 108, 544, 375}, {1920, 0, 1280, 1024}, {2540, 108, 660, 560}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const platform::TBox placed = heapview::PlaceBeside(c.Main, view, c.Screen);
        EXPECT_EQ((std::vector<int>{placed.Left, placed.Top, placed.Width, placed.Height}),
                  (std::vector<int>{c.Expected.Left, c.Expected.Top, c.Expected.Width, c.Expected.Height}));
    }
}

}  // namespace
