// "Porovnání" with a tree of 31 nodes on the screens a teacher meets, at each
// scale factor (screens.json), in a view 1024 pixels wide, and presented full
// screen (F11): every pane's picture whole in its area, no pane scrolled,
// every value drawn whole inside it; presented, the pictures larger, filling
// their panes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QScrollBar>
#include <QStringList>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <string>

#include "heapview/window/view_window.h"
#include "platform/geometry.h"
#include "tests/support/example_trees.h"
#include "tests/support/heap_view_reader.h"
#include "tests/support/scripted_values.h"
#include "tests/support/text_catcher.h"
#include "tests/support/window_driver.h"
#include "tests/support/with_view.h"
#include "trees/compared_drawing.h"
#include "trees/comparison_page.h"
#include "trees/free_tree.h"
#include "trees/tree_window.h"
#include "viewer/heap_view.h"

namespace {

// The tree window on a screen with 31 nodes grown, its heap view opened by
// F2 and turned to "Porovnání" by its tab.
struct ComparisonOnScreen {
    explicit ComparisonOnScreen(QScreen* screen) {
        QWidget* main = form->Widget();
        main->setScreen(screen);
        main->move(screen->geometry().topLeft() + QPoint(platform::kFormLeft, platform::kFormTop));
        QApplication::processEvents();
        {
            testing_support::ScriptedValues values{testing_support::kThirtyOneNodes};
            testing_support::ClickTimes(form->Button1, static_cast<int>(testing_support::kThirtyOneNodes.size()));
        }
        heapview::HeapViewAttachment& heap = viewer::AttachHeapView(*form);
        testing_support::PressF2(*form);
        view = heap.View();
        auto* tabs = view->findChild<QTabWidget*>("heapTabs");
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->tabText(i) == QStringLiteral("Porovnání"))
                QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, Qt::NoModifier, tabs->tabBar()->tabRect(i).center());
        QApplication::processEvents();
        page = view->FindPage<trees::ComparisonPage>();
    }
    void Press(Qt::Key key) const {
        testing_support::Activate(view);
        testing_support::Press(key);
        QApplication::processEvents();
        QApplication::processEvents();
    }

    testing_support::OpenWindow<treeview::TForm1> form{trees::FreeByStack};
    heapview::HeapViewWindow* view = nullptr;
    trees::ComparisonPage* page = nullptr;
};

bool Within(const QRectF& inner, const QRectF& outer) { return outer.adjusted(-0.5, -0.5, 0.5, 0.5).contains(inner); }

// Each pane's picture: whole in the window, not scrolled, every text it
// paints inside what is seen of it, every value among them; `filling`, as
// wide or as tall as nearly all its area. Returns the smallest text size the
// panes draw at.
double ExpectPanesWhole(const ComparisonOnScreen& shown, bool filling = false) {
    double least = 1e9;
    const QRect window = shown.view->rect();
    for (std::size_t p = 0; p < shown.page->PaneCount(); ++p) {
        SCOPED_TRACE(testing::Message() << "pane " << p);
        trees::ComparedDrawing* drawing = shown.page->Picture(p);
        EXPECT_TRUE(drawing->isVisible());
        const QRect area(drawing->mapTo(shown.view, QPoint()), drawing->size());
        EXPECT_TRUE(window.contains(area)) << area.x() << "," << area.y() << " " << area.width() << "x" << area.height();
        EXPECT_FALSE(drawing->horizontalScrollBar()->isVisible());
        EXPECT_FALSE(drawing->verticalScrollBar()->isVisible());
        const QWidget* canvas = drawing->widget();
        EXPECT_TRUE(drawing->viewport()->rect().contains(canvas->geometry()));
        testing_support::TextCatcher device(canvas->size());
        const_cast<QWidget*>(canvas)->render(&device);
        const QRectF seen = drawing->viewport()->rect();
        QStringList texts;
        for (const testing_support::DrawnText& text : device.Texts()) {
            texts << text.Text;
            EXPECT_TRUE(Within(text.Box.translated(canvas->pos()), seen)) << text.Text.toStdString();
        }
        for (const int value : testing_support::kThirtyOneNodes) EXPECT_TRUE(texts.contains(QString::number(value))) << value;
        if (filling) {
            const QSizeF drawn = drawing->Plan().Size;
            EXPECT_TRUE(drawn.width() >= 0.85 * seen.width() || drawn.height() >= 0.85 * seen.height())
                << drawn.width() << "x" << drawn.height() << " in " << seen.width() << "x" << seen.height();
        }
        least = std::min(least, drawing->Plan().Scale());
    }
    return least;
}

TEST(ComparisonOnEveryScreen, ShowsEveryPaneWholeAndLargerPresented) {
    for (QScreen* screen : QGuiApplication::screens()) {
        const QRect available = screen->availableGeometry();
        SCOPED_TRACE(testing::Message() << "screen " << available.width() << "x" << available.height());
        ComparisonOnScreen shown(screen);
        ASSERT_NE(shown.page, nullptr);
        ASSERT_TRUE(shown.page->isVisible());
        ASSERT_EQ(shown.page->PaneCount(), 3u);
        const double usual = ExpectPanesWhole(shown);
        // Readable, not a speck, even on the smallest screen.
        EXPECT_GE(usual, trees::kLeastPixels);

        shown.Press(Qt::Key_F11);
        ASSERT_TRUE(shown.page->Presenting());
        const double presented = ExpectPanesWhole(shown, true);
        EXPECT_GT(presented, usual);
        shown.Press(Qt::Key_F11);
        EXPECT_FALSE(shown.page->Presenting());
    }
}

// A view 1024 pixels wide, as on a lecture room's old projector.
TEST(ComparisonOnEveryScreen, ShowsEveryPaneWholeInAViewAThousandPixelsWide) {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (screen->devicePixelRatio() != 1) GTEST_SKIP() << "the width is the projector's at factor 1";
    ComparisonOnScreen shown(screen);
    shown.view->resize(1024, std::min(768, screen->availableGeometry().height()));
    QApplication::processEvents();
    ASSERT_EQ(shown.view->width(), 1024);
    EXPECT_GE(ExpectPanesWhole(shown), trees::kLeastPixels);
}

}  // namespace
