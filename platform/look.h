// The classic look every window shares, pinned so that no desktop theme, font
// configuration or screen scaling changes it.
#pragma once

#include <QColor>
#include <QFont>

namespace platform {

// The classic MS Sans Serif and Times New Roman, drawn with the Liberation
// fonts. They are asked for by the names they are installed under: for a
// family the font database does not hold, Qt sorts every installed font by its
// likeness (FcFontSort) twice before it takes a substitute, about 1.5 ms of a
// start for the two. Where they are not installed, as on Windows, the fonts
// they were drawn to match stand in, with the same widths: Arial, Times New
// Roman and Courier New.
inline constexpr char kWindowFontFamily[] = "Liberation Sans";
inline constexpr char kValueFontFamily[] = "Liberation Serif";
inline constexpr char kCodeFontFamily[] = "Liberation Mono";
inline constexpr char kWindowFontTwin[] = "Arial";
inline constexpr char kValueFontTwin[] = "Times New Roman";
inline constexpr char kCodeFontTwin[] = "Courier New";
inline constexpr int kWindowFontPixels = 11;
inline constexpr int kLargeValuePixels = 27;
inline constexpr int kSmallValuePixels = 19;

inline const QColor kButtonFace{0xF0, 0xF0, 0xF0};

// Style, palette and the application font. Call once, right after the
// QApplication exists.
void ApplyClassicLook();

QFont WindowFont();
// The window's font at another size, bold or not.
QFont WindowFont(int pixelHeight, bool bold = false);
QFont ValueFont(int pixelHeight);
// The typewriter font that code is shown in.
QFont CodeFont(int pixelHeight);

}  // namespace platform
