// The view's room on a small screen: the list of operations and the table
// of records fold away and come back (a button or F3, F4), and the main
// window's buttons, repeated in the view where it covers them, press the
// main window's own.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QListWidget>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <string>

#include "heapview/window/program_controls.h"
#include "heapview/window/view_window.h"
#include "lists/duolist_window.h"
#include "lists/sortlist_window.h"
#include "tests/support/scripted_values.h"
#include "tests/support/window_driver.h"
#include "tests/support/with_view.h"

namespace {

using testing_support::Activate;
using testing_support::Click;
using testing_support::Press;
using testing_support::ScriptedValues;
using testing_support::WithView;

QToolButton* RepeatedButton(const heapview::HeapViewWindow* view, const QString& name) {
    const auto* program = view->findChild<heapview::ProgramControls*>("heapProgramControls");
    for (QToolButton* button : program->Buttons())
        if (button->accessibleName() == name) return button;
    return nullptr;
}

TEST(HeapViewPanels, TheListAndTheTableFoldAwayAndComeBackByKeyOrButton) {
    WithView<sortlist::TForm1> w;
    auto* history = w.view->findChild<QWidget*>("heapHistory");
    auto* table = w.view->findChild<QWidget*>("heapTable");
    auto* showHistory = w.view->findChild<QToolButton*>("heapShowHistory");
    auto* showTable = w.view->findChild<QToolButton*>("heapShowRecords");
    showHistory->setChecked(true);
    showTable->setChecked(true);
    ASSERT_TRUE(history->isVisible() && table->isVisible());

    Activate(w.view);
    Press(Qt::Key_F3);
    EXPECT_FALSE(history->isVisible());
    EXPECT_FALSE(showHistory->isChecked());
    Press(Qt::Key_F4);
    EXPECT_FALSE(table->isVisible());
    QTest::mouseClick(showHistory, Qt::LeftButton);
    EXPECT_TRUE(history->isVisible());

    // Presenting hides both; leaving it brings back only what was open.
    Press(Qt::Key_F11);
    EXPECT_FALSE(history->isVisible());
    Press(Qt::Key_Escape);
    EXPECT_TRUE(history->isVisible());
    EXPECT_FALSE(table->isVisible());
    Press(Qt::Key_F4);
    EXPECT_TRUE(table->isVisible());
}

TEST(HeapViewPanels, TheMainWindowsButtonsRepeatedInTheViewPressItsOwn) {
    WithView<duolist::TForm1> w;
    ScriptedValues values{42};
    auto* program = w.view->findChild<heapview::ProgramControls*>("heapProgramControls");

    // Shown where the view lies over the main window's buttons, and only there.
    const QRect main = w.form->Widget()->frameGeometry();
    w.view->move(main.topLeft());
    QApplication::processEvents();
    EXPECT_TRUE(program->isVisible());
    w.view->move(main.right() + 40, main.top());
    QApplication::processEvents();
    EXPECT_FALSE(program->isVisible());
    w.view->move(main.topLeft());
    QApplication::processEvents();

    // In the main window's order of rows, with its captions and pictures.
    std::vector<std::string> names;
    for (const QToolButton* button : program->Buttons()) names.push_back(button->accessibleName().toStdString());
    EXPECT_EQ(names, (std::vector<std::string>{"Přidej prvek", "Předchozí prvek", "Další prvek", "Smazat prvek",
                                               "Zruš seznam"}));
    EXPECT_FALSE(RepeatedButton(w.view, "Další prvek")->icon().isNull());

    // Pressed in the view, the main window's handler runs and is recorded
    // under its own caption.
    QTest::mouseClick(RepeatedButton(w.view, "Přidej prvek"), Qt::LeftButton);
    EXPECT_EQ(w.view->Model().Snapshot().Records.size(), 1u);
    ASSERT_NE(w.view->Model().LastOperation(), nullptr);
    EXPECT_EQ(w.view->Model().LastOperation()->Operation, "Přidej prvek");
    EXPECT_EQ(w.view->findChild<QListWidget*>("heapHistory")->count(), 1);

    // Disabled there, disabled here; a disabled copy presses nothing.
    w.form->Button2->Widget()->setEnabled(false);
    QToolButton* destroy = RepeatedButton(w.view, "Zruš seznam");
    EXPECT_FALSE(destroy->isEnabled());
    destroy->click();
    EXPECT_EQ(w.view->Model().Snapshot().Records.size(), 1u);
    w.form->Button2->Widget()->setEnabled(true);
    EXPECT_TRUE(destroy->isEnabled());
    QTest::mouseClick(destroy, Qt::LeftButton);
    EXPECT_TRUE(w.view->Model().Snapshot().Records.empty());
}

}  // namespace
