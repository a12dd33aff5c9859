// The heap picture as a widget: one scale and one place for all the steps of
// a replay, zoom about the mouse pointer, a legend under the picture while
// there is room for it, and a record unlinked told from one allocated even
// when only the steps' snapshots are given.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWheelEvent>

#include <vector>

#include "heapview/window/picture_widget.h"
#include "lists/cursor_list_steps.h"
#include "tests/support/example_trees.h"
#include "tests/support/recorded_operations.h"
#include "tests/support/shown_step.h"

namespace {

using heapview::BoxPlace;
using heapview::HeapPictureWidget;
using heapview::RecordId;
using testing_support::ReplayPtr;

// A widget of the given size shown on screen.
struct Shown {
    explicit Shown(QSize size) {
        widget.resize(size);
        widget.show();
        QApplication::processEvents();
    }
    HeapPictureWidget widget;
};

// Where a record's box is shown, in the viewport.
QRectF OnScreen(const HeapPictureWidget& widget, RecordId id, const heapview::HeapSnapshot& snapshot) {
    for (std::size_t i = 0; i < snapshot.Records.size(); ++i)
        if (snapshot.Records[i].Id == id) {
            const heapview::HeapRect r = widget.Picture().BoxOf(i)->Rect;
            return {widget.ViewportPoint(QPointF(r.X, r.Y)), widget.ViewportPoint(QPointF(r.Right(), r.Bottom()))};
        }
    ADD_FAILURE() << "no record " << id;
    return {};
}

ReplayPtr InsertIntoTheMiddle() {
    testing_support::Duolist list({10, 20, 30, 40}, 2);
    return list.Record([](lists::TDListNode*& c) { lists::InsertBeforeCursor(c, 25); });
}

// Opened at the last step as the view opens it, the steps keep the scale and
// the place of what they did not move, though the earlier ones are wider.
TEST(HeapPictureWidget, TheStepsOfAReplayKeepOneScaleAndPlace) {
    Shown shown(QSize(700, 320));
    HeapPictureWidget& widget = shown.widget;
    const ReplayPtr replay = InsertIntoTheMiddle();
    ASSERT_NE(replay, nullptr);
    const std::size_t last = replay->Size() - 1;
    double zoomed = -1;
    widget.SetOnZoom([&](double scale) { zoomed = scale; });
    testing_support::ShowStep(widget, replay, last, true);
    const double scale = widget.Scale();
    const heapview::HeapSnapshot end = heapview::ViewOf(replay, last).Shown;
    const RecordId first = end.Records.front().Id;
    const QRectF where = OnScreen(widget, first, end);
    for (std::size_t i = last; i-- > 0;) {
        SCOPED_TRACE(i);
        testing_support::ShowStep(widget, replay, i, false);
        EXPECT_DOUBLE_EQ(widget.Scale(), scale);
        EXPECT_EQ(OnScreen(widget, first, heapview::ViewOf(replay, i).Shown), where);
    }
    EXPECT_EQ(zoomed, -1) << "stepping is no zoom";

    // Another replay is a new scene: it fits afresh.
    testing_support::Duolist longer({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 3);
    const ReplayPtr other = longer.Record([](lists::TDListNode*& c) { lists::DeleteAtCursor(c); });
    testing_support::ShowStep(widget, other, other->Size() - 1, true);
    EXPECT_LT(widget.Scale(), scale);
    EXPECT_TRUE(widget.Fitting());
}

// Ctrl+wheel zooms about the mouse pointer: the point of the picture under
// it stays under it, whether the picture then scrolls or still fits.
TEST(HeapPictureWidget, ZoomKeepsThePointUnderTheMousePointerInPlace) {
    Shown shown(QSize(600, 300));
    HeapPictureWidget& widget = shown.widget;
    const ReplayPtr replay = InsertIntoTheMiddle();
    testing_support::ShowStep(widget, replay, replay->Size() - 1, true);
    double told = 0;
    widget.SetOnZoom([&](double scale) { told = scale; });
    const heapview::HeapRect box = widget.Picture().Boxes[1].Rect;
    const QPointF point(box.CentreX(), box.CentreY());
    for (const int notches : {1, 1, 2, -1, -3}) {
        SCOPED_TRACE(notches);
        const QPointF under = widget.ViewportPoint(point);
        const double before = widget.Scale();
        QWheelEvent wheel(under, widget.viewport()->mapToGlobal(under), {}, {0, 120 * notches}, Qt::NoButton,
                          Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(widget.viewport(), &wheel);
        EXPECT_FALSE(widget.Fitting());
        EXPECT_EQ(widget.Scale() > before, notches > 0);
        EXPECT_DOUBLE_EQ(told, widget.Scale());
        const QPointF now = widget.ViewportPoint(point);
        EXPECT_NEAR(now.x(), under.x(), 1.5);
        EXPECT_NEAR(now.y(), under.y(), 1.5);
    }
    // Ctrl+0 fits again and says so.
    widget.setFocus();
    QTest::keyClick(&widget, Qt::Key_0, Qt::ControlModifier);
    EXPECT_TRUE(widget.Fitting());
    EXPECT_DOUBLE_EQ(told, widget.Scale());
}

// The legend stands under the picture while the widget is tall enough, and
// gives its room up to the picture when it is not.
TEST(HeapPictureWidget, TheLegendStandsUnderThePictureWhileThereIsRoom) {
    Shown shown(QSize(700, 320));
    HeapPictureWidget& widget = shown.widget;
    const ReplayPtr replay = InsertIntoTheMiddle();
    testing_support::ShowStep(widget, replay, 0, true);
    const QWidget* legend = widget.LegendWidget();
    ASSERT_TRUE(legend->isVisible());
    EXPECT_GT(legend->height(), 0);
    EXPECT_GE(legend->geometry().top(), widget.viewport()->geometry().bottom());
    EXPECT_TRUE(legend->toolTip().contains(QStringLiteral("visící ukazatel")));
    EXPECT_TRUE(legend->toolTip().contains(QStringLiteral("kurzor")));

    widget.resize(700, 120);
    QApplication::processEvents();
    EXPECT_FALSE(legend->isVisible());
    EXPECT_GE(widget.viewport()->height(), 100);
}

// Resized, the widget shows the step as a widget of the new size shown it
// afresh would: a tree, laid out once, at the scale that fits the new area;
// a long row wrapped anew to fit it.
TEST(HeapPictureWidget, ResizedItFitsTheNewAreaAsIfShownThereAfresh) {
    testing_support::Tree tree(testing_support::kFiveNodes);
    testing_support::Duolist list({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 3);
    const struct {
        const char* name;
        ReplayPtr replay;
    } cases[] = {
        {"tree", tree.Destroy(trees::FreeByStack)},
        {"row", list.Record([](lists::TDListNode*& c) { lists::DeleteAtCursor(c); })},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.replay, nullptr);
        Shown resized(QSize(900, 420));
        testing_support::ShowStep(resized.widget, c.replay, 0, true);
        const double before = resized.widget.Scale();
        resized.widget.resize(360, 440);
        QApplication::processEvents();
        Shown afresh(QSize(360, 440));
        testing_support::ShowStep(afresh.widget, c.replay, 0, true);
        QApplication::processEvents();

        EXPECT_LT(afresh.widget.Scale(), before) << "the narrower area needs a smaller scale";
        EXPECT_DOUBLE_EQ(resized.widget.Scale(), afresh.widget.Scale());
        const heapview::HeapPicture& got = resized.widget.Picture();
        const heapview::HeapPicture& want = afresh.widget.Picture();
        EXPECT_EQ(got.PerLine, want.PerLine);
        EXPECT_EQ(got.Width, want.Width);
        EXPECT_EQ(got.Height, want.Height);
        ASSERT_EQ(got.Boxes.size(), want.Boxes.size());
        for (std::size_t b = 0; b < got.Boxes.size(); ++b) EXPECT_EQ(got.Boxes[b].Rect, want.Boxes[b].Rect) << b;
        EXPECT_EQ(resized.widget.widget()->size(), afresh.widget.widget()->size());
    }
}

// Given only the snapshots, as the view opens a replay at its last step: the
// newest record, deleted, is seen freed there, so at the step that skips it
// it stands out of the row, not apart as if the operation had allocated it.
TEST(HeapPictureWidget, WithoutTheReplayARecordSeenFreedIsNotTakenForANewOne) {
    Shown shown(QSize(700, 320));
    HeapPictureWidget& widget = shown.widget;
    // Inserted last, 30 is the newest record; then it is deleted.
    testing_support::Duolist list({20, 40}, 1);
    list.Record([](lists::TDListNode*& c) { lists::InsertBeforeCursor(c, 30); });
    const ReplayPtr replay = list.Record([](lists::TDListNode*& c) { lists::DeleteAtCursor(c); });
    ASSERT_NE(replay, nullptr);
    const std::size_t skip = testing_support::StepOf(*replay, lists::cursor_list_steps::DeletePrevNext);
    const heapview::HeapSnapshot at = heapview::ViewOf(replay, skip).Shown;
    widget.SetSnapshot(heapview::ViewOf(replay, replay->Size() - 1).Shown, true);
    widget.SetSnapshot(at, false);
    std::vector<BoxPlace> places;
    for (const heapview::HeapBox& box : widget.Picture().Boxes) places.push_back(box.Place);
    EXPECT_EQ(places, (std::vector<BoxPlace>{BoxPlace::InPlace, BoxPlace::Out, BoxPlace::InPlace}));
}

}  // namespace
