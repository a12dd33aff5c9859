// Shared main of the window tests: an offscreen application with the classic
// look and Qt's own texts in Czech, as the programs start, and any unexpected
// Qt warning fails the running test. The screen is scaled by
// VIEWER_TEST_SCALE_FACTOR, 1 unless the test executable asks for another
// (add_window_test's SCALE_FACTOR).
#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/look.h"
#include "platform/toolkit_texts.h"

#ifndef VIEWER_TEST_SCALE_FACTOR
#define VIEWER_TEST_SCALE_FACTOR "1"
#endif

namespace {

// Messages the offscreen platform prints by design.
bool Expected(const QString& message) {
    return message.contains("propagateSizeHints") || message.contains("XDG_RUNTIME_DIR");
}

void FailOnWarning(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtDebugMsg || type == QtInfoMsg || Expected(message)) return;
    ADD_FAILURE() << "Qt warned: " << message.toStdString();
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    qputenv("QT_SCALE_FACTOR", VIEWER_TEST_SCALE_FACTOR);
    qputenv("QT_FONT_DPI", "96");
    QTemporaryDir runtime;
    if (qgetenv("XDG_RUNTIME_DIR").isEmpty()) {
        QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    }
    // Qt's file dialog reads and writes its settings (QtProject.conf) there:
    // the tests neither see the user's nor leave theirs.
    QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", settings.path().toUtf8());
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    platform::ApplyClassicLook();
    platform::UseCzechToolkitTexts();
    qInstallMessageHandler(FailOnWarning);
    return RUN_ALL_TESTS();
}
