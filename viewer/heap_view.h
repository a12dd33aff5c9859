// Gives a viewer window its heap view, which reads the window's structure
// through the window's DescribeHeap, and, where the window offers them, the
// pages only its program has (HeapPages).
#pragma once

#include "heapview/window/attachment.h"

namespace viewer {

template <class Form>
heapview::HeapViewAttachment& AttachHeapView(Form& form) {
    auto describe = [&form](heapview::HeapSnapshot& out) { form.DescribeHeap(out); };
    if constexpr (requires { form.HeapPages(); })
        return heapview::AttachHeapView(form, describe, form.HeapPages());
    else
        return heapview::AttachHeapView(form, describe);
}

}  // namespace viewer
