// The program body every viewer shares: initialise, create the one window,
// give it its heap view (F2), and run until the window is closed.
#pragma once

#include <utility>

#include "platform/application.h"
#include "viewer/heap_view.h"

namespace viewer {

// Extra arguments go to the window's constructor (the tree programs pass their
// disposal strategy).
template <class TForm1, class... Args>
int RunViewer(const char* programPath, Args&&... args) {
    platform::TApplication Application(programPath ? programPath : "");
    Application.Initialize();
    TForm1* Form1 = nullptr;
    Application.CreateForm(Form1, std::forward<Args>(args)...);
    AttachHeapView(*Form1);
    return Application.Run();
}

}  // namespace viewer
