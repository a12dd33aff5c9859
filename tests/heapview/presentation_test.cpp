// Presenting a page full screen in large type (F11), and returning.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <vector>

#include "heapview/window/code_listing.h"
#include "heapview/window/picture_widget.h"
#include "heapview/window/replay_view.h"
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

// Presenting leaves the picture, the narration and the code, full screen and
// large; F11 again or Esc returns to the view as it was.
TEST(HeapViewPresentation, ShowsOnlyThePictureTheNarrationAndTheCodeFullScreen) {
    WithView<sortlist::TForm1> w;
    ScriptedValues values{10, 81, 27};
    ClickTimes(w.form->Button1, 3);
    ReplayView* replayView = w.view->OperationView();
    replayView->First();
    replayView->Forward();
    const QRect normal = w.view->geometry();
    const int codePixels = replayView->Code()->font().pixelSize();
    auto* present = replayView->findChild<QToolButton*>("replayPresent");
    EXPECT_EQ(present->accessibleName(), "Prezentace na celou obrazovku");

    struct Way {
        const char* Name;
        std::function<void()> In;
        std::function<void()> Out;
    };
    const Way ways[] = {
        {"F11, then F11", [] { Press(Qt::Key_F11); }, [] { Press(Qt::Key_F11); }},
        {"F11, then Esc", [] { Press(Qt::Key_F11); }, [] { Press(Qt::Key_Escape); }},
        {"the button, then Esc", [present] { QTest::mouseClick(present, Qt::LeftButton); },
         [] { Press(Qt::Key_Escape); }},
    };
    const std::vector<const char*> chrome{"heapCounts",      "heapPointers",    "plannedValues",  "heapHistory",
                                          "heapLowerTabs",   "heapPictureBar",  "heapPictureTitle", "heapShowHistory",
                                          "heapShowRecords", "heapShowValues",  "heapResultsMenu"};
    // The panels a small screen folds, open, to see them go and come back.
    w.view->findChild<QToolButton*>("heapShowHistory")->setChecked(true);
    w.view->findChild<QToolButton*>("heapShowRecords")->setChecked(true);
    w.view->findChild<QToolButton*>("heapShowValues")->setChecked(true);
    const std::vector<QWidget*> shown{replayView->Picture(), replayView->findChild<QLabel*>("heapPictureNarration"),
                                      replayView->Code()};
    for (const Way& way : ways) {
        SCOPED_TRACE(way.Name);
        Activate(w.view);
        way.In();
        QApplication::processEvents();
        EXPECT_TRUE(w.view->Presenting());
        EXPECT_TRUE(w.view->windowState() & Qt::WindowFullScreen);
        EXPECT_EQ(w.view->geometry(), w.view->screen()->geometry());
        for (const char* name : chrome) EXPECT_FALSE(w.view->findChild<QWidget*>(name)->isVisible()) << name;
        for (QWidget* part : shown) EXPECT_TRUE(part->isVisible()) << part->objectName().toStdString();
        EXPECT_FALSE(w.view->findChild<QWidget*>("heapProgramControls")->isVisible());
        EXPECT_GT(replayView->Code()->font().pixelSize(), codePixels);
        // The step counter stays in sight, in the large type, and follows the keys.
        const auto* counter = replayView->findChild<QLabel*>("heapPicturePresentedStep");
        EXPECT_TRUE(counter->isVisible());
        const QString steps = QString::number(replayView->Shown()->Size());
        EXPECT_EQ(counter->text(), QStringLiteral("Krok 2 z ") + steps);
        EXPECT_GE(counter->font().pixelSize(), replayView->findChild<QLabel*>("heapPictureNarration")->font().pixelSize());
        Press(Qt::Key_Right);  // the replay's keys still work
        EXPECT_EQ(replayView->Step(), 2u);
        EXPECT_EQ(counter->text(), QStringLiteral("Krok 3 z ") + steps);
        Press(Qt::Key_Left);

        way.Out();
        QApplication::processEvents();
        EXPECT_FALSE(w.view->Presenting());
        EXPECT_FALSE(w.view->windowState() & Qt::WindowFullScreen);
        EXPECT_EQ(w.view->geometry(), normal);
        for (const char* name : chrome) EXPECT_TRUE(w.view->findChild<QWidget*>(name)->isVisible()) << name;
        EXPECT_FALSE(replayView->findChild<QLabel*>("heapPicturePresentedStep")->isVisible());
        EXPECT_EQ(replayView->Code()->font().pixelSize(), codePixels);
    }
}

}  // namespace
