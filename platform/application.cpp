#include "platform/application.h"

#include <QApplication>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>

#include "platform/look.h"
#include "platform/qt_text.h"
#include "platform/toolkit_texts.h"

namespace platform {

TApplication::TApplication(std::string programPath) : programPath_(std::move(programPath)) {
    argv_[0] = programPath_.data();
}

// Forms go before the toolkit application that their windows belong to.
TApplication::~TApplication() {
    forms_.clear();
    app_.reset();
}

void TApplication::Initialize() {
    // The toolkit gets a private command line of the program name alone, so no
    // option reaches it from outside.
    app_ = std::make_unique<QApplication>(argc_, argv_);
    // Task bars and docks find the program's desktop entry, <program>.desktop,
    // by the desktop file name (the Wayland app id) and by the class in the
    // WM_CLASS of its X11 windows, which Qt's xcb plugin takes from the
    // application name (the instance there is the program file's name). Both
    // are the program file's name, set before any window exists. The window
    // captions stay as designed: only an application display name would add
    // to them.
    const QString program = QFileInfo(ToQt(programPath_)).fileName();
    if (!program.isEmpty()) {
        QCoreApplication::setApplicationName(program);
        QGuiApplication::setDesktopFileName(program);
    }
    ApplyClassicLook();
    UseCzechToolkitTexts();
}

int TApplication::Run() {
    if (forms_.empty()) return 0;
    forms_.front()->Show();
    const int status = QApplication::exec();
    // Qt 6.4's Wayland plugin, tearing down its connection to the compositor,
    // can wait forever for its event thread (seen now and then on a busy
    // machine), which would leave the program running with no window. By now
    // the main window is closed and its structure freed, so on Wayland the
    // forms go and the process ends here, without taking the toolkit down.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        forms_.clear();
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}

}  // namespace platform
