// Scans across a canvas's picture: one drawing call on a fresh window, then
// a row or column read one letter per pixel (B black, W white, F the face)
// and compared with the runs it must show.
#pragma once

#include <functional>
#include <initializer_list>
#include <ostream>
#include <string>
#include <utility>

#include "platform/canvas.h"
#include "platform/form.h"

namespace testing_support {

// A bare window to draw on.
class CanvasForm : public platform::TForm {
public:
    CanvasForm() : TForm("Canvas") {}
};

// "FFFBWW" for {{'F', 3}, {'B', 1}, {'W', 2}}.
inline std::string Runs(std::initializer_list<std::pair<char, int>> runs) {
    std::string s;
    for (const auto& [c, n] : runs) s += std::string(n, c);
    return s;
}

struct Scan {
    const char* Name;
    std::function<void(platform::TCanvas&)> Draw;
    bool AlongRow;  // else along a column
    int At;         // the row's y or the column's x
    int From, To;
    std::string Expected;
};

inline void PrintTo(const Scan& s, std::ostream* os) { *os << s.Name; }

// A black rectangle outline with a pen that wide.
inline void Box(platform::TCanvas& c, int width) {
    c.Pen.Color = platform::clBlack;
    c.Pen.Width = width;
    c.Rectangle(10, 10, 30, 20);  // outline at x 10 and 29, y 10 and 19
}

}  // namespace testing_support
