// The heap view opens wholly on the main window's screen: beside the main
// window's controls where there is room, else over the main window, never
// squeezed below what its own layout needs, its values field, picture and
// code at a usable size; on a small screen the picture takes the room, and
// guessing or zoom never push the view or its bar off the screen. On the
// offscreen platform's one screen, and at each
// scale factor on screens of 1366x768, 1920x1080 and 3840x2160 side by side
// (screens.json).
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QWidget>

#include <algorithm>

#include "containers/fronta_window.h"
#include "containers/lifoview_window.h"
#include "heapview/window/answer_button.h"
#include "heapview/window/answer_row.h"
#include "heapview/window/code_listing.h"
#include "heapview/window/picture_widget.h"
#include "heapview/window/replay_view.h"
#include "heapview/window/screen_placement.h"
#include "heapview/window/view_window.h"
#include "lists/duolist_window.h"
#include "lists/sortlist_window.h"
#include "platform/geometry.h"
#include "tests/support/window_driver.h"
#include "trees/free_tree.h"
#include "trees/tree_window.h"
#include "viewer/heap_view.h"

namespace {

template <class Form>
class HeapViewOnEveryScreen : public testing::Test {
protected:
    static testing_support::OpenWindow<Form> Open() {
        if constexpr (std::is_same_v<Form, treeview::TForm1>)
            return testing_support::OpenWindow<Form>(trees::FreeByStack);
        else
            return testing_support::OpenWindow<Form>();
    }
};

using Forms = testing::Types<duolist::TForm1, sortlist::TForm1, treeview::TForm1, lifoview::TForm1, fronta::TForm1>;
TYPED_TEST_SUITE(HeapViewOnEveryScreen, Forms);

// The main window opens at its designed place where that holds it whole;
// on a smaller screen it is moved as little as brings it whole onto it.
TYPED_TEST(HeapViewOnEveryScreen, TheMainWindowOpensWhollyOnItsScreen) {
    auto form = TestFixture::Open();
    const QWidget* main = form->Widget();
    const QRect available = main->screen()->availableGeometry();
    const QRect frame = main->frameGeometry();
    EXPECT_TRUE(available.contains(frame)) << frame.x() << "," << frame.y() << " " << frame.width() << "x"
                                           << frame.height() << " on " << available.width() << "x" << available.height();
    const QRect designed(QPoint(platform::kFormLeft, platform::kFormTop), frame.size());
    if (!available.contains(designed)) return;
    EXPECT_EQ(frame.topLeft(), designed.topLeft());
}

TYPED_TEST(HeapViewOnEveryScreen, OpensWhollyOnTheScreenBesideTheControlsOrOverTheWindow) {
    for (QScreen* screen : QGuiApplication::screens()) {
        const QRect available = screen->availableGeometry();
        SCOPED_TRACE(testing::Message() << "screen " << available.width() << "x" << available.height() << " at "
                                        << available.x());
        // The main window where it opens on that screen.
        auto form = TestFixture::Open();
        QWidget* main = form->Widget();
        main->setScreen(screen);
        main->move(screen->geometry().topLeft() + QPoint(platform::kFormLeft, platform::kFormTop));
        QApplication::processEvents();
        ASSERT_EQ(main->screen(), screen);

        heapview::HeapViewAttachment& attachment = viewer::AttachHeapView(*form);
        attachment.Toggle();
        QApplication::processEvents();
        const heapview::HeapViewWindow* view = attachment.View();
        ASSERT_TRUE(view && view->isVisible());
        const QRect frame = view->frameGeometry();
        EXPECT_TRUE(available.contains(frame)) << frame.x() << "," << frame.y() << " " << frame.width() << "x"
                                               << frame.height();
        // Nothing of the view is cut: its layout got at least what it needs.
        EXPECT_GE(view->width(), view->minimumSizeHint().width());
        EXPECT_GE(view->height(), view->minimumSizeHint().height());

        bool coversAControl = false;
        for (const QObject* child : main->children())
            if (const auto* control = qobject_cast<const QWidget*>(child); control && !control->isWindow())
                coversAControl |= frame.intersects(QRect(main->mapToGlobal(control->pos()), control->size()));
        // Over the main window's buttons, the view offers them itself.
        EXPECT_EQ(view->findChild<QWidget*>("heapProgramControls")->isVisible(), coversAControl);
        // A small view gives the picture the room: the list of operations and
        // the table of records are folded away, a key from sight.
        using heapview::HeapViewWindow;
        EXPECT_EQ(view->findChild<QWidget*>("heapHistory")->isVisible(), view->width() >= HeapViewWindow::kRoomyWidth);
        EXPECT_EQ(view->findChild<QWidget*>("heapTable")->isVisible(), view->height() >= HeapViewWindow::kRoomyHeight);
        const auto* field = view->findChild<QLineEdit*>("plannedValues");
        EXPECT_EQ(field->isVisible(), view->height() >= HeapViewWindow::kValuesHeight);
        // The tabs and the picture's commands beside them fit: none hidden
        // behind arrows, no command cut off.
        const auto* tabs = view->findChild<QTabWidget*>("heapTabs");
        const QRect tabRow = tabs->tabBar()->geometry();
        const QWidget* commands = tabs->cornerWidget();
        EXPECT_FALSE(tabRow.intersects(commands->geometry()));
        for (const QWidget* command : commands->findChildren<QWidget*>()) {
            if (!command->isVisible()) continue;
            EXPECT_TRUE(commands->rect().contains(command->geometry()));
        }
        EXPECT_LE(commands->geometry().right(), tabs->width());
        for (int i = 0; i < tabs->count(); ++i) {
            if (!tabs->isTabVisible(i)) continue;
            EXPECT_TRUE(tabs->tabBar()->rect().contains(tabs->tabBar()->tabRect(i)));
        }

        if (coversAControl) {
            // Over the main window, as large as the screen allows.
            EXPECT_EQ(frame.width(), std::min(heapview::kHeapViewWidth, available.width()));
            EXPECT_EQ(frame.height(), std::min(heapview::kHeapViewHeight, available.height()));
        } else {
            EXPECT_GE(frame.width(), std::min(heapview::kHeapViewUsefulWidth, available.width()));
            EXPECT_GE(frame.height(), std::min(heapview::kHeapViewUsefulHeight, available.height()));
        }

        // The values field shows its example whole; replaying an add, the
        // picture keeps its room beside the code, which shows a few lines.
        if (field->isVisible()) {
            EXPECT_GT(field->width(), field->fontMetrics().horizontalAdvance(field->placeholderText()));
        }
        testing_support::Click(form->Button1);
        QApplication::processEvents();
        const heapview::ReplayView* replayView = view->OperationView();
        ASSERT_NE(replayView->Shown(), nullptr);
        const QSize picture = replayView->Picture()->viewport()->size();
        EXPECT_GE(picture.width(), view->width() / 2);
        EXPECT_GE(picture.height(), view->height() / 4);
        const heapview::CodeListingWidget* code = replayView->Code();
        EXPECT_TRUE(code->isVisible());
        EXPECT_GE(code->viewport()->height(), 3 * code->fontMetrics().lineSpacing());
    }
}

// The question's line within the view, the empty place that answers nil
// within the picture's sight, and the options or the field for a number
// under the question within the view; the places over records are wherever
// their records are, which may be scrolled away.
void ExpectQuestionInSight(const heapview::HeapViewWindow* view, const heapview::ReplayView* replayView) {
    const auto* question = replayView->findChild<QLabel*>("heapPictureNarration");
    ASSERT_NE(question, nullptr);
    EXPECT_TRUE(question->isVisible());
    const auto inView = [&](const QWidget* part) {
        return view->rect().contains(QRect(part->mapTo(view, QPoint()), part->size()));
    };
    EXPECT_TRUE(inView(question));
    const QWidget* port = replayView->Picture()->viewport();
    for (const heapview::AnswerButton* place : replayView->Picture()->ChoicePlaces()) {
        if (place->Id() != heapview::kNilId) continue;
        EXPECT_TRUE(port->rect().contains(QRect(place->mapTo(port, QPoint()), place->size())));
    }
    const auto* row = replayView->findChild<heapview::AnswerRow*>("heapPictureAnswers");
    ASSERT_NE(row, nullptr);
    std::vector<const QWidget*> below(row->Options().begin(), row->Options().end());
    if (row->NumberField()->isVisible()) below.push_back(row->NumberField());
    for (const QWidget* option : below) EXPECT_TRUE(inView(option)) << option->accessibleName().toStdString();
    EXPECT_FALSE(replayView->Picture()->ChoicePlaces().empty() && below.empty());
}

// Neither guessing's controls nor three steps of zoom push anything off the
// screen or out of the view: the step bar, its question's controls and the
// picture stay in sight, and so does a question, presented too; Ctrl+0
// brings the view back to its fitted size.
TYPED_TEST(HeapViewOnEveryScreen, GuessingAndZoomKeepTheViewAndItsBarOnTheScreen) {
    for (QScreen* screen : QGuiApplication::screens()) {
        const QRect available = screen->availableGeometry();
        SCOPED_TRACE(testing::Message() << "screen " << available.width() << "x" << available.height());
        auto form = TestFixture::Open();
        QWidget* main = form->Widget();
        main->setScreen(screen);
        main->move(screen->geometry().topLeft() + QPoint(platform::kFormLeft, platform::kFormTop));
        heapview::HeapViewAttachment& attachment = viewer::AttachHeapView(*form);
        attachment.Toggle();
        QApplication::processEvents();
        heapview::HeapViewWindow* view = attachment.View();
        testing_support::ClickTimes(form->Button1, 3);
        QApplication::processEvents();
        heapview::ReplayView* replayView = view->OperationView();
        replayView->First();
        const QSize fitted = view->size();

        QTest::mouseClick(replayView->findChild<QToolButton*>("replayGuess"), Qt::LeftButton);
        for (int i = 0; i < 3; ++i) QTest::keyClick(replayView->Picture(), Qt::Key_Plus, Qt::ControlModifier);
        QApplication::processEvents();
        const QRect frame = view->frameGeometry();
        EXPECT_TRUE(available.contains(frame)) << frame.width() << "x" << frame.height();
        const QWidget* bar = replayView->findChild<QWidget*>("heapPictureBar");
        for (const QWidget* part : bar->findChildren<QWidget*>()) {
            if (!part->isVisible()) continue;
            EXPECT_TRUE(view->rect().contains(QRect(part->mapTo(view, QPoint()), part->size())))
                << part->objectName().toStdString();
        }
        EXPECT_GE(replayView->Picture()->viewport()->height(), 40);

        QTest::keyClick(replayView->Picture(), Qt::Key_0, Qt::ControlModifier);
        QApplication::processEvents();
        EXPECT_EQ(view->size(), fitted);

        // Zoomed in, a question: its line and its places in sight, here and
        // presented, and the view on the screen after.
        for (int i = 0; i < 3; ++i) QTest::keyClick(replayView->Picture(), Qt::Key_Plus, Qt::ControlModifier);
        for (int k = 0; k < 40 && !replayView->Asked(); ++k) replayView->Forward();
        ASSERT_NE(replayView->Asked(), nullptr);
        QApplication::processEvents();
        ExpectQuestionInSight(view, replayView);
        EXPECT_TRUE(available.contains(view->frameGeometry()));
        QApplication::setActiveWindow(view);
        QTest::keyClick(replayView->Picture(), Qt::Key_F11);
        QApplication::processEvents();
        ASSERT_TRUE(view->Presenting());
        EXPECT_TRUE(screen->geometry().contains(view->frameGeometry()));
        ExpectQuestionInSight(view, replayView);
        QTest::keyClick(replayView->Picture(), Qt::Key_F11);
        QApplication::processEvents();
        ASSERT_FALSE(view->Presenting());
        EXPECT_TRUE(available.contains(view->frameGeometry())) << "after presenting";
    }
}

}  // namespace
