#include "viewer/start_lesson.h"

#include "lessons/lesson_desk.h"
#include "lessons/lesson_reader.h"
#include "platform/program_arguments.h"
#include "platform/qt_text.h"

namespace viewer {
namespace {

int Refuse(std::string& err, const std::string& program, const std::string& path, const QString& why) {
    err.append(program).append(": lekci „").append(path).append("“ nelze otevřít: ").append(platform::ToStd(why)).append(".\n");
    return 2;
}

}  // namespace

std::optional<int> ReadStartLesson(const std::string& program, const std::string& path, std::string& err,
                                   QByteArray& text) {
    lessons::FileReading file = lessons::ReadLessonBytes(platform::PathOfArgument(path));
    if (!file.Text) return Refuse(err, program, path, file.Error);
    const lessons::LessonReading reading = lessons::ReadLesson(*file.Text, {platform::ToQt(program), {}});
    if (!reading.Ok()) return Refuse(err, program, path, reading.Error);
    text = std::move(*file.Text);
    return std::nullopt;
}

std::optional<int> StartLesson(lessons::LessonDesk& desk, const std::string& path, const QByteArray& text,
                               std::string& err) {
    lessons::LessonReading reading = lessons::ReadLesson(text, {desk.Program(), desk.Buttons()});
    if (!reading.Ok()) return Refuse(err, platform::ToStd(desk.Program()), path, reading.Error);
    desk.PlayWhenShown(std::move(*reading.Read), platform::PathOfArgument(path));
    return std::nullopt;
}

}  // namespace viewer
