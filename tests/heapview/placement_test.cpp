// Where the heap view's window goes: beside the main window, else clear of its
// controls.
#include <gtest/gtest.h>

#include "heapview/placement.h"

namespace {

using heapview::HeapRect;

// The main window at its designed place and size, without a frame, and the
// boxes around the controls of two of the programs' windows, on the screen.
constexpr HeapRect kMain{200, 108, 544, 375};
constexpr HeapRect kDuolistControls{328, 156, 193, 185};   // client 128,48 to 321,233
constexpr HeapRect kLifoviewControls{296, 163, 312, 210};  // client 96,55 to 408,265

HeapRect Moved(HeapRect r, int dx, int dy) { return {r.X + dx, r.Y + dy, r.Width, r.Height}; }

// At a designed size of 660 by 560.
TEST(HeapViewPlacement, GoesBesideTheMainWindowElseClearOfItsControls) {
    struct Case {
        const char* Name;
        HeapRect Main;
        HeapRect Controls;
        HeapRect Screen;
        HeapRect Expected;
    };
    const Case cases[] = {
        {"right", kMain, kDuolistControls, {0, 0, 1920, 1080}, {752, 108, 660, 560}},
        {"left", Moved(kMain, 1000, 0), Moved(kDuolistControls, 1000, 0), {0, 0, 1920, 1080}, {532, 108, 660, 560}},
        {"kept on a short screen", Moved(kMain, 0, 192), Moved(kDuolistControls, 0, 192), {0, 0, 1920, 600},
         {752, 40, 660, 560}},
        {"second screen, at its right edge: clear of the controls", Moved(kMain, 1900, 0),
         Moved(kDuolistControls, 1900, 0), {1920, 0, 1280, 1024}, {2540, 108, 660, 560}},
        {"right of the controls, over the main window's empty side, narrowed", kMain, kDuolistControls,
         {0, 0, 1024, 768}, {529, 108, 495, 560}},
        {"scaled by 2 on a 1600x1000 screen: left of the controls, narrowed", kMain, kLifoviewControls,
         {0, 0, 800, 500}, {0, 0, 288, 500}},
        {"below the controls", {0, 0, 544, 375}, {128, 48, 193, 185}, {0, 0, 700, 900}, {0, 340, 660, 560}},
        {"above the controls, lowered", {0, 500, 544, 375}, {128, 548, 193, 185}, {0, 0, 700, 875},
         {0, 0, 660, 540}},
        {"no strip large enough: the least size, covering the least of the controls", {48, 52, 544, 375},
         {144, 107, 312, 210}, {0, 0, 640, 480}, {360, 0, 280, 480}},
        {"a screen smaller than the least size: all of it", {0, 0, 544, 375}, {96, 55, 312, 210}, {0, 0, 240, 200},
         {0, 0, 240, 200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(heapview::PlaceBeside(c.Main, c.Controls, c.Screen, 660, 560), c.Expected);
    }
}

}  // namespace
