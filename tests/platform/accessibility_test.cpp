// What assistive technology reads off a form's controls, and the keyboard: Tab
// walks the controls in the order the form gave them, Enter and Space press
// the focused button.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QTest>

#include <ostream>

#include "tests/platform/sample_form.h"
#include "tests/support/window_driver.h"

namespace {

using testing_support::KeyboardWidget;
using testing_support::OpenWindow;
using testing_support::SampleForm;

struct Spoken {
    QAccessible::Role Role;
    QString Name;
    QString Description;
    bool operator==(const Spoken&) const = default;
};

void PrintTo(const Spoken& s, std::ostream* os) {
    *os << "role " << s.Role << " \"" << s.Name.toStdString() << "\" / \"" << s.Description.toStdString() << '"';
}

// What a screen reader says when the control takes the keyboard.
Spoken Read(const platform::TControl* control) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(KeyboardWidget(control));
    return {accessible->role(), accessible->text(QAccessible::Name), accessible->text(QAccessible::Description)};
}

TEST(Accessibility, ControlsSayWhatTheyShowAndWhatTheyMean) {
    OpenWindow<SampleForm> form;
    form->Large->SetCaption("17");

    // A label speaks its caption as it is now, a button its caption; a glyph
    // button has none: its hint is both its name and, as tooltip, its description.
    EXPECT_EQ(Read(form->Large), (Spoken{QAccessible::StaticText, "17", "Velká hodnota"}));
    EXPECT_EQ(Read(form->Small), (Spoken{QAccessible::StaticText, "nil", "Malá hodnota"}));
    EXPECT_EQ(Read(form->Button), (Spoken{QAccessible::Button, "Přidej", ""}));
    EXPECT_EQ(Read(form->Glyph), (Spoken{QAccessible::Button, "Další", "Další"}));
    EXPECT_EQ(form->Glyph->Widget()->toolTip(), "Další");
    EXPECT_EQ(Read(form->Memo).Role, QAccessible::EditableText);
    EXPECT_EQ(Read(form->Memo).Description, "Hodnoty");
    EXPECT_EQ(Read(form->Bar).Role, QAccessible::ScrollBar);
    EXPECT_EQ(Read(form->Bar).Description, "Posun");
}

TEST(Keyboard, TabVisitsTheControlsInTheFormsOrderNotTheOrderTheyWereMade) {
    OpenWindow<SampleForm> form;
    std::vector<QWidget*> expected;
    for (const platform::TControl* control : form->TabChain()) expected.push_back(KeyboardWidget(control));
    std::vector<QWidget*> chain;
    QWidget* w = expected.front();
    do {
        if (w->focusPolicy() & Qt::TabFocus) chain.push_back(w);
        w = w->nextInFocusChain();
    } while (w != expected.front() && chain.size() < 20);
    EXPECT_EQ(chain, expected);
}

TEST(Keyboard, TabReachesEachButtonAndEnterOrSpacePressesIt) {
    OpenWindow<SampleForm> form;
    QApplication::setActiveWindow(form->Widget());
    form->Glyph->Widget()->setFocus(Qt::TabFocusReason);  // first in the Tab chain
    auto press = [](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    };

    press(Qt::Key_Return);
    EXPECT_EQ(form->GlyphPresses, 1);
    press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), form->Button->Widget());
    press(Qt::Key_Return);
    press(Qt::Key_Space);
    press(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(form->ButtonPresses, 3);

    press(Qt::Key_Tab);  // into the memo, and on out of it
    ASSERT_EQ(QApplication::focusWidget(), form->Memo->TextBox());
    press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), form->Last->Widget());
    press(Qt::Key_Space);
    EXPECT_EQ(form->LastPresses, 1);
    EXPECT_EQ(form->GlyphPresses, 1);
    EXPECT_EQ(form->ButtonPresses, 3);
}

}  // namespace
