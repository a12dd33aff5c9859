// The buttons that step through a replay, alike wherever one is stepped: to
// the start, back, play or pause, forward and to the end, each named for
// screen readers with its key in its tooltip; and the toggle "Hádej".
#pragma once

#include <QString>
#include <QStyle>
#include <QToolButton>

class QHBoxLayout;
class QWidget;

namespace heapview {

// A bar's button: its icon, its name, and its key in the tooltip.
QToolButton* BarButton(QWidget* parent, QStyle::StandardPixmap icon, const QString& name, const QString& key,
                       const QString& objectName);

struct StepButtons {
    // Made in `bar` and named `<prefix>First` … `<prefix>Last`, the five in
    // `row`; the toggle, `<prefix>Guess`, goes where its bar puts it.
    StepButtons(QWidget* bar, QHBoxLayout* row, const QString& prefix);

    // Each press steps the stepper: First, Back, TogglePlay, Forward, Last.
    template <class Stepper>
    void Drive(Stepper* stepper) const {
        QObject::connect(First, &QToolButton::clicked, stepper, [stepper] { stepper->First(); });
        QObject::connect(Back, &QToolButton::clicked, stepper, [stepper] { stepper->Back(); });
        QObject::connect(Play, &QToolButton::clicked, stepper, [stepper] { stepper->TogglePlay(); });
        QObject::connect(Forward, &QToolButton::clicked, stepper, [stepper] { stepper->Forward(); });
        QObject::connect(Last, &QToolButton::clicked, stepper, [stepper] { stepper->Last(); });
    }
    // The play button as a pause while playing.
    void ShowPlaying(bool playing) const;

    QToolButton* First;
    QToolButton* Back;
    QToolButton* Play;
    QToolButton* Forward;
    QToolButton* Last;
    QToolButton* Guess;
};

}  // namespace heapview
