// What assistive technology reads off a window, and the keyboard: Tab walks the
// controls in order, Enter and Space press the focused button.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QTest>

#include "lists/duolist_window.h"
#include "tests/support/scripted_values.h"
#include "tests/support/window_driver.h"

namespace {

struct Spoken {
    QAccessible::Role Role;
    QString Name;
    QString Description;
    bool operator==(const Spoken&) const = default;
};

void PrintTo(const Spoken& s, std::ostream* os) {
    *os << "role " << s.Role << " \"" << s.Name.toStdString() << "\" / \"" << s.Description.toStdString() << '"';
}

Spoken Read(const platform::TControl* control) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control->Widget());
    return {accessible->role(), accessible->text(QAccessible::Name), accessible->text(QAccessible::Description)};
}

TEST(Accessibility, ControlsSayWhatTheyShowAndWhatTheyMean) {
    testing_support::OpenWindow<duolist::TForm1> form;
    testing_support::ScriptedValues values{42};
    testing_support::Click(form->Button1);

    // A glyph button has no caption: its hint is both its name and, as tooltip, its description.
    EXPECT_EQ(Read(form->Label1), (Spoken{QAccessible::StaticText, "42", "Hodnota pod kurzorem"}));
    EXPECT_EQ(Read(form->Label2), (Spoken{QAccessible::StaticText, "nil", "Předchozí prvek"}));
    EXPECT_EQ(Read(form->Label3), (Spoken{QAccessible::StaticText, "nil", "Následující prvek"}));
    EXPECT_EQ(Read(form->Button1), (Spoken{QAccessible::Button, "Přidej prvek", ""}));
    EXPECT_EQ(Read(form->Button2), (Spoken{QAccessible::Button, "Zruš seznam", ""}));
    EXPECT_EQ(Read(form->BitBtn1), (Spoken{QAccessible::Button, "Další prvek", "Další prvek"}));
    EXPECT_EQ(Read(form->BitBtn3), (Spoken{QAccessible::Button, "Předchozí prvek", "Předchozí prvek"}));
    EXPECT_EQ(Read(form->BitBtn4), (Spoken{QAccessible::Button, "Smazat prvek", "Smazat prvek"}));
    EXPECT_EQ(Read(form->Memo1).Role, QAccessible::EditableText);
    EXPECT_EQ(Read(form->Memo1).Description, "Seznam hodnot");
    EXPECT_EQ(form->BitBtn4->Widget()->toolTip(), "Smazat prvek");
}

TEST(Keyboard, TabReachesEachButtonAndEnterOrSpacePressesIt) {
    testing_support::OpenWindow<duolist::TForm1> form;
    QApplication::setActiveWindow(form->Widget());
    form->BitBtn1->Widget()->setFocus(Qt::TabFocusReason);  // first in the Tab chain
    testing_support::ScriptedValues values{10, 20};

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), form->Button1->Widget());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(form->Label1->Caption(), "10");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(form->Label1->Caption(), "20");

    for (const platform::TControl* next : {static_cast<const platform::TControl*>(form->Memo1), 
                                           static_cast<const platform::TControl*>(form->BitBtn3)}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), next->Widget());
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);  // step back: already first
    EXPECT_EQ(form->Label1->Caption(), "20");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), form->BitBtn4->Widget());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // delete 20
    EXPECT_EQ(form->Label1->Caption(), "10");
    EXPECT_EQ(form->Memo1->Lines.All(), std::vector<std::string>{"10"});
}

}  // namespace
