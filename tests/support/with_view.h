// A window with its heap view open, as the program body and F2 make it, for
// the heap view's window tests.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include <utility>

#include "heapview/window/view_window.h"
#include "tests/support/heap_view_reader.h"
#include "tests/support/window_driver.h"
#include "viewer/heap_view.h"

namespace testing_support {

template <class Form>
struct WithView {
    template <class... Args>
    explicit WithView(Args&&... args) : form(std::forward<Args>(args)...) {
        PressF2(*form);
        view = heap.View();
    }
    OpenWindow<Form> form;
    heapview::HeapViewAttachment& heap = viewer::AttachHeapView(*form);
    heapview::HeapViewWindow* view = nullptr;
};

// As a user gives the view the keyboard: clicking its title bar activates it.
inline QWidget* Activate(QWidget* view) {
    QApplication::setActiveWindow(view);
    QApplication::processEvents();
    return QApplication::focusWidget();
}

// As a keyboard does: to the widget with the keyboard.
inline void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, key, modifiers);
}

}  // namespace testing_support
