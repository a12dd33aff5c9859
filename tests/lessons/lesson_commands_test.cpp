// The heap view's lesson commands as a teacher and a class meet them: beside
// the picture's commands, folding into a menu of their own, with their keys;
// the real dialogs, in Czech, that save a lesson, also into a folder with
// Czech letters; what refuses to save; the strip with the title and the note;
// and noting presses, which changes nothing a handler does.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <memory>
#include <string>
#include <vector>

#include "frame/value_source.h"
#include "lessons/lesson_reader.h"
#include "lessons/lesson_strip.h"
#include "tests/lessons/program_windows.h"
#include "tests/lessons/sample_lessons.h"
#include "tests/support/modal_answers.h"
#include "tests/support/scripted_values.h"
#include "tests/support/window_driver.h"
#include "tests/windows/window_kinds.h"

namespace {

using lesson_windows::Maker;
using lesson_windows::ProgramWindow;
using testing_support::ModalAnswers;

// Reads a saved file back through the program's own reader, first the bytes, then the lesson. It
// returns a value, so it can only use EXPECT; after a failure the caller gets an empty Lesson, and
// its comparisons fail in turn instead of an empty optional being dereferenced.
lessons::Lesson Saved(const QString& path) {
    const lessons::FileReading file = lessons::ReadLessonBytes(path);
    EXPECT_TRUE(file.Text) << file.Error.toStdString();
    // With no bytes read, the empty text is refused as well, so one unreadable file reports two
    // failures.
    const lessons::LessonReading reading = lessons::ReadLesson(file.Text.value_or(QByteArray()));
    EXPECT_TRUE(reading.Ok()) << reading.Error.toStdString();
    return reading.Read.value_or(lessons::Lesson{});
}

// A fresh bstpile window and a folder of its own for each test, so the log of presses starts empty
// and files of one test cannot meet those of another.
class LessonCommands : public testing::Test {
protected:
    // The planned values belong to no window and outlive the test, so they are cleared on both
    // sides: a plan left over would decide what the next adds take.
    void SetUp() override { frame::PlanValues({}); }
    void TearDown() override { frame::PlanValues({}); }
    // Looks through the view's whole tree of children by object name, and gives nullptr if there
    // is none. The tests press F2 before they use it.
    QToolButton* Button(const char* name) const { return window_->View()->findChild<QToolButton*>(name); }

    // Maker gives a function that makes the window, hence the second pair of parentheses.
    std::unique_ptr<ProgramWindow> window_ = Maker<window_kinds::Bstpile>("bstpile")();
    // Deleted with all it holds when the test ends. Declared after the window, it goes first.
    QTemporaryDir folder_;
};

TEST_F(LessonCommands, StandBesideThePicturesAndFoldIntoAMenuOfTheirOwn) {
    testing_support::PressF2(window_->Form());
    QToolButton* save = Button("heapSaveLesson");
    QToolButton* open = Button("heapOpenLesson");
    ASSERT_TRUE(save && open);
    // Wide enough for both groups to stand unfolded. The layout settles through events, so they
    // are processed before anything is asked about visibility or position.
    window_->View()->resize(1200, 700);
    QApplication::processEvents();
    EXPECT_EQ(save->text(), QStringLiteral("Uložit lekci…"));
    EXPECT_EQ(open->text(), QStringLiteral("Otevřít lekci…"));
    EXPECT_EQ(save->accessibleName(), QStringLiteral("Uložit lekci"));
    EXPECT_TRUE(save->isVisible() && open->isVisible());
    // Both positions are mapped to the view, since a widget's own position counts from its parent
    // and the two buttons need not share one.
    EXPECT_GT(save->mapTo(window_->View(), QPoint()).x(), Button("heapSaveSteps")->mapTo(window_->View(), QPoint()).x())
        << "after the picture's commands";

    // Narrow, both groups fold, each into its own menu.
    window_->View()->resize(560, 700);
    QApplication::processEvents();
    EXPECT_FALSE(save->isVisible());
    QToolButton* menu = Button("heapLessonMenu");
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isVisible() && Button("heapPictureMenu")->isVisible());
    EXPECT_EQ(menu->text(), QStringLiteral("Lekce"));
    // The menu must hold the desk's very actions, compared by pointer, in this order; copies would
    // not follow a change to the originals.
    EXPECT_EQ(menu->menu()->actions(), (QList<QAction*>{window_->Desk().SaveAction(), window_->Desk().OpenAction()}));
    // Folding has to be undone when there is room again.
    window_->View()->resize(1200, 700);
    QApplication::processEvents();
    EXPECT_TRUE(save->isVisible());
    EXPECT_FALSE(menu->isVisible());
}

