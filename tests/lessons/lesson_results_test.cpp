// Results of a class given one lesson: every student who opens the same
// lesson file, from the view or on the command line, answers the same
// questions and hands in a file that names the lesson by its title and its
// file, and the program; a program started with --seed names its seed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>
#include <string>
#include <vector>

#include "heapview/window/replay_view.h"
#include "heapview/window/results_commands.h"
#include "lessons/lesson_reader.h"
#include "tests/lessons/program_windows.h"
#include "tests/support/window_driver.h"
#include "tests/windows/window_kinds.h"
#include "viewer/command_line.h"
#include "viewer/start_lesson.h"

namespace {

using lesson_windows::Maker;
using lesson_windows::ProgramWindow;

class LessonResults : public testing::Test {
protected:
    lesson_windows::FreshValues values_;
    // A teacher's lesson for bstpile: a tree of seven, the view shown.
    QString TeachersLesson() {
        const QString path = folder_.filePath(QStringLiteral("strom 7.lekce"));
        const std::unique_ptr<ProgramWindow> teacher = Maker<window_kinds::Bstpile>("bstpile")();
        lesson_windows::Run(*teacher, {"F2", "plan 50 30 70 20 40 60 80", "Přidej prvek", "Přidej prvek",
                                       "Přidej prvek", "Přidej prvek", "Přidej prvek", "Přidej prvek", "Přidej prvek"});
        teacher->Desk().SetTextsAsker(
            [](const lessons::LessonTexts&) { return lessons::LessonTexts{QStringLiteral("Rušení stromu"), {}}; });
        teacher->Desk().SetSaveChooser([&](const QString&) { return path; });
        teacher->Desk().SaveAction()->trigger();
        EXPECT_TRUE(QFileInfo::exists(path));
        return path;
    }
    // Guessing the destroy, each question shown by "Ukaž" in the bar; then
    // the results saved under the name; the CSV's text.
    QByteArray GuessAndSave(ProgramWindow& student, const QString& name) {
        heapview::HeapViewWindow* view = student.View();
        QTest::mouseClick(view->findChild<QToolButton*>("replayGuess"), Qt::LeftButton);
        student.Press(QStringLiteral("Zruš strom"));
        heapview::ReplayView* replay = view->DestroyView();
        auto* forward = replay->findChild<QToolButton*>("replayForward");
        while (forward->isEnabled()) {
            QTest::mouseClick(forward, Qt::LeftButton);
            if (replay->Asked())
                QTest::mouseClick(replay->findChild<QToolButton*>("replayShowAnswer"), Qt::LeftButton);
        }
        EXPECT_GT(view->Answers().Noted().Asked(), 3);
        const QString path = folder_.filePath(name + ".csv");
        view->Answers().SetNameAsker([name] { return name; });
        view->Answers().SetFileChooser([&](const QString&, const QString&, const QString&, QString*) { return path; });
        view->Answers().ResultsAction()->trigger();
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        return file.readAll();
    }
    QTemporaryDir folder_;
};

// What a row says but for the student's name, which comes first.
std::vector<QString> Rows(const QByteArray& csv) {
    std::vector<QString> rows;
    for (const QString& line : QString::fromUtf8(csv.mid(3)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
        rows.push_back(line.section(u';', 1));
    return rows;
}

TEST_F(LessonResults, EveryStudentOfALessonAnswersTheSameQuestionsNamedByTheLesson) {
    const QString lesson = TeachersLesson();
    std::vector<std::vector<QString>> handedIn;
    for (const bool atStart : {false, true}) {
        SCOPED_TRACE(atStart ? "started with the lesson" : "opened from the view");
        const std::unique_ptr<ProgramWindow> student = Maker<window_kinds::Bstpile>("bstpile")();
        if (atStart) {
            std::string err;
            ASSERT_EQ(viewer::StartLesson(student->Desk(), lesson.toStdString(), *lessons::ReadLessonBytes(lesson).Text,
                                          err),
                      std::nullopt)
                << err;
            // Played once the window is on the screen.
            for (int turn = 0; turn < 50 && student->Desk().Fresh(); ++turn) QTest::qWait(10);
        } else {
            testing_support::PressF2(student->Form());
            student->Desk().SetOpenChooser([&](const QString&) { return lesson; });
            student->Desk().OpenAction()->trigger();
        }
        QApplication::processEvents();
        ASSERT_FALSE(student->Desk().Fresh()) << "the lesson was played";
        ASSERT_TRUE(student->ViewShown());
        handedIn.push_back(Rows(GuessAndSave(*student, atStart ? QStringLiteral("Petr") : QStringLiteral("Jana"))));
        ASSERT_GT(handedIn.back().size(), 3u);
        EXPECT_TRUE(handedIn.back()[1].startsWith(QStringLiteral("lekce „Rušení stromu“ (strom 7.lekce);bstpile;1;")))
            << handedIn.back()[1].toStdString();
    }
    EXPECT_EQ(handedIn[0], handedIn[1]) << "the same questions, answers and lesson, another name";
}

// Without a lesson, the seed a teacher gave names the questions.
TEST_F(LessonResults, AProgramStartedWithASeedNamesIt) {
    std::string out, err;
    ASSERT_EQ(viewer::ReadCommandLine({"bstpile", "--seed", "7"}, out, err), std::nullopt) << err;
    const std::unique_ptr<ProgramWindow> student = Maker<window_kinds::Bstpile>("bstpile")();
    lesson_windows::Run(*student,
                        {"F2", "Přidej prvek", "Přidej prvek", "Přidej prvek", "Přidej prvek", "Přidej prvek"});
    const std::vector<QString> rows = Rows(GuessAndSave(*student, QStringLiteral("Jana")));
    ASSERT_GT(rows.size(), 2u);
    EXPECT_TRUE(rows[1].startsWith(QStringLiteral("semínko 7;bstpile;1;Zruš strom;"))) << rows[1].toStdString();
}

}  // namespace
