// The names by which task bars and docks match a running program to its
// desktop entry, <program>.desktop: after TApplication::Initialize the desktop
// file name (the Wayland app id) and the application name (the class in the
// X11 WM_CLASS) are the program file's name. Each case makes the application
// itself, so this executable has no shared main. The captions are checked on
// a real X window by window_class/.
#include <gtest/gtest.h>

#include <QGuiApplication>

#include <ostream>
#include <string>

#include "platform/application.h"

namespace {

struct Identity {
    const char* ProgramPath;
    const char* Name;  // both names
};

void PrintTo(const Identity& c, std::ostream* os) { *os << '"' << c.ProgramPath << '"'; }

class ApplicationIdentity : public testing::TestWithParam<Identity> {};

TEST_P(ApplicationIdentity, NamesTheDesktopEntry) {
    platform::TApplication application(GetParam().ProgramPath);
    application.Initialize();
    EXPECT_EQ(QGuiApplication::desktopFileName().toStdString(), GetParam().Name);
    EXPECT_EQ(QCoreApplication::applicationName().toStdString(), GetParam().Name);
}

const Identity kIdentities[] = {
    {"/usr/bin/lifoview", "lifoview"},
    {"build/dev/bin/fronta", "fronta"},
    {"duolist", "duolist"},
};

INSTANTIATE_TEST_SUITE_P(Programs, ApplicationIdentity, testing::ValuesIn(kIdentities),
                         [](const testing::TestParamInfo<Identity>& info) { return std::string(info.param.Name); });

}  // namespace
