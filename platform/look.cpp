#include "platform/look.h"

#include <QApplication>
#include <QPalette>
#include <QStyleFactory>

namespace platform {
namespace {

// A font of the family, or of its metric twin where the family is missing.
QFont Face(const char* family, const char* twin, int pixelHeight) {
    QFont font;
    font.setFamilies({QString::fromLatin1(family), QString::fromLatin1(twin)});
    font.setPixelSize(pixelHeight);
    return font;
}

QPalette ClassicPalette() {
    QPalette palette;
    const QColor black(Qt::black), white(Qt::white);
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Window, kButtonFace);
        palette.setColor(group, QPalette::Button, kButtonFace);
        palette.setColor(group, QPalette::WindowText, black);
        palette.setColor(group, QPalette::ButtonText, black);
        palette.setColor(group, QPalette::Base, white);
        palette.setColor(group, QPalette::AlternateBase, kButtonFace);
        palette.setColor(group, QPalette::Text, black);
        palette.setColor(group, QPalette::BrightText, white);
        palette.setColor(group, QPalette::Light, white);
        palette.setColor(group, QPalette::Midlight, QColor(0xE3, 0xE3, 0xE3));
        palette.setColor(group, QPalette::Mid, QColor(0xA0, 0xA0, 0xA0));
        palette.setColor(group, QPalette::Dark, QColor(0xA0, 0xA0, 0xA0));
        palette.setColor(group, QPalette::Shadow, QColor(0x69, 0x69, 0x69));
        palette.setColor(group, QPalette::Highlight, QColor(0x00, 0x78, 0xD7));
        palette.setColor(group, QPalette::HighlightedText, white);
        palette.setColor(group, QPalette::ToolTipBase, QColor(0xFF, 0xFF, 0xE1));
        palette.setColor(group, QPalette::ToolTipText, black);
    }
    const QColor grey(0x6D, 0x6D, 0x6D);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, grey);
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, grey);
    palette.setColor(QPalette::Disabled, QPalette::Text, grey);
    return palette;
}

}  // namespace

void ApplyClassicLook() {
    QApplication::setStyle(QStyleFactory::create("Windows"));
    QApplication::setPalette(ClassicPalette());
    QApplication::setFont(WindowFont());
}

QFont WindowFont() { return Face(kWindowFontFamily, kWindowFontTwin, kWindowFontPixels); }

QFont WindowFont(int pixelHeight, bool bold) {
    QFont font = WindowFont();
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

QFont ValueFont(int pixelHeight) { return Face(kValueFontFamily, kValueFontTwin, pixelHeight); }

QFont CodeFont(int pixelHeight) {
    QFont font = Face(kCodeFontFamily, kCodeFontTwin, pixelHeight);
    font.setStyleHint(QFont::Monospace);
    return font;
}

}  // namespace platform
