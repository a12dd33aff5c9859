/*
 * Builds the row of replay buttons and keeps the play button in step with playback. The
 * constructor makes the buttons and lays out the five that step; pressing them does nothing until
 * Drive connects them to a stepper. ShowPlaying is then called with the playback state, which is
 * not stored here.
 */
#include "heapview/step_buttons_widget.h"

#include <QHBoxLayout>
#include <QWidget>

namespace heapview {

QToolButton* BarButton(QWidget* parent, QStyle::StandardPixmap icon, const QString& name, const QString& key,
                       const QString& objectName) {
    auto* button = new QToolButton(parent);
    button->setObjectName(objectName);
    button->setIcon(parent->style()->standardIcon(icon));
    button->setAccessibleName(name);
    button->setToolTip(name + " (" + key + ")");
    button->setFocusPolicy(Qt::StrongFocus);
    button->setAutoRaise(false);
    return button;
}

// Guess stays out of `row` although it is already a child of `bar`, so the caller has to place it
// in a layout. It is checkable, because it holds a state where the others trigger a single action.
StepButtons::StepButtons(QWidget* bar, QHBoxLayout* row, const QString& prefix)
    : First(BarButton(bar, QStyle::SP_MediaSkipBackward, QStringLiteral("Na začátek"), QStringLiteral("Home"),
                      prefix + "First")),
      Back(BarButton(bar, QStyle::SP_MediaSeekBackward, QStringLiteral("Krok zpět"), QStringLiteral("←"),
                     prefix + "Back")),
      Play(BarButton(bar, QStyle::SP_MediaPlay, QStringLiteral("Přehrát"), QStringLiteral("P"), prefix + "Play")),
      Forward(BarButton(bar, QStyle::SP_MediaSeekForward, QStringLiteral("Krok vpřed"), QStringLiteral("→"),
                        prefix + "Forward")),
      Last(BarButton(bar, QStyle::SP_MediaSkipForward, QStringLiteral("Na konec"), QStringLiteral("End"),
                     prefix + "Last")),
      Guess(new QToolButton(bar)) {
    for (QToolButton* button : {First, Back, Play, Forward, Last}) row->addWidget(button);
    Guess->setObjectName(prefix + "Guess");
    Guess->setText(QStringLiteral("Hádej"));
    Guess->setCheckable(true);
    Guess->setAccessibleName(QStringLiteral("Hádej: před každým krokem se zeptat, co se stane"));
    Guess->setToolTip(QStringLiteral("Hádej: přehrávání se před každým krokem zeptá, co se stane (H)"));
}

// Icon, accessible name and tooltip change together, so that a screen reader hears the action the
// icon shows. The object name stays `<prefix>Play` in both states, so lookups by it keep working.
void StepButtons::ShowPlaying(bool playing) const {
    Play->setIcon(Play->style()->standardIcon(playing ? QStyle::SP_MediaPause : QStyle::SP_MediaPlay));
    const QString name = playing ? QStringLiteral("Pozastavit") : QStringLiteral("Přehrát");
    Play->setAccessibleName(name);
    Play->setToolTip(name + " (P)");
}

}  // namespace heapview
