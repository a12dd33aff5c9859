// The pinned look, the window geometry and the tab order, read off a real window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QPalette>
#include <QWidget>

#include "lists/duolist_window.h"
#include "platform/application_title.h"
#include "platform/geometry.h"
#include "platform/look.h"
#include "tests/support/window_driver.h"

namespace {

using platform::TBox;

TEST(Look, FontsResolveToThePinnedFamilies) {
    EXPECT_EQ(QFontInfo(platform::WindowFont()).family(), "Liberation Sans");
    EXPECT_EQ(QFontInfo(platform::ValueFont(27)).family(), "Liberation Serif");

    testing_support::OpenWindow<duolist::TForm1> form;
    const QFontInfo large(form->Label1->Widget()->font());
    EXPECT_EQ(large.family(), "Liberation Serif");
    EXPECT_EQ(large.pixelSize(), 27);
    const QFontInfo small(form->Label2->Widget()->font());
    EXPECT_EQ(small.family(), "Liberation Serif");
    EXPECT_EQ(small.pixelSize(), 19);
    const QFontInfo button(form->Button1->Widget()->font());
    EXPECT_EQ(button.family(), "Liberation Sans");
    EXPECT_EQ(button.pixelSize(), 11);
}

TEST(Look, WindowHasTheClassicButtonFaceAndLabelsAreOpaqueWhite) {
    testing_support::OpenWindow<duolist::TForm1> form;
    const QImage window = form->Widget()->grab().toImage();
    EXPECT_EQ(window.pixelColor(5, 5), QColor(0xF0, 0xF0, 0xF0));
    const QImage label = form->Label2->Widget()->grab().toImage();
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
    testing_support::OpenWindow<duolist::TForm1> form;
    const QRect frame = form->Widget()->frameGeometry();
    EXPECT_EQ(frame, QRect(200, 108, 544, 375));
    testing_support::ExpectPlaced({
        {"Label1", form->Label1, {160, 96, 41, 31}},   {"Label2", form->Label2, {128, 104, 25, 21}},
        {"Label3", form->Label3, {208, 104, 25, 21}},  {"BitBtn1", form->BitBtn1, {184, 136, 49, 25}},
        {"Button1", form->Button1, {144, 48, 75, 25}}, {"Memo1", form->Memo1, {256, 48, 65, 145}},
        {"BitBtn3", form->BitBtn3, {128, 136, 49, 25}}, {"BitBtn4", form->BitBtn4, {152, 168, 49, 25}},
        {"Button2", form->Button2, {144, 208, 75, 25}},
    });
}

TEST(Geometry, TabVisitsTheControlsInTheirOrder) {
    testing_support::OpenWindow<duolist::TForm1> form;
    const std::vector<QWidget*> expected = {form->BitBtn1->Widget(), form->Button1->Widget(), form->Memo1->Widget(),
                                            form->BitBtn3->Widget(), form->BitBtn4->Widget(), form->Button2->Widget()};
    std::vector<QWidget*> chain;
    QWidget* w = expected.front();
    do {
        if (w->focusPolicy() & Qt::TabFocus) chain.push_back(w);
        w = w->nextInFocusChain();
    } while (w != expected.front() && chain.size() < 20);
    EXPECT_EQ(chain, expected);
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
