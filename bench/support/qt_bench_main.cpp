// Shared main of the window benchmarks: an offscreen application with the
// classic look, then Google Benchmark. What the offscreen platform prints by
// design (a window it cannot size by hints) is kept out of the results.
#include <QApplication>
#include <benchmark/benchmark.h>

#include "platform/look.h"

namespace {

QtMessageHandler qtHandler = nullptr;

void QuietOffscreen(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.contains(QLatin1String("propagateSizeHints"))) return;
    qtHandler(type, context, message);
}

}  // namespace

int main(int argc, char** argv) {
    if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
    qtHandler = qInstallMessageHandler(QuietOffscreen);
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    platform::ApplyClassicLook();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
