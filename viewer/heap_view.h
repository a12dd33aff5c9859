// Gives a viewer window its heap view, which reads the window's structure
// through the window's DescribeHeap.
#pragma once

#include "heapview/view_window.h"

namespace viewer {

template <class Form>
heapview::HeapViewAttachment& AttachHeapView(Form& form) {
    return heapview::AttachHeapView(form, [&form](heapview::HeapSnapshot& out) { form.DescribeHeap(out); });
}

}  // namespace viewer
