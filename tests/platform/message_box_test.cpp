// The real modal message box, answered by a timer that presses a key as soon as
// the box is up; a deadline fails the test instead of hanging it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <functional>

#include "platform/message_box.h"
#include "tests/platform/sample_form.h"
#include "tests/support/window_driver.h"

namespace {

struct SeenBox {
    bool Seen = false;
    QString Title;
    QRect Geometry;
    QRect TextGeometry;
    int TextLineHeight = 0;
    int IconLabels = 0;
    QStringList Buttons;
    bool OkIsDefault = false;
};

// Shows text in the real box; when the box is up, records what it looks like
// and sends `key`. Returns what was seen; `closed` tells whether the key shut it.
SeenBox ShowAndAnswer(const QString& text, Qt::Key key, bool* closed) {
    SeenBox seen;
    QElapsedTimer clock;
    clock.start();
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!box) return;
        if (!seen.Seen) {
            seen.Seen = true;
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
        } else if (clock.elapsed() > 5000) {
            box->reject();  // the key did not close it: fail, but do not hang
        }
    });
    poll.start();
    QElapsedTimer shown;
    shown.start();
    platform::PresentMessageBox(text.toStdString());
    *closed = shown.elapsed() < 5000;
    return seen;
}

class RealMessageBox : public testing::Test {
protected:
    testing_support::OpenWindow<testing_support::SampleForm> form;
    QRect screen = QGuiApplication::primaryScreen()->geometry();
};

TEST_F(RealMessageBox, ClosesWithEnterAndWithEsc) {
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        bool closed = false;
        const SeenBox seen = ShowAndAnswer("Zásobník je prázdný", key, &closed);
        EXPECT_TRUE(seen.Seen);
        EXPECT_TRUE(closed) << "key " << key;
    }
}

TEST_F(RealMessageBox, HasNoIconOneDefaultOkButtonAndTheApplicationTitle) {
    bool closed = false;
    const SeenBox seen = ShowAndAnswer("Fronta je prázdná", Qt::Key_Return, &closed);
    ASSERT_TRUE(seen.Seen);
    EXPECT_EQ(seen.IconLabels, 0);
    EXPECT_EQ(seen.Buttons, QStringList{"OK"});
    EXPECT_TRUE(seen.OkIsDefault);
    EXPECT_EQ(seen.Title, "platform_window_test");  // the name of this test's program file
}

TEST_F(RealMessageBox, IsCentredOnTheScreenNotOnTheWindow) {
    bool closed = false;
    const SeenBox seen = ShowAndAnswer("Zásobník je prázdný", Qt::Key_Return, &closed);
    ASSERT_TRUE(seen.Seen);
    EXPECT_LE(std::abs(seen.Geometry.center().x() - screen.center().x()), 1);
    EXPECT_LE(std::abs(seen.Geometry.center().y() - screen.center().y()), 1);
}

TEST_F(RealMessageBox, WrapsALongTextAtHalfTheScreenWidth) {
    bool closed = false;
    const SeenBox shortBox = ShowAndAnswer("Fronta je prázdná", Qt::Key_Return, &closed);
    EXPECT_LT(shortBox.TextGeometry.width(), screen.width() / 2);
    EXPECT_LT(shortBox.TextGeometry.height(), 2 * shortBox.TextLineHeight);

    const SeenBox longBox = ShowAndAnswer(QString("Zásobník je prázdný. ").repeated(30), Qt::Key_Return, &closed);
    EXPECT_EQ(longBox.TextGeometry.width(), screen.width() / 2);
    EXPECT_GE(longBox.TextGeometry.height(), 3 * longBox.TextLineHeight);
}

}  // namespace
