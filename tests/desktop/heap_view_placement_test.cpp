// The heap view opens on the main window's screen without covering any of the
// main window's controls, here on the offscreen screen, too small to put the
// view beside the main window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QWidget>

#include "containers/fronta_window.h"
#include "containers/lifoview_window.h"
#include "heapview/placement.h"
#include "heapview/view_window.h"
#include "lists/duolist_window.h"
#include "tests/support/window_driver.h"
#include "viewer/heap_view.h"

namespace {

template <class Form>
class HeapViewWindowPlacement : public testing::Test {};

using Forms = testing::Types<duolist::TForm1, lifoview::TForm1, fronta::TForm1>;
TYPED_TEST_SUITE(HeapViewWindowPlacement, Forms);

TYPED_TEST(HeapViewWindowPlacement, OpensClearOfTheMainWindowsControls) {
    testing_support::OpenWindow<TypeParam> form;
    heapview::HeapViewAttachment& attachment = viewer::AttachHeapView(*form);
    attachment.Toggle();
    QApplication::processEvents();
    const QWidget* main = form->Widget();
    const QWidget* view = attachment.View();
    ASSERT_TRUE(view && view->isVisible());
    const QRect screen = main->screen()->availableGeometry();
    ASSERT_LT(screen.right(), main->frameGeometry().right() + 8 + heapview::kHeapViewWidth)
        << "the screen has room beside the main window: nothing to test here";

    const QRect frame = view->frameGeometry();
    EXPECT_TRUE(screen.contains(frame));
    for (const QObject* child : main->children()) {
        const auto* control = qobject_cast<const QWidget*>(child);
        if (!control || control->isWindow()) continue;
        const QRect onScreen(main->mapToGlobal(control->pos()), control->size());
        EXPECT_FALSE(frame.intersects(onScreen))
            << control->metaObject()->className() << " at " << onScreen.x() << "," << onScreen.y();
    }
}

}  // namespace
