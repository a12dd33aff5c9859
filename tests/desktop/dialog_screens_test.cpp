// The dialogs the programs open, on the screens a teacher meets (screens.json,
// at each scale factor): the heap view's save dialog and the message box lie
// wholly within the available area of their window's screen, their buttons
// in sight, even on a 1366x768 screen scaled by 2 (683x384); and Qt's own
// dialogs speak Czech, the save dialog and the question it asks before it
// replaces a file.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "heapview/window/view_window.h"
#include "lists/duolist_window.h"
#include "platform/geometry.h"
#include "platform/message_box.h"
#include "tests/support/modal_answers.h"
#include "tests/support/window_driver.h"
#include "viewer/heap_view.h"

namespace {

using testing_support::ModalAnswers;

QRect GlobalRect(const QWidget* widget) { return {widget->mapToGlobal(QPoint(0, 0)), widget->size()}; }

std::string Text(const QRect& r) {
    return std::to_string(r.width()) + "x" + std::to_string(r.height()) + " at " + std::to_string(r.x()) + "," +
           std::to_string(r.y());
}

// What a button says, without the underlined key.
QString Caption(const QAbstractButton* button) { return button ? button->text().remove(QLatin1Char('&')) : QString(); }

// A dialog wholly within the screen's available area, with each of its
// buttons shown whole inside it.
void ExpectWhollyOn(const QScreen* screen, const QDialog& dialog, const std::vector<QAbstractButton*>& buttons) {
    const QRect available = screen->availableGeometry();
    EXPECT_EQ(dialog.screen(), screen);
    EXPECT_TRUE(available.contains(dialog.frameGeometry()))
        << Text(dialog.frameGeometry()) << " on " << Text(available);
    for (const QAbstractButton* button : buttons) {
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->isVisible()) << Caption(button).toStdString();
        EXPECT_TRUE(dialog.geometry().contains(GlobalRect(button)))
            << Caption(button).toStdString() << " " << Text(GlobalRect(button)) << " in " << Text(dialog.geometry());
        EXPECT_GE(button->width(), button->minimumSizeHint().width()) << Caption(button).toStdString();
    }
}

// duolist's window, at its usual place on `screen`.
struct WindowOn {
    explicit WindowOn(QScreen* screen) {
        QWidget* main = form->Widget();
        main->setScreen(screen);
        main->move(screen->geometry().topLeft() + QPoint(platform::kFormLeft, platform::kFormTop));
        QApplication::processEvents();
        QApplication::setActiveWindow(main);
    }
    // Opens the heap view (F2), on the window's screen.
    heapview::HeapViewWindow* View() {
        heapview::HeapViewAttachment& attachment = viewer::AttachHeapView(*form);
        attachment.Toggle();
        QApplication::processEvents();
        return attachment.View();
    }
    testing_support::OpenWindow<duolist::TForm1> form;
};

QPushButton* DialogButton(QDialog& dialog, QDialogButtonBox::StandardButton which) {
    const auto* box = dialog.findChild<QDialogButtonBox*>();
    return box ? box->button(which) : nullptr;
}

void PressSave(heapview::HeapViewWindow* view) {
    QTest::mouseClick(view->findChild<QToolButton*>("heapSavePicture"), Qt::LeftButton);
}

