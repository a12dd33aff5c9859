#include "platform/application.h"

#include <QApplication>

#include "platform/look.h"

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
    ApplyClassicLook();
}

int TApplication::Run() {
    if (forms_.empty()) return 0;
    forms_.front()->Show();
    return QApplication::exec();
}

}  // namespace platform
