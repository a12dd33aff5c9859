// A teacher's session in each program, saved as a lesson and opened into a
// fresh window of the program: the same window, structure, history, replays,
// questions and log, and the random values going on the same. And a lesson
// opened where there is a structure already starts the program anew, leaving
// the structure as it is.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "frame/value_source.h"
#include "lessons/lesson_reader.h"
#include "lessons/lesson_strip.h"
#include "tests/lessons/program_windows.h"
#include "tests/support/window_driver.h"
#include "viewer/start_lesson.h"

namespace {

using lesson_windows::Maker;
using lesson_windows::ProgramWindow;
using lesson_windows::Seen;
using lesson_windows::SeenIn;
using lesson_windows::WindowMaker;

// Saves the window's presses through the view's command, as a teacher
// does, under that title and note, into `path`.
void SaveLesson(ProgramWindow& window, const QString& path, const QString& title, const QString& note) {
    window.Desk().SetTextsAsker([&](const lessons::LessonTexts&) { return lessons::LessonTexts{title, note}; });
    window.Desk().SetSaveChooser([&](const QString&) { return path; });
    window.Desk().SaveAction()->trigger();
}

// Opens the lesson at `path` through the view's command, as a student does;
// a window that has not shown its view yet shows it first (F2).
void OpenLesson(ProgramWindow& window, const QString& path) {
    if (!window.View()) testing_support::PressF2(window.Form());
    window.Desk().SetOpenChooser([&](const QString&) { return path; });
    window.Desk().OpenAction()->trigger();
    QApplication::processEvents();
}

struct SessionCase {
    const char* Name;
    WindowMaker Make;
    std::vector<const char*> Script;
};

void PrintTo(const SessionCase& c, std::ostream* os) { *os << c.Name; }

class LessonSession : public testing::TestWithParam<SessionCase> {
protected:
    lesson_windows::FreshValues values_;
    QTemporaryDir folder_;
};

TEST_P(LessonSession, OpensIntoAFreshWindowAsTheTeacherHadIt) {
    const SessionCase& c = GetParam();
    const QString path = folder_.filePath(QStringLiteral("lekce.lekce"));
    Seen teacher;
    int teachersNext = 0;
    {
        const std::unique_ptr<ProgramWindow> window = c.Make();
        const testing_support::MessageRecorder messages;  // an empty stack's, say
        lesson_windows::Run(*window, c.Script);
        if (!window->ViewShown()) testing_support::PressF2(window->Form());  // the command is the view's
        SaveLesson(*window, path, QStringLiteral("Lekce: ") + QString::fromUtf8(c.Name), QStringLiteral("Dívejte se."));
        ASSERT_TRUE(QFileInfo::exists(path));
        teacher = SeenIn(*window);
        // The class's next add, had the teacher gone on.
        const lessons::Lesson saved = *lessons::ReadLesson(*lessons::ReadLessonBytes(path).Text).Read;
        frame::FixPosition(*saved.Random);
        frame::PlanValues(saved.Planned);
        teachersNext = frame::NewValue();
        frame::PlanValues({});
    }
    // A student who starts the program with the lesson, and one who opens
    // it from the view of a program just started.
    for (const bool fromView : {false, true}) {
        SCOPED_TRACE(fromView ? "opened from the view" : "opened at start");
        const std::unique_ptr<ProgramWindow> student = c.Make();
        if (fromView) {
            OpenLesson(*student, path);
        } else {
            std::string err;
            EXPECT_EQ(viewer::StartLesson(student->Desk(), path.toStdString(),
                                          *lessons::ReadLessonBytes(path).Text, err),
                      std::nullopt)
                << err;
            QApplication::processEvents();
        }
        const Seen seen = SeenIn(*student);
        EXPECT_EQ(seen.Window, teacher.Window);
        EXPECT_EQ(seen.Picture, teacher.Picture);
        EXPECT_EQ(seen.Structure, teacher.Structure);
        EXPECT_EQ(seen.History, teacher.History);
        EXPECT_EQ(seen.Allocated, teacher.Allocated);
        EXPECT_EQ(seen.Live, teacher.Live);
        // Opened from the view, the view was open before the lesson's first
        // presses; where the teacher's did not record them, the student's
        // did not either, and its log begins with a note of that gap, as the
        // teacher's may in its own words ("jen když je halda otevřená").
        lesson_windows::Lines log = seen.Log;
        lesson_windows::Lines expected = teacher.Log;
        const bool unrecordedFirst = !lessons::ReadLesson(*lessons::ReadLessonBytes(path).Text).Read->Presses.front().Recorded;
        if (fromView && unrecordedFirst) {
            for (lesson_windows::Lines* lines : {&log, &expected})
                if (!lines->empty() && lines->front().starts_with("(")) lines->erase(lines->begin());
        }
        EXPECT_EQ(log, expected);
        ASSERT_NE(student->Desk().Strip(), nullptr);
        EXPECT_EQ(lesson_windows::StripText(student->Desk().Strip()),
                  QStringLiteral("Lekce: Lekce: ") + QString::fromUtf8(c.Name) + QStringLiteral("   Dívejte se."));
        EXPECT_TRUE(student->Desk().Strip()->isVisible());
        EXPECT_EQ(frame::NewValue(), teachersNext) << "the random values go on as the teacher's";
        frame::PlanValues({});
    }
}

// Each program: adds with planned and random values, the cursor's moves,
// deletes and destroys, some presses while the view is hidden, and presses
// that do nothing or bring up a message.
INSTANTIATE_TEST_SUITE_P(
    Programs, LessonSession,
    testing::Values(
        SessionCase{"duolist", Maker<window_kinds::Duolist>("duolist"),
                    {"Přidej prvek", "F2", "plan 50 30 70", "Přidej prvek", "Přidej prvek", "Přidej prvek",
                     "Další prvek", "Přidej prvek", "Předchozí prvek", "Smazat prvek", "F2", "Přidej prvek",
                     "Další prvek", "F2", "Smazat prvek", "Další prvek", "Zruš seznam", "Smazat prvek", "Přidej prvek"}},
        SessionCase{"sortlist", Maker<window_kinds::Sortlist>("sortlist"),
                    {"F2", "plan 40 20 30 20", "Přidej prvek", "Přidej prvek", "Přidej prvek", "Přidej prvek",
                     "Přidej prvek", "Zpět na začátek", "Další prvek", "Smazat prvek", "Další prvek", "Další prvek",
                     "Smazat prvek", "F2", "Přidej prvek", "F2", "Zruš seznam", "Smazat prvek", "Přidej prvek"}},
        SessionCase{"bstrec", Maker<window_kinds::Bstrec>("bstrec"),
                    {"plan 50 30 70 20 40 60 80", "Přidej prvek", "Přidej prvek", "Přidej prvek", "F2",
                     "Přidej prvek", "Přidej prvek", "Přidej prvek", "Přidej prvek", "Přidej prvek",
                     "Na levého potomka", "Na pravého potomka", "Zpět na kořen", "Na pravého potomka", "Zruš strom",
                     "Zruš strom", "Přidej prvek", "Přidej prvek"}},
        SessionCase{"bstpile", Maker<window_kinds::Bstpile>("bstpile"),
                    {"F2", "plan 50 30 70 20 40 60 80", "Přidej prvek", "Přidej prvek", "Přidej prvek",
                     "Přidej prvek", "Přidej prvek", "Přidej prvek", "Přidej prvek", "Přidej prvek",
                     "Na levého potomka", "Na levého potomka", "Na levého potomka", "Zpět na kořen", "Zruš strom",
                     "Přidej prvek", "F2", "Přidej prvek", "F2", "Zruš strom"}},
        SessionCase{"bstline", Maker<window_kinds::Bstline>("bstline"),
                    {"F2", "Přidej prvek", "Přidej prvek", "plan 50", "Přidej prvek", "Přidej prvek", "Přidej prvek",
                     "Na pravého potomka", "Zruš strom", "Přidej prvek", "Přidej prvek", "Přidej prvek", "Zruš strom"}},
        SessionCase{"lifoview", Maker<window_kinds::Lifoview>("lifoview"),
                    {"Vyber", "F2", "plan 1 2 3 4 5 6", "Vlož", "Vlož", "Vlož", "Vlož", "Vlož", "Vlož", "Vlož", "Vlož",
                     "Vlož", "Vlož", "Vlož", "Vlož", "Vyber", "F2", "Vyber", "Vyber", "F2", "Vyber", "Vyber", "Vyber",
                     "Vyber", "Vyber", "Vyber", "Vyber", "Vyber", "Vyber", "Vyber", "Vlož"}},
        SessionCase{"fronta", Maker<window_kinds::Fronta>("fronta"),
                    {"F2", "Vlož", "Vlož", "plan 9 8 7", "Vlož", "Vlož", "Vlož", "Vlož", "Vlož", "Vlož", "Vlož",
                     "Vlož", "Vlož", "Vlož", "Vyber", "Vyber", "Vyber", "Vyber", "Vyber", "Vyber", "Vyber", "Vyber",
                     "Vyber", "Vyber", "Vyber", "Vyber", "Vyber", "Vlož"}}),
    [](const testing::TestParamInfo<SessionCase>& info) { return std::string(info.param.Name); });

}  // namespace
