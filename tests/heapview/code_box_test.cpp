// The code box of a replay: the whole of the longest listing in sight, the
// lit line in sight where the view is too short for all of it, and the code
// and the narration growing with the picture's zoom.
#include <gtest/gtest.h>

#include <cmath>

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QLabel>
#include <QScrollBar>
#include <QTextBlock>

#include "heapview/window/code_listing.h"
#include "heapview/window/picture_widget.h"
#include "heapview/window/replay_view.h"
#include "heapview/window/screen_placement.h"
#include "heapview/window/view_window.h"
#include "lists/sortlist_window.h"
#include "tests/support/scripted_values.h"
#include "tests/support/window_driver.h"
#include "tests/support/with_view.h"

namespace {

using heapview::ReplayView;
using testing_support::Activate;
using testing_support::ClickTimes;
using testing_support::Press;
using testing_support::ScriptedValues;
using testing_support::WithView;

// The longest listing, InsertSorted's, shows every line at once without
// scrolling either way, at the view's designed size and where the view is
// narrowed beside a main window or over one; a line too long for the box
// wraps.
TEST(HeapViewCode, ShowsEveryLineOfTheLongestListing) {
    if (QGuiApplication::primaryScreen()->availableGeometry().height() < 600)
        GTEST_SKIP() << "the view's designed size is larger than this screen";
    WithView<sortlist::TForm1> w;
    ScriptedValues values{10, 81, 27};
    ClickTimes(w.form->Button1, 3);
    heapview::CodeListingWidget* code = w.view->OperationView()->Code();
    ASSERT_EQ(code->LineCount(), 13);
    const QSize sizes[] = {{heapview::kHeapViewWidth, heapview::kHeapViewHeight}, {837, 768}, {640, 768}};
    for (const QSize& size : sizes) {
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
        w.view->resize(size);
        QApplication::processEvents();
        QApplication::processEvents();
        EXPECT_EQ(code->horizontalScrollBar()->maximum(), 0);
        EXPECT_EQ(code->verticalScrollBar()->maximum(), 0);
        const QRectF visible(code->viewport()->rect());
        for (QTextBlock line = code->document()->begin(); line.isValid(); line = line.next()) {
            const QRectF where = code->document()->documentLayout()->blockBoundingRect(line);
            EXPECT_TRUE(visible.contains(where)) << line.text().toStdString();
        }
    }
    // Narrowed, the longest line wraps: the box is more lines tall than the code.
    EXPECT_GT(code->document()->documentLayout()->documentSize().height(),
              13 * QFontMetricsF(code->font()).lineSpacing() + 2 * code->document()->documentMargin());
}

// Where the view is too short for the whole listing (a 1366x768 screen
// scaled by 2), the code scrolls so that the lit line is always in sight.
TEST(HeapViewCode, KeepsTheLitLineInSightWhereTooShortForAll) {
    WithView<sortlist::TForm1> w;
    ScriptedValues values{10, 81, 27, 50, 5};
    ClickTimes(w.form->Button1, 5);
    w.view->resize(683, 384);
    QApplication::processEvents();
    ReplayView* replayView = w.view->OperationView();
    heapview::CodeListingWidget* code = replayView->Code();
    ASSERT_GT(code->verticalScrollBar()->maximum(), 0) << "the whole listing fits: nothing to test here";
    int lit = 0;
    for (replayView->First(); replayView->Step() + 1 < replayView->Shown()->Size(); replayView->Forward()) {
        if (code->Lit() == 0) continue;
        ++lit;
        const QRectF where = code->document()->documentLayout()->blockBoundingRect(
            code->document()->findBlockByNumber(code->Lit() - 1));
        const QRectF visible(0, code->verticalScrollBar()->value(), code->viewport()->width(),
                             code->viewport()->height());
        EXPECT_TRUE(visible.contains(where)) << "step " << replayView->Step() << ", line " << code->Lit();
        // No line shows cut above: the box stands at the listing's top or at a line's.
        const int value = code->verticalScrollBar()->value();
        bool onTop = value == 0;
        for (QTextBlock line = code->document()->begin(); line.isValid() && !onTop; line = line.next())
            onTop = std::abs(code->document()->documentLayout()->blockBoundingRect(line).top() - value) < 1.0;
        EXPECT_TRUE(onTop) << "step " << replayView->Step() << " scrolled to " << value;
    }
    EXPECT_GT(lit, 3);
}

// Zooming the picture enlarges the code and the narration by the same
// factor; fitting again brings them back.
TEST(HeapViewZoom, TheCodeAndTheNarrationFollowThePicture) {
    if (QGuiApplication::primaryScreen()->availableGeometry().height() < 600)
        GTEST_SKIP() << "the view's designed size is larger than this screen";
    WithView<sortlist::TForm1> w;
    ScriptedValues values{10, 81, 27};
    ClickTimes(w.form->Button1, 3);
    ReplayView* replayView = w.view->OperationView();
    heapview::HeapPictureWidget* picture = replayView->Picture();
    auto* narration = replayView->findChild<QLabel*>("heapPictureNarration");
    QApplication::processEvents();
    const double fitted = picture->Scale();
    const int code = replayView->Code()->font().pixelSize(), said = narration->font().pixelSize();

    Activate(w.view);
    picture->setFocus();
    Press(Qt::Key_Plus, Qt::ControlModifier);
    Press(Qt::Key_Plus, Qt::ControlModifier);
    const double factor = picture->Scale() / fitted;
    ASSERT_GT(factor, 1.2);
    EXPECT_NEAR(replayView->Code()->font().pixelSize(), code * factor, 1.0);
    EXPECT_NEAR(narration->font().pixelSize(), said * factor, 1.0);

    Press(Qt::Key_Minus, Qt::ControlModifier);
    Press(Qt::Key_Minus, Qt::ControlModifier);
    Press(Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_LT(replayView->Code()->font().pixelSize(), code);

    Press(Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(replayView->Code()->font().pixelSize(), code);
    EXPECT_EQ(narration->font().pixelSize(), said);
}

}  // namespace
