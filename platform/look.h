// The classic look every window shares, pinned so that no desktop theme, font
// configuration or screen scaling changes it.
#pragma once

#include <QColor>
#include <QFont>

namespace platform {

inline constexpr char kWindowFontFamily[] = "MS Sans Serif";
inline constexpr char kValueFontFamily[] = "Times New Roman";
inline constexpr int kWindowFontPixels = 11;
inline constexpr int kLargeValuePixels = 27;
inline constexpr int kSmallValuePixels = 19;

inline const QColor kButtonFace{0xF0, 0xF0, 0xF0};

// Style, palette, font substitutions and the application font. Call once, right
// after the QApplication exists.
void ApplyClassicLook();

QFont WindowFont();
QFont ValueFont(int pixelHeight);

}  // namespace platform
