// The real modal message box, answered as soon as it is up by code that
// presses a key and notes whether that key took the box down. No clock decides
// anything: a deadline only rescues a box that never came up, and fails the
// test when it has to.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <cstdlib>

#include "platform/message_box.h"
#include "tests/platform/sample_form.h"
#include "tests/support/window_driver.h"

namespace {

struct SeenBox {
    bool Seen = false;
    bool ClosedByKey = false;  // hidden right after the key, by the key alone
    bool Rescued = false;      // the safety net had to take it down
    bool GoneAfterwards = false;  // once the presenter returned, no box is left
    QString Title;
    QRect Geometry;
    QRect TextGeometry;
    int TextLineHeight = 0;
    int IconLabels = 0;
    QStringList Buttons;
    bool OkIsDefault = false;
};

bool AnyMessageBoxLeft() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == "MessageBox") return true;
    return false;
}

// Shows text in the real box; when the box is up, records what it looks like
// and sends `key`.
SeenBox ShowAndAnswer(const QString& text, Qt::Key key) {
    SeenBox seen;
    // Looks for the box on each turn of its event loop until it is there.
    QTimer look;
    look.setInterval(10);
    QObject::connect(&look, &QTimer::timeout, [&] {
        QPointer<QDialog> box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!box || seen.Seen) return;
        seen.Seen = true;
        look.stop();
        seen.Title = box->windowTitle();
        seen.Geometry = box->frameGeometry();
        auto* label = box->findChild<QLabel*>("MessageText");
        seen.TextGeometry = label->geometry();
        seen.TextLineHeight = label->fontMetrics().lineSpacing();
        for (auto* l : box->findChildren<QLabel*>())
            if (!l->pixmap().isNull()) ++seen.IconLabels;
        for (auto* b : box->findChildren<QPushButton*>()) {
            seen.Buttons << b->text();
            seen.OkIsDefault = b->isDefault();
        }
        QTest::keyClick(box, key);
        seen.ClosedByKey = !box || !box->isVisible();
        if (!seen.ClosedByKey) {
            seen.Rescued = true;  // the key did not close it: fail, but do not hang
            box->reject();
        }
    });
    look.start();
    // Safety net only: a box that never came up would wait for ever.
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QDialog*>(widget); box && box->isVisible()) {
                seen.Rescued = true;
                box->reject();
            }
    });
    deadline.start(10000);
    platform::PresentMessageBox(text.toStdString());
    seen.GoneAfterwards = QApplication::activeModalWidget() == nullptr && !AnyMessageBoxLeft();
    return seen;
}

class RealMessageBox : public testing::Test {
protected:
    testing_support::OpenWindow<testing_support::SampleForm> form;
    QRect screen = QGuiApplication::primaryScreen()->geometry();
};

TEST_F(RealMessageBox, ClosesWithEnterAndWithEsc) {
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        SCOPED_TRACE(key == Qt::Key_Return ? "Enter" : "Esc");
        const SeenBox seen = ShowAndAnswer("Zásobník je prázdný", key);
        EXPECT_TRUE(seen.Seen);
        EXPECT_TRUE(seen.ClosedByKey);
        EXPECT_FALSE(seen.Rescued);
        EXPECT_TRUE(seen.GoneAfterwards);
    }
}

TEST_F(RealMessageBox, HasNoIconOneDefaultOkButtonAndTheApplicationTitle) {
    const SeenBox seen = ShowAndAnswer("Fronta je prázdná", Qt::Key_Return);
    ASSERT_TRUE(seen.Seen);
    EXPECT_EQ(seen.IconLabels, 0);
    EXPECT_EQ(seen.Buttons, QStringList{"OK"});
    EXPECT_TRUE(seen.OkIsDefault);
    EXPECT_EQ(seen.Title, "platform_window_test");  // the name of this test's program file
}

TEST_F(RealMessageBox, IsCentredOnTheScreenNotOnTheWindow) {
    const SeenBox seen = ShowAndAnswer("Zásobník je prázdný", Qt::Key_Return);
    ASSERT_TRUE(seen.Seen);
    EXPECT_LE(std::abs(seen.Geometry.center().x() - screen.center().x()), 1);
    EXPECT_LE(std::abs(seen.Geometry.center().y() - screen.center().y()), 1);
}

TEST_F(RealMessageBox, WrapsALongTextAtHalfTheScreenWidth) {
    const SeenBox shortBox = ShowAndAnswer("Fronta je prázdná", Qt::Key_Return);
    EXPECT_LT(shortBox.TextGeometry.width(), screen.width() / 2);
    EXPECT_LT(shortBox.TextGeometry.height(), 2 * shortBox.TextLineHeight);

    const SeenBox longBox = ShowAndAnswer(QString("Zásobník je prázdný. ").repeated(30), Qt::Key_Return);
    EXPECT_EQ(longBox.TextGeometry.width(), screen.width() / 2);
    EXPECT_GE(longBox.TextGeometry.height(), 3 * longBox.TextLineHeight);
}

}  // namespace
