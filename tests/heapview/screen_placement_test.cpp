// Where the heap view's window goes: beside the main window, else beside its
// controls, else over it; on every screen wholly within the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include "heapview/window/screen_placement.h"

namespace heapview {
void PrintTo(const HeapRect& r, std::ostream* out) {
    *out << r.X << "," << r.Y << " " << r.Width << "x" << r.Height;
}
}  // namespace heapview

namespace {

using heapview::HeapRect;

// The main window at its designed place and size, without a frame, and the
// boxes around the controls of two of the programs' windows, on the screen.
// The toolkit gives all of them in the same pixels at any scale factor; only
// the screen shrinks by the factor.
constexpr HeapRect kMain{200, 108, 544, 375};
constexpr HeapRect kDuolistControls{328, 156, 193, 185};   // client 128,48 to 321,233
constexpr HeapRect kLifoviewControls{296, 163, 312, 210};  // client 96,55 to 408,265

HeapRect Moved(HeapRect r, int dx, int dy) { return {r.X + dx, r.Y + dy, r.Width, r.Height}; }

bool Within(const HeapRect& inner, const HeapRect& outer) {
    return inner.X >= outer.X && inner.Y >= outer.Y && inner.Right() <= outer.Right() &&
           inner.Bottom() <= outer.Bottom();
}

bool Intersect(const HeapRect& a, const HeapRect& b) {
    return a.X < b.Right() && b.X < a.Right() && a.Y < b.Bottom() && b.Y < a.Bottom();
}

struct Case {
    const char* Name;
    HeapRect Main;
    HeapRect Controls;
    HeapRect Screen;
    HeapRect Expected;
};

void ExpectPlaced(const Case& c) {
    SCOPED_TRACE(c.Name);
    const HeapRect view = heapview::PlaceBeside(c.Main, c.Controls, c.Screen);
    EXPECT_EQ(view, c.Expected);
    EXPECT_TRUE(Within(view, c.Screen));
}

// The screens a teacher meets, as the toolkit sees them at QT_SCALE_FACTOR 1,
// 1.5 and 2, with the main window where it opens.
TEST(HeapViewPlacement, OnEveryScreenAndScaleFactorWithinTheScreen) {
    const Case cases[] = {
        {"1366x768 at 1: right of the controls, over the main window's empty side", kMain, kDuolistControls,
         {0, 0, 1366, 768}, {529, 0, 837, 768}},
        {"1366x768 at 1, lifoview's wider controls", kMain, kLifoviewControls, {0, 0, 1366, 768},
         {616, 0, 750, 768}},
        {"1366x768 at 1.5: no strip holds the useful size, over the main window", kMain, kDuolistControls,
         {0, 0, 911, 512}, {0, 0, 911, 512}},
        {"1366x768 at 2: the screen is smaller than the main window; all of it", kMain, kLifoviewControls,
         {0, 0, 683, 384}, {0, 0, 683, 384}},
        {"1920x1080 at 1: beside the main window", kMain, kDuolistControls, {0, 0, 1920, 1080},
         {752, 108, 1080, 820}},
        {"1920x1080 at 1.5: right of the controls, as tall as the screen", kMain, kDuolistControls,
         {0, 0, 1280, 720}, {529, 0, 751, 720}},
        {"1920x1080 at 2: over the main window", kMain, kLifoviewControls, {0, 0, 960, 540}, {0, 0, 960, 540}},
        {"3840x2160 at 1", kMain, kDuolistControls, {0, 0, 3840, 2160}, {752, 108, 1080, 820}},
        {"3840x2160 at 1.5", kMain, kLifoviewControls, {0, 0, 2560, 1440}, {752, 108, 1080, 820}},
        {"3840x2160 at 2", kMain, kDuolistControls, {0, 0, 1920, 1080}, {752, 108, 1080, 820}},
    };
    for (const Case& c : cases) ExpectPlaced(c);
}

TEST(HeapViewPlacement, PrefersTheMainWindowsSideThenTheLargestStripBesideItsControls) {
    const Case cases[] = {
        {"left of the main window", Moved(kMain, 1100, 0), Moved(kDuolistControls, 1100, 0), {0, 0, 1920, 1080},
         {212, 108, 1080, 820}},
        {"beside the main window on a short screen, raised", Moved(kMain, 0, 192), Moved(kDuolistControls, 0, 192),
         {0, 0, 1920, 600}, {752, 0, 1080, 600}},
        {"left of the controls", Moved(kMain, 622, 0), Moved(kDuolistControls, 622, 0), {0, 0, 1366, 768},
         {0, 0, 942, 768}},
        {"second screen, below the controls, the largest strip", Moved(kMain, 1920, 0),
         Moved(kDuolistControls, 1920, 0), {1920, 0, 1280, 1024}, {2120, 349, 1080, 675}},
        {"below the controls", {0, 0, 544, 375}, {128, 48, 193, 185}, {0, 0, 700, 1200}, {0, 380, 700, 820}},
        {"above the controls, lowered", {0, 600, 544, 375}, {128, 648, 193, 185}, {0, 0, 700, 1100},
         {0, 0, 700, 640}},
        {"a screen smaller than the useful size: all of it, over the main window", {0, 0, 544, 375},
         {96, 55, 312, 210}, {0, 0, 240, 200}, {0, 0, 240, 200}},
    };
    for (const Case& c : cases) ExpectPlaced(c);
}

// Beside the controls the view never covers one of them; over the main window
// it is as large as the screen allows, so that what it shows stays readable.
TEST(HeapViewPlacement, EitherClearOfTheControlsOrAsLargeAsTheScreenAllows) {
    const HeapRect screens[] = {{0, 0, 1366, 768}, {0, 0, 911, 512},  {0, 0, 683, 384},
                                {0, 0, 1920, 1080}, {0, 0, 1280, 720}, {0, 0, 960, 540},
                                {0, 0, 1024, 768},  {0, 0, 800, 600},  {0, 0, 1600, 900}};
    for (const HeapRect& screen : screens)
        for (const HeapRect& controls : {kDuolistControls, kLifoviewControls}) {
            SCOPED_TRACE(testing::Message() << screen.Width << "x" << screen.Height << ", controls " << controls.X);
            const HeapRect view = heapview::PlaceBeside(kMain, controls, screen);
            EXPECT_TRUE(Within(view, screen));
            if (Intersect(view, controls)) {
                EXPECT_EQ(view.Width, std::min(heapview::kHeapViewWidth, screen.Width));
                EXPECT_EQ(view.Height, std::min(heapview::kHeapViewHeight, screen.Height));
            } else {
                EXPECT_GE(view.Width, std::min(heapview::kHeapViewUsefulWidth, screen.Width));
                EXPECT_GE(view.Height, std::min(heapview::kHeapViewUsefulHeight, screen.Height));
            }
        }
}

}  // namespace