// Ctrl+Shift+S and Ctrl+O reach the commands wherever the view has the keyboard.
TEST_F(LessonCommands, TheirKeysWorkInTheView) {
    testing_support::PressF2(window_->Form());
    int saves = 0, opens = 0;
    // An asker that gives no texts acts as a cancelled dialog, so the key can be counted without a
    // modal dialog waiting for an answer.
    window_->Desk().SetTextsAsker([&](const lessons::LessonTexts&) {
        ++saves;
        return std::nullopt;
    });
    // An empty path is the cancelled choice here.
    window_->Desk().SetOpenChooser([&](const QString&) {
        ++opens;
        return QString();
    });
    // Without an active window there is no focus widget, and the keys below would have no
    // receiver.
    QApplication::setActiveWindow(window_->View());
    QApplication::processEvents();
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    // The keys go to whatever widget has the focus, not to the view itself, so they have to reach
    // the commands from inside it.
    QTest::keyClick(focus, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(focus, Qt::Key_O, Qt::ControlModifier);
    // Exactly one: a key caught in two places would count twice, and an ambiguous shortcut not at
    // all.
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(opens, 1);
}

// Finds a button by its standard role, so the Czech labels can be checked apart from it. Gives
// nullptr both when the dialog has no button box and when the box lacks that button.
QPushButton* DialogButton(QDialog& dialog, QDialogButtonBox::StandardButton which) {
    const auto* box = dialog.findChild<QDialogButtonBox*>();
    return box ? box->button(which) : nullptr;
}

// The teacher's way: the title and the note asked first, in Czech, the
// title required; then Qt's file dialog, which adds the suffix; into a
// folder whose name has Czech letters and spaces.
TEST_F(LessonCommands, SaveThroughTheRealDialogsInCzech) {
    // The plan settles what the two adds take, 50 and then 30, which the saved presses must show
    // below.
    lesson_windows::Run(*window_, {"F2", "plan 50 30", "Přidej prvek", "Přidej prvek", "Na levého potomka"});
    ASSERT_TRUE(QDir(folder_.path()).mkpath(QStringLiteral("Učitel/Příprava na úterý")));
    // Typed without a suffix on purpose; the file is looked for with ".lekce" added.
    const QString typed = folder_.filePath(QStringLiteral("Učitel/Příprava na úterý/Strom č. 1"));
    // One answer for each dialog, in the order they open. They must be set up before the command
    // is triggered, because a modal dialog holds the caller until it is closed.
    ModalAnswers answers({[&](QDialog& dialog) {
                              EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Uložit lekci"));
                              QPushButton* next = DialogButton(dialog, QDialogButtonBox::Ok);
                              ASSERT_NE(next, nullptr);
                              EXPECT_EQ(next->text(), QStringLiteral("Dál…"));
                              EXPECT_EQ(DialogButton(dialog, QDialogButtonBox::Cancel)->text(), QStringLiteral("Zrušit"));
                              EXPECT_FALSE(next->isEnabled()) << "a lesson needs a title";
                              auto* title = dialog.findChild<QLineEdit*>("lessonTitleField");
                              QTest::keyClicks(title, QStringLiteral("Strom"));
                              title->insert(QStringLiteral(" č. 1"));  // as a keyboard layout's letters come
                              EXPECT_TRUE(next->isEnabled());
                              dialog.findChild<QPlainTextEdit*>("lessonNoteField")->setPlainText(QStringLiteral("Kam půjde 35?\nTipněte si."));
                              // Accepts the title and the note, which brings up the file dialog
                              // for the second answer.
                              QTest::mouseClick(next, Qt::LeftButton);
                          },
                          [&](QDialog& dialog) {
                              EXPECT_TRUE(qobject_cast<QFileDialog*>(&dialog));
                              EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Uložit lekci"));
                              auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
                              ASSERT_NE(name, nullptr);
                              EXPECT_EQ(name->text(), QStringLiteral("Strom č. 1.lekce")) << "named after the title";
                              name->setText(typed);
                              QPushButton* save = DialogButton(dialog, QDialogButtonBox::Save);
                              // The click is put off to the next turn of the event loop, when this
                              // answer has returned. With the button as the timer's context, the
                              // click is dropped if the button is gone by then.
                              QTimer::singleShot(0, save, [save] { QTest::mouseClick(save, Qt::LeftButton); });
                          }});
    // Returns once both dialogs are answered, so the file can be looked for right after.
    window_->Desk().SaveAction()->trigger();
    const QString path = typed + QStringLiteral(".lekce");
    ASSERT_TRUE(QFileInfo::exists(path));
    const lessons::Lesson lesson = Saved(path);
    EXPECT_EQ(lesson.Program, QStringLiteral("bstpile"));
    EXPECT_EQ(lesson.Title, QStringLiteral("Strom č. 1"));
    EXPECT_EQ(lesson.Note, QStringLiteral("Kam půjde 35?\nTipněte si."));
    // Only the adds carry a value. The last field is true throughout because the script opened the
    // view with F2 before the first press.
    EXPECT_EQ(lesson.Presses, (std::vector<lessons::Press>{{QStringLiteral("Přidej prvek"), 50, true},
                                                            {QStringLiteral("Přidej prvek"), 30, true},
                                                            {QStringLiteral("Na levého potomka"), std::nullopt, true}}));
    EXPECT_EQ(lesson_windows::StripText(window_->Desk().Strip()),
              QStringLiteral("Lekce: Strom č. 1   Kam půjde 35?\nTipněte si."));
    EXPECT_EQ(lesson_windows::StripText(window_->Desk().Strip(), "lessonNews"),
              QStringLiteral("Uloženo do %1.").arg(QDir::toNativeSeparators(path)));

    // And the class opens it from there.
    const std::unique_ptr<ProgramWindow> student = Maker<window_kinds::Bstpile>("bstpile")();
    testing_support::PressF2(student->Form());
    // A second set of answers for the one dialog of opening; the first set was used up by the
    // saving.
    ModalAnswers opening({[&](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Otevřít lekci"));
        auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(name, nullptr);
        name->setText(path);
        QPushButton* open = DialogButton(dialog, QDialogButtonBox::Open);
        ASSERT_NE(open, nullptr);
        QTimer::singleShot(0, open, [open] { QTest::mouseClick(open, Qt::LeftButton); });
    }});
    student->Desk().OpenAction()->trigger();
    // The student's window started empty, so equal texts mean the lesson's presses were carried
    // out in it with the values 50 and 30.
    EXPECT_EQ(student->Look().Texts, window_->Look().Texts);
    EXPECT_EQ(lesson_windows::StripText(student->Desk().Strip()),
              QStringLiteral("Lekce: Strom č. 1   Kam půjde 35?\nTipněte si."));
}

// Saving is refused with a message, and nothing is written: into a folder
// that is not there, or past the bound of presses. Cancelled, nothing is
// asked further.
TEST_F(LessonCommands, SavingRefusesWhatItCannotDo) {
    testing_support::MessageRecorder messages;
    lesson_windows::Run(*window_, {"F2", "Přidej prvek"});
    // Counts how often a file is asked for; it must stay at 1 to the end of the test.
    int chosen = 0;
    // Gives a title at once, so this save passes the first question and fails only at writing.
    window_->Desk().SetTextsAsker([](const lessons::LessonTexts&) { return lessons::LessonTexts{QStringLiteral("T"), {}}; });
    window_->Desk().SetSaveChooser([&](const QString&) {
        ++chosen;
        // This folder is not made beforehand, and the check below makes sure that saving does not
        // make it either.
        return folder_.filePath(QStringLiteral("chybí/lekce.lekce"));
    });
    window_->Desk().SaveAction()->trigger();
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_NE(messages.Messages().back().Text.find("nelze zapsat: složka"), std::string::npos) << messages.Messages().back().Text;
    EXPECT_FALSE(QFileInfo::exists(folder_.filePath(QStringLiteral("chybí"))));

    window_->Desk().SetTextsAsker([](const lessons::LessonTexts&) { return std::nullopt; });
    window_->Desk().SaveAction()->trigger();
    EXPECT_EQ(chosen, 1) << "no file asked for after a cancel";

    frame::PlanValues({});
    testing_support::PressF2(window_->Form());  // hidden, the view records nothing: the presses go faster
    // The script above already noted one press, so these 10000 bring it to 10001, one past the
    // bound.
    for (std::size_t i = 0; i < lessons::kMaxPresses; ++i) window_->Press(QStringLiteral("Zpět na kořen"));
    testing_support::PressF2(window_->Form());
    ASSERT_TRUE(window_->Desk().Log().Overflowed());
    // The asker still cancels, and a cancel shows no message. A second message therefore means the
    // bound is checked before the texts are asked for.
    window_->Desk().SaveAction()->trigger();
    ASSERT_EQ(messages.Messages().size(), 2u);
    EXPECT_NE(messages.Messages().back().Text.find("lekce smí mít nejvýš 10000 stisků"), std::string::npos);
    EXPECT_EQ(chosen, 1);
}

// The strip shows the lesson opened, folds away with its button, and steps
// aside while a replay is presented.
TEST_F(LessonCommands, TheStripShowsTheLessonAndStepsAside) {
    const QString path = folder_.filePath(QStringLiteral("a.lekce"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The sample's note is empty, so one is put in to show that the strip carries the note after
    // the title.
    file.write(lesson_samples::SmallText().replace("\"note\": \"\"", "\"note\": \"Dívejte se na Current.\""));
    // Closing writes out what QFile still buffers; the lesson is read from the disk next.
    file.close();
    testing_support::PressF2(window_->Form());
    lessons::LessonStrip* strip = window_->Desk().Strip();
    EXPECT_FALSE(strip->isVisible()) << "no lesson yet";
    window_->Desk().Open(path);
    EXPECT_TRUE(strip->isVisible());
    EXPECT_EQ(lesson_windows::StripText(strip), QStringLiteral("Lekce: Strom ze tří   Dívejte se na Current."));

    window_->View()->SetPresenting(true);
    EXPECT_FALSE(strip->isVisible());
    window_->View()->SetPresenting(false);
    EXPECT_TRUE(strip->isVisible());

    QTest::mouseClick(strip->findChild<QToolButton*>("lessonFold"), Qt::LeftButton);
    EXPECT_FALSE(strip->isVisible());
    // Going in and out of a replay shows the strip again only if it was not folded, so the two
    // reasons for hiding must be kept apart.
    window_->View()->SetPresenting(true);
    window_->View()->SetPresenting(false);
    EXPECT_FALSE(strip->isVisible()) << "folded, it stays folded";
}

// Noting presses changes no handler: every program's tour of its buttons
// shows the same with lessons attached as without, and the scroll bar's
// moves, which change no structure, are no presses.
template <class Kind>
void ExpectTheSameTour(const char* program) {
    // Names the program in any failure below, as the same lines run for seven of them.
    SCOPED_TRACE(program);
    std::vector<window_kinds::Look> plain, noted;
    {
        // Lives only in this block, so the second tour starts again from the first scripted value
        // and both take the same ones.
        testing_support::ScriptedValues values{Kind::TourValues()};
        auto form = Kind::Open();
        for (const auto& step : Kind::Tour()) {
            step(*form);
            // A look after every step, not just at the end, so a difference that a later step
            // would cover up still shows.
            plain.push_back(Kind::LookOf(*form));
        }
    }
    // Declared outside the block because the log goes away with its window.
    std::size_t presses = 0;
    {
        testing_support::ScriptedValues values{Kind::TourValues()};
        lesson_windows::KindWindow<Kind> window(program);
        for (const auto& step : Kind::Tour()) {
            // The window hands out its form as a base class, while the steps want the program's
            // own. The cast holds because the window was made for this same Kind.
            step(static_cast<typename Kind::Form&>(window.Form()));
            noted.push_back(window.Look());
        }
        presses = window.Desk().Log().Size();
        for (const lessons::Press& press : window.Desk().Log().Presses())
            EXPECT_NE(press.Button, QString()) << "a press of a button, named";
    }
    EXPECT_EQ(noted, plain);
    // Guards the comparison: if no press had been noted, equal tours would prove nothing.
    EXPECT_GT(presses, 0u);
}

TEST(LessonNoting, ChangesNothingAHandlerDoes) {
    // Stands before all the tours, so messages shown in any of them are recorded.
    const testing_support::MessageRecorder messages;
    ExpectTheSameTour<window_kinds::Duolist>("duolist");
    ExpectTheSameTour<window_kinds::Sortlist>("sortlist");
    ExpectTheSameTour<window_kinds::Bstrec>("bstrec");
    ExpectTheSameTour<window_kinds::Bstpile>("bstpile");
    ExpectTheSameTour<window_kinds::Bstline>("bstline");
    ExpectTheSameTour<window_kinds::Lifoview>("lifoview");
    ExpectTheSameTour<window_kinds::Fronta>("fronta");
}

// Every press is noted, whether the view records it or not, with the value
// an add took; the scroll bar's moves are none.
TEST(LessonNoting, NotesEveryPressWithTheViewOpenOrNotButNoScrolling) {
    const testing_support::MessageRecorder messages;
    // One value for each of the twelve adds, different from one another, so a value noted with the
    // wrong press would show.
    testing_support::ScriptedValues values{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    lesson_windows::KindWindow<window_kinds::Lifoview> window("lifoview");
    auto& form = static_cast<lifoview::TForm1&>(window.Form());
    testing_support::ClickTimes(form.Button1, 12);
    window_kinds::StepBar(form.ScrollBar1, testing_support::Arrow::More);
    // F2 opens the view for one press and then closes it again, so the two presses of Button2
    // differ only in whether they are recorded.
    testing_support::PressF2(form);
    testing_support::Click(form.Button2);
    testing_support::PressF2(form);
    testing_support::Click(form.Button2);
    // Fourteen presses in all: twelve adds with the view closed, then one removal with it open and
    // one with it closed. The scroll bar's step and the two F2 leave no entry between them.
    std::vector<lessons::Press> expected;
    for (int v = 1; v <= 12; ++v) expected.push_back({QStringLiteral("Vlož"), v, false});
    expected.push_back({QStringLiteral("Vyber"), std::nullopt, true});
    expected.push_back({QStringLiteral("Vyber"), std::nullopt, false});
    EXPECT_EQ(window.Desk().Log().Presses(), expected);
}

// A lesson written by hand with a seed and no values draws its adds from
// the seed, the same for every student, as one with the values written
// out does.
TEST(LessonValues, ASeedAndWrittenValuesGiveTheSameStructure) {
    // A plan left over would supply the values in place of the seed.
    frame::PlanValues({});
    // Both values are taken out, so the adds have to draw them; "seed" and "drawn" name the same
    // position that is fixed by hand just below.
    const QByteArray seeded = lesson_samples::SmallText()
                                  .replace(", \"value\": 50", "")
                                  .replace(", \"value\": 30", "")
                                  .replace("\"note\": \"\"", "\"note\": \"\", \"seed\": 7, \"drawn\": 2");
    // Draws from the position the lesson names, to learn what to expect: two values for its two
    // adds, and a third for whatever is drawn after it.
    frame::FixPosition({7, 2});
    const int first = frame::NewValue(), second = frame::NewValue(), third = frame::NewValue();
    // Ends the position fixed here, so that the seeded lesson has to set its own.
    frame::ForgetSeed();
    QByteArray written = lesson_samples::SmallText();
    written.replace("\"value\": 50", "\"value\": " + QByteArray::number(first))
        .replace("\"value\": 30", "\"value\": " + QByteArray::number(second));
    QTemporaryDir folder;
    std::vector<window_kinds::Look> looks;
    std::vector<int> next;
    // The seeded lesson comes twice, as two students would open it, then the one with the values
    // written out. All use one path, since opening for writing empties the old file.
    for (const QByteArray& text : {seeded, seeded, written}) {
        const QString path = folder.filePath(QStringLiteral("lekce.lekce"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        file.close();
        const std::unique_ptr<ProgramWindow> window = Maker<window_kinds::Bstpile>("bstpile")();
        window->Desk().Open(path);
        looks.push_back(window->Look());
        // Drawn before the seed is forgotten, while the position the lesson reached still holds.
        next.push_back(frame::NewValue());
        // The next round must not go on from this one's seed.
        frame::ForgetSeed();
    }
    // The expected text is built from the values drawn by hand, so the lessons are checked against
    // the seed itself and not only against each other.
    EXPECT_EQ(looks[0].Texts.back(), "memo: " + std::to_string(first) + "\n" + std::to_string(second));
    EXPECT_EQ(looks[1], looks[0]);
    EXPECT_EQ(looks[2], looks[0]);
    EXPECT_EQ(next[0], third) << "after the lesson, the seed's values go on";
    // The third lesson's next value is left unchecked, as that lesson names no seed to go on from.
    EXPECT_EQ(next[1], third);
}

}  // namespace
