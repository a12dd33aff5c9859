// Reads a grab of a real window on a scaled screen in device pixels, and
// checks areas against the classic pixels they stand for.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QWidget>
#include <gtest/gtest.h>

#include <string>

namespace testing_support {

// The widget as it appears on its screen, one pixel per device pixel.
inline QImage DevicePicture(QWidget* widget) {
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// One character per pixel: 'B' black, 'W' white, 'F' the button face of the
// window background, '?' anything else.
inline char Classify(QRgb rgb) {
    switch (rgb & 0xFFFFFF) {
        case 0x000000: return 'B';
        case 0xFFFFFF: return 'W';
        case 0xF0F0F0: return 'F';
        default: return '?';
    }
}

inline std::string DeviceRow(const QImage& picture, int y, int x0, int x1) {
    std::string row;
    for (int x = x0; x <= x1; ++x) row += Classify(picture.pixel(x, y));
    return row;
}

inline std::string DeviceColumn(const QImage& picture, int x, int y0, int y1) {
    std::string column;
    for (int y = y0; y <= y1; ++y) column += Classify(picture.pixel(x, y));
    return column;
}

// Each character `ratio` times: a scan of classic pixels as the device shows it.
inline std::string Enlarged(const std::string& classic, int ratio) {
    std::string device;
    for (char c : classic) device += std::string(ratio, c);
    return device;
}

// Text without smoothing at the device's resolution: every pixel of the area
// is ink (black) or cell (white), both are there, and somewhere a square of
// ratio x ratio device pixels standing for one classic pixel is not of one
// colour, which an enlarged classic picture never shows.
inline testing::AssertionResult IsSharpBlackOnWhite(const QImage& picture, const QRect& area, int ratio) {
    int ink = 0, cell = 0, other = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const char c = Classify(picture.pixel(x, y));
            ink += c == 'B';
            cell += c == 'W';
            other += c != 'B' && c != 'W';
        }
    if (other > 0) return testing::AssertionFailure() << other << " pixels are neither black nor white";
    if (ink == 0 || cell == 0) return testing::AssertionFailure() << "no ink or no cell";
    for (int y = area.top(); y + ratio - 1 <= area.bottom(); y += ratio)
        for (int x = area.left(); x + ratio - 1 <= area.right(); x += ratio)
            for (int dy = 0; dy < ratio; ++dy)
                for (int dx = 0; dx < ratio; ++dx)
                    if (picture.pixel(x + dx, y + dy) != picture.pixel(x, y))
                        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "every " << ratio << "x" << ratio
                                       << " square is of one colour: an enlarged classic picture";
}

}  // namespace testing_support