TEST(DialogsOnEveryScreen, TheSaveDialogIsWhollyOnTheScreenAndCzech) {
    for (QScreen* screen : QGuiApplication::screens()) {
        SCOPED_TRACE(testing::Message() << "screen " << Text(screen->availableGeometry()));
        WindowOn window(screen);
        heapview::HeapViewWindow* view = window.View();
        ASSERT_TRUE(view && view->isVisible());
        ASSERT_EQ(view->screen(), screen);
        bool seen = false;
        ModalAnswers answers({[&](QDialog& dialog) {
            seen = true;
            EXPECT_TRUE(qobject_cast<QFileDialog*>(&dialog));
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Uložit obrázek"));
            QPushButton* save = DialogButton(dialog, QDialogButtonBox::Save);
            QPushButton* cancel = DialogButton(dialog, QDialogButtonBox::Cancel);
            EXPECT_EQ(Caption(save), QStringLiteral("Uložit"));
            EXPECT_EQ(Caption(cancel), QStringLiteral("Zrušit"));
            const auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
            EXPECT_EQ(name ? name->text() : QString(), QStringLiteral("halda.png"));
            ExpectWhollyOn(screen, dialog, {save, cancel});
            dialog.reject();
        }});
        PressSave(view);
        EXPECT_TRUE(seen);
    }
}

// Saving over a file asks first, in Czech and on the screen: "Ne" goes back to
// the dialog, "Ano" replaces the file with the picture.
TEST(DialogsOnEveryScreen, ReplacingAFileAsksInCzechFirst) {
    QScreen* screen = QGuiApplication::screens().last();
    WindowOn window(screen);
    heapview::HeapViewWindow* view = window.View();
    ASSERT_TRUE(view);
    QTemporaryDir dir;
    const QString path = dir.filePath("halda.png");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("stary obrazek");
    }
    // Puts the existing file's path in the name field and presses "Uložit",
    // from the event loop. (Typed, the path would bring up the field's
    // completer, a popup the offscreen platform cannot raise.)
    const auto saveOver = [&](QDialog& dialog) {
        auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(name, nullptr);
        name->setText(path);
        QPushButton* save = DialogButton(dialog, QDialogButtonBox::Save);
        QTimer::singleShot(0, save, [save] { QTest::mouseClick(save, Qt::LeftButton); });
    };
    const auto answer = [&](QMessageBox::StandardButton which) {
        return [&, which](QDialog& dialog) {
            auto* question = qobject_cast<QMessageBox*>(&dialog);
            ASSERT_NE(question, nullptr);
            EXPECT_EQ(question->text(), QStringLiteral("Soubor halda.png již existuje.\nChcete jej nahradit?"));
            EXPECT_EQ(Caption(question->button(QMessageBox::Yes)), QStringLiteral("Ano"));
            EXPECT_EQ(Caption(question->button(QMessageBox::No)), QStringLiteral("Ne"));
            ExpectWhollyOn(screen, dialog, {question->button(QMessageBox::Yes), question->button(QMessageBox::No)});
            QTest::mouseClick(question->button(which), Qt::LeftButton);
        };
    };
    {
        ModalAnswers answers({saveOver, answer(QMessageBox::No), saveOver, answer(QMessageBox::Yes)});
        PressSave(view);
    }
    EXPECT_FALSE(QImage(path).isNull()) << "the picture, in place of the old file";
}

// The message box, centred on the screen of the window that has it, stays
// within that screen's available area with a long text too.
TEST(DialogsOnEveryScreen, TheMessageBoxIsWhollyOnTheScreen) {
    const QString text = QStringLiteral(
        "Soubor /home/ucitel/Obrázky/přednáška/halda.png nelze zapsat: do složky /home/ucitel/Obrázky/přednáška "
        "nemáte právo zapisovat.");
    for (QScreen* screen : QGuiApplication::screens()) {
        SCOPED_TRACE(testing::Message() << "screen " << Text(screen->availableGeometry()));
        WindowOn window(screen);
        bool seen = false;
        ModalAnswers answers({[&](QDialog& box) {
            seen = true;
            ExpectWhollyOn(screen, box, {box.findChild<QPushButton*>("MessageOk")});
            const QPoint off = box.frameGeometry().center() - screen->geometry().center();
            EXPECT_LE(off.manhattanLength(), 2) << "centred on the screen";
            QTest::keyClick(&box, Qt::Key_Return);
        }});
        platform::PresentMessageBox(text.toStdString());
        EXPECT_TRUE(seen);
    }
}

}  // namespace
