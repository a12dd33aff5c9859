// The program body every viewer shares: read the command line, initialise,
// create the one window, give it its heap view (F2), and run until the window
// is closed.
#pragma once

#include <cstdio>
#include <string>
#include <utility>

#include "platform/application.h"
#include "viewer/command_line.h"
#include "viewer/heap_view.h"

namespace viewer {

// Extra arguments go to the window's constructor (the tree programs pass their
// strategy of freeing the tree).
template <class TForm1, class... Args>
int RunViewer(int argc, char* argv[], Args&&... args) {
    // Written with stdio: the standard streams would set up their locales at
    // start-up, a few hundred kilobytes of memory for a program that uses them
    // only for --help.
    std::string out, err;
    const auto stop = ReadCommandLine(argc, argv, out, err);
    std::fputs(out.c_str(), stdout);
    std::fputs(err.c_str(), stderr);
    if (stop) return *stop;
    platform::TApplication Application(argc > 0 && argv[0] ? argv[0] : "");
    Application.Initialize();
    TForm1* Form1 = nullptr;
    Application.CreateForm(Form1, std::forward<Args>(args)...);
    AttachHeapView(*Form1);
    return Application.Run();
}

}  // namespace viewer
