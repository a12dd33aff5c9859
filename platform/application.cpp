#include "platform/application.h"

#include <QApplication>
#include <QFileInfo>

#include "platform/look.h"
#include "platform/qt_text.h"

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
}

int TApplication::Run() {
    if (forms_.empty()) return 0;
    forms_.front()->Show();
    return QApplication::exec();
}

}  // namespace platform
