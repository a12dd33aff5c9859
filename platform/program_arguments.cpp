#include "platform/program_arguments.h"

#include <QFile>

#ifdef _WIN32
#include <windows.h>
#include <shellapi.h>
#endif

namespace platform {

std::vector<std::string> ProgramArguments(int argc, const char* const argv[]) {
    std::vector<std::string> arguments;
#ifdef _WIN32
    // Split as the C runtime splits argv, so that the two agree but for the letters.
    int count = 0;
    if (wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count)) {
        for (int i = 0; i < count; ++i) arguments.push_back(QString::fromWCharArray(wide[i]).toStdString());
        LocalFree(wide);
        if (count == argc) return arguments;
        arguments.clear();
    }
#endif
    for (int i = 0; i < argc; ++i) arguments.emplace_back(argv[i] ? argv[i] : "");
    return arguments;
}

QString PathOfArgument(const std::string& argument) {
#ifdef _WIN32
    return QString::fromStdString(argument);
#else
    return QFile::decodeName(QByteArray::fromStdString(argument));
#endif
}

}  // namespace platform
