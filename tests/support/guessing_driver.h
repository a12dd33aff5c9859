// Drives a replay view's guessing in window tests through its step bar, as a
// student does.
#pragma once

#include <QTest>
#include <QToolButton>

#include "heapview/window/replay_view.h"

namespace testing_support {

// Forward by the bar's button until a question opens; false at the end.
inline bool ForwardToQuestion(const heapview::ReplayView* replayView) {
    auto* forward = replayView->findChild<QToolButton*>("replayForward");
    while (!replayView->Asked()) {
        if (!forward->isEnabled()) return false;
        QTest::mouseClick(forward, Qt::LeftButton);
    }
    return true;
}

}  // namespace testing_support
