// The pinned look, the window's place and size, and controls in the boxes the
// form gave them, read off a real window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QPalette>
#include <QWidget>

#include "platform/application_title.h"
#include "platform/geometry.h"
#include "platform/look.h"
#include "tests/platform/sample_form.h"
#include "tests/support/window_driver.h"

namespace {

using testing_support::OpenWindow;
using testing_support::SampleForm;

// The pinned family where it is installed (the Liberation fonts on Linux),
// else its metric twin (Windows' own fonts).
QString Expected(const char* family, const char* twin) {
    return QFontDatabase::hasFamily(QString::fromLatin1(family)) ? QString::fromLatin1(family)
                                                                 : QString::fromLatin1(twin);
}

TEST(Look, FontsResolveToThePinnedFamilies) {
    const QString window = Expected(platform::kWindowFontFamily, platform::kWindowFontTwin);
    const QString value = Expected(platform::kValueFontFamily, platform::kValueFontTwin);
    EXPECT_EQ(QFontInfo(platform::WindowFont()).family(), window);
    EXPECT_EQ(QFontInfo(platform::ValueFont(27)).family(), value);
    EXPECT_EQ(QFontInfo(platform::CodeFont(16)).family(),
              Expected(platform::kCodeFontFamily, platform::kCodeFontTwin));

    OpenWindow<SampleForm> form;
    const QFontInfo large(form->Large->Widget()->font());
    EXPECT_EQ(large.family(), value);
    EXPECT_EQ(large.pixelSize(), 27);
    const QFontInfo small(form->Small->Widget()->font());
    EXPECT_EQ(small.family(), value);
    EXPECT_EQ(small.pixelSize(), 19);
    const QFontInfo button(form->Button->Widget()->font());
    EXPECT_EQ(button.family(), window);
    EXPECT_EQ(button.pixelSize(), 11);
}

TEST(Look, WindowHasTheClassicButtonFaceAndLabelsAreOpaqueWhite) {
    OpenWindow<SampleForm> form;
    const QImage window = form->Widget()->grab().toImage();
    EXPECT_EQ(window.pixelColor(5, 5), QColor(0xF0, 0xF0, 0xF0));
    const QImage label = form->Small->Widget()->grab().toImage();
    EXPECT_EQ(label.pixelColor(1, 1), QColor(Qt::white));
    EXPECT_EQ(label.pixelColor(label.width() - 2, label.height() - 2), QColor(Qt::white));
}

TEST(Geometry, ClientAreaMakesTheOuterFrameTheDesignedSize) {
    struct Case {
        platform::TFrameMargins Margins;
        platform::TSize Client;
    };
    for (const Case& c : {Case{{0, 0, 0, 0}, {544, 375}}, Case{{4, 23, 4, 4}, {536, 348}},
                          Case{{1, 30, 2, 3}, {541, 342}}}) {
        EXPECT_EQ(platform::ClientSizeForOuterFrame({544, 375}, c.Margins), c.Client);
    }
}

TEST(Geometry, WindowSitsAtItsPlaceWithItsControlsInTheirBoxes) {
    OpenWindow<SampleForm> form;
    EXPECT_EQ(form->Widget()->frameGeometry(), QRect(200, 108, 544, 375));
    testing_support::ExpectPlaced({
        {"Large", form->Large, {160, 96, 41, 31}},   {"Small", form->Small, {128, 104, 25, 21}},
        {"Glyph", form->Glyph, {184, 136, 49, 25}},  {"Button", form->Button, {144, 48, 75, 25}},
        {"Memo", form->Memo, {256, 48, 65, 145}},    {"Last", form->Last, {144, 208, 75, 25}},
        {"Bar", form->Bar, {392, 55, 16, 210}},
    });
}

TEST(ApplicationTitle, IsTheFileNameCutAtTheFirstDotWithTheRestLowerCased) {
    struct Case {
        const char* Path;
        const char* Title;
    };
    for (const auto& [path, title] : {Case{"/usr/bin/duolist", "duolist"}, Case{"duolist", "duolist"},
                                      Case{"C:\\Apps\\LIFOVIEW.EXE", "Lifoview"}, Case{"./Fronta.bin.old", "Fronta"},
                                      Case{"/opt/x.y/bstLine", "bstline"}}) {
        EXPECT_EQ(platform::ApplicationTitleFromPath(path), title) << path;
    }
}

}  // namespace
