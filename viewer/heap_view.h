// Gives a viewer window its heap view, which reads the window's structure
// through the window's DescribeHeap, and, where the window offers them, the
// pages that compare its ways of freeing (ComparisonPages).
#pragma once

#include "heapview/view_window.h"

namespace viewer {

template <class Form>
heapview::HeapViewAttachment& AttachHeapView(Form& form) {
    auto describe = [&form](heapview::HeapSnapshot& out) { form.DescribeHeap(out); };
    if constexpr (requires { form.ComparisonPages(); })
        return heapview::AttachHeapView(form, describe, form.ComparisonPages());
    else
        return heapview::AttachHeapView(form, describe);
}

}  // namespace viewer
