// A window with its heap view open, as the program body and F2 make it, for
// the heap view's window tests.
#pragma once

#include <utility>

#include "heapview/view_window.h"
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

}  // namespace testing_support
