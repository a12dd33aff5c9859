// The program body every viewer shares: read the command line, initialise,
// create the one window, give it its heap view (F2) and its lessons, open
// the lesson named on the command line, and run until the window is closed.
#pragma once

#include <QByteArray>

#include <cstdio>
#include <string>
#include <utility>

#include "lessons/lesson_desk.h"
#include "platform/application.h"
#include "platform/program_arguments.h"
#include "platform/qt_text.h"
#include "viewer/command_line.h"
#include "viewer/heap_view.h"
#include "viewer/start_lesson.h"

namespace viewer {

// Extra arguments go to the window's constructor (the tree programs pass their
// strategy of freeing the tree).
template <class TForm1, class... Args>
int RunViewer(int argc, char* argv[], Args&&... args) {
    // Written with stdio: the standard streams would set up their locales at
    // start-up, a few hundred kilobytes of memory for a program that uses them
    // only for --help.
    std::string out, err, lessonPath;
    const auto arguments = platform::ProgramArguments(argc, argv);
    const std::string program = ProgramName(arguments.empty() ? std::string() : arguments.front());
    auto stop = ReadCommandLine(arguments, out, err, &lessonPath);
    QByteArray lesson;
    if (!stop && !lessonPath.empty()) stop = ReadStartLesson(program, lessonPath, err, lesson);
    std::fputs(out.c_str(), stdout);
    std::fputs(err.c_str(), stderr);
    if (stop) return *stop;
    platform::TApplication Application(argc > 0 && argv[0] ? argv[0] : "");
    Application.Initialize();
    TForm1* Form1 = nullptr;
    Application.CreateForm(Form1, std::forward<Args>(args)...);
    heapview::HeapViewAttachment& heap = AttachHeapView(*Form1);
    lessons::LessonDesk& desk = lessons::AttachLessons(*Form1, heap, platform::ToQt(program));
    if (!lessonPath.empty()) {
        if (const auto refused = StartLesson(desk, lessonPath, lesson, err)) {
            std::fputs(err.c_str(), stderr);
            return *refused;
        }
    }
    return Application.Run();
}

}  // namespace viewer
