// node-viewers-lesson: the one program the desktop starts for a lesson file
// (a double-click on it), which opens the lesson in the program the file
// names, found beside this one. A file that is no lesson is refused here,
// and a lesson the program itself refuses (a button it has not) is told
// from what the program wrote: both on standard error and, with a display,
// in a message box, since a desktop shows no standard error.
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QProcess>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "lessons/lesson_reader.h"
#include "platform/look.h"
#include "platform/message_box.h"
#include "platform/program_arguments.h"
#include "platform/qt_text.h"
#include "platform/toolkit_texts.h"

namespace {

constexpr char kName[] = "node-viewers-lesson";
constexpr qsizetype kKeptBytes = 4096;

bool HasDisplay() {
#ifdef _WIN32
    return true;
#else
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
#endif
}

int Refuse(const QString& message) {
    std::fputs((std::string(kName) + ": " + platform::ToStd(message) + "\n").c_str(), stderr);
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) platform::ShowMessage(platform::ToStd(message));
    return 2;
}

}  // namespace

int main(int argc, char* argv[]) {
    const std::vector<std::string> arguments = platform::ProgramArguments(argc, argv);
    if (arguments.size() == 2 && (arguments[1] == "--help" || arguments[1] == "-h")) {
        std::fputs("použití: node-viewers-lesson lekce.lekce\n"
                   "Otevře lekci v programu, pro který je (duolist, bstpile …), jako dvojklik na ni.\n",
                   stdout);
        return 0;
    }
    if (arguments.size() != 2) {
        std::fputs("použití: node-viewers-lesson lekce.lekce\n", stderr);
        return 2;
    }
    // The application only once its arguments are read: it is given none.
    int appArgc = 1;
    char* appArgv[] = {argv[0], nullptr};
    std::unique_ptr<QCoreApplication> application;
    if (HasDisplay()) {
        application = std::make_unique<QApplication>(appArgc, appArgv);
        platform::ApplyClassicLook();  // its message box looks as the programs' do
        platform::UseCzechToolkitTexts();
    } else {
        application = std::make_unique<QCoreApplication>(appArgc, appArgv);
    }

    const QString path = platform::PathOfArgument(arguments[1]);
    const auto refuse = [&path](const QString& why) {
        return Refuse(QStringLiteral("Lekci %1 nelze otevřít: %2.").arg(QDir::toNativeSeparators(path), why));
    };
    const lessons::FileReading file = lessons::ReadLessonBytes(path);
    if (!file.Text) return refuse(file.Error);
    const lessons::LessonReading reading = lessons::ReadLesson(*file.Text);
    if (!reading.Ok()) return refuse(reading.Error);

    QString program = QDir(QCoreApplication::applicationDirPath()).filePath(reading.Read->Program);
#ifdef _WIN32
    program += QStringLiteral(".exe");
#endif
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedOutputChannel);
    // What the program says goes on to this one's standard error as it
    // comes; its beginning is kept, where a refusal stands.
    QByteArray said;
    QObject::connect(&process, &QProcess::readyReadStandardError, [&process, &said] {
        const QByteArray more = process.readAllStandardError();
        std::fwrite(more.constData(), 1, static_cast<std::size_t>(more.size()), stderr);
        if (said.size() < kKeptBytes) said += more.left(kKeptBytes - said.size());
    });
    // "--": a file whose name starts with "-" is still a file.
    process.start(program, {QStringLiteral("--"), path});
    if (!process.waitForStarted())
        return refuse(QStringLiteral("program %1 se nepodařilo spustit").arg(QDir::toNativeSeparators(program)));
    process.waitForFinished(-1);
    if (process.exitStatus() != QProcess::NormalExit) return 1;
    // The program refused the lesson before its window opened: its first line says why.
    if (process.exitCode() == 2 && qobject_cast<QApplication*>(QCoreApplication::instance()))
        platform::ShowMessage(platform::ToStd(QString::fromUtf8(said).section(u'\n', 0, 0).section(QStringLiteral(": "), 1)));
    return process.exitCode();
}
