// What every viewer program shares: the program body, the value source, the
// value texts and markers, and the navigation pictures.
#pragma once

#include <string>
#include <utility>

#include "frame/glyph_button.h"
#include "frame/glyphs.h"
#include "frame/record_heap.h"
#include "frame/value_source.h"
#include "frame/value_text.h"
#include "platform/application.h"

namespace frame {

// The program body: initialise, create the one window, run until it is closed.
// Extra arguments go to the window's constructor (the tree programs pass their
// disposal strategy).
template <class TForm1, class... Args>
int RunViewer(const char* programPath, Args&&... args) {
    platform::TApplication Application(programPath ? programPath : "");
    Application.Initialize();
    TForm1* Form1 = nullptr;
    Application.CreateForm(Form1, std::forward<Args>(args)...);
    return Application.Run();
}

}  // namespace frame
