// Where the heap view's window goes beside the main window.
#include <gtest/gtest.h>

#include "heapview/placement.h"

namespace {

using heapview::HeapRect;

TEST(HeapViewPlacement, GoesBesideTheMainWindowWhereTheScreenHasRoom) {
    struct Case {
        const char* Name;
        HeapRect Main;
        HeapRect Screen;
        HeapRect Expected;
    };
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
        EXPECT_EQ(heapview::PlaceBeside(c.Main, 660, 560, c.Screen), c.Expected);
    }
}

}  // namespace
