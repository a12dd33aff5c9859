/*
 * Lays out the replay's controls in one row and turns clicks and timer ticks into calls on its
 * owner's callbacks. The constructor builds the widgets, Drive hands over the callbacks and
 * connects the buttons, and from then on the owner reports what is allowed through Show. Whether
 * it is playing is held in the timer alone, and ShowPlaying copies that to the play button after a
 * change. The bar keeps no position in the replay: it learns of the end from what Forward and
 * AtEnd return.
 */
#include "heapview/window/step_bar.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>

#include <algorithm>
#include <array>

namespace heapview {
namespace {

struct Speed {
    const char* Name;
    int Milliseconds;  // per step
};
// The index here is also the index in the speed box, which is filled in this order. Adding or
// removing a speed means changing the array's size and the upper bound 3 of the clamp in the
// constructor too.
constexpr std::array<Speed, 4> kSpeeds{{
    {"2 s", 2000},
    {"1 s", 1000},
    {"0,4 s", 400},
    {"0,1 s", 100},
}};
constexpr int kDefaultSpeed = 1;

}  // namespace

// The parent must not be null: it owns the button and its style supplies the icon. An empty key
// would leave empty brackets in the tooltip, so such a caller sets its own tooltip afterwards, as
// the constructor does for Retry.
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

// Parts decides which optional controls exist. Those not asked for keep their null pointers from
// the header, so code using Answer, Present, Score or Speed has to check first.
StepBar::StepBar(const Parts& parts, QWidget* parent)
    : QWidget(parent),
      First(BarButton(this, QStyle::SP_MediaSkipBackward, QStringLiteral("Na začátek"), QStringLiteral("Home"),
                      parts.Buttons + "First")),
      Back(BarButton(this, QStyle::SP_MediaSeekBackward, QStringLiteral("Krok zpět"), QStringLiteral("←"),
                     parts.Buttons + "Back")),
      Play(BarButton(this, QStyle::SP_MediaPlay, QStringLiteral("Přehrát"), QStringLiteral("P"), parts.Buttons + "Play")),
      Forward(BarButton(this, QStyle::SP_MediaSeekForward, QStringLiteral("Krok vpřed"), QStringLiteral("→"),
                        parts.Buttons + "Forward")),
      Last(BarButton(this, QStyle::SP_MediaSkipForward, QStringLiteral("Na konec"), QStringLiteral("End"),
                     parts.Buttons + "Last")),
      Guess(new QToolButton(this)),
      Retry(BarButton(this, QStyle::SP_BrowserReload, QStringLiteral("Zkusit znovu: stejné otázky od začátku"),
                      QString(), parts.Buttons + "Retry")),
      Counter(new QLabel(this)) {
    setObjectName(parts.Labels + "Bar");
    setAccessibleName(parts.Name);
    Guess->setObjectName(parts.Buttons + "Guess");
    Guess->setText(QStringLiteral("Hádej"));
    Guess->setCheckable(true);
    Guess->setAccessibleName(QStringLiteral("Hádej: před každým krokem se zeptat, co se stane"));
    Guess->setToolTip(QStringLiteral("Hádej: přehrávání se před každým krokem zeptá, co se stane (H)"));
    Counter->setObjectName(parts.Labels + "Counter");

    row_ = new QHBoxLayout(this);
    row_->setContentsMargins(0, 0, 0, 0);
    for (QToolButton* button : {First, Back, Play, Forward, Last}) row_->addWidget(button);
    row_->addSpacing(8);
    if (parts.Speed) {
        Speed = new QComboBox(this);
        Speed->setObjectName(parts.Buttons + "Speed");
        Speed->setAccessibleName(QStringLiteral("Rychlost přehrávání"));
        Speed->setToolTip(QStringLiteral("Jak dlouho trvá jeden krok přehrávání"));
        for (const auto& speed : kSpeeds) Speed->addItem(QString::fromUtf8(speed.Name));
        Speed->setCurrentIndex(kDefaultSpeed);
        auto* label = new QLabel(QStringLiteral("Krok:"), this);
        label->setBuddy(Speed);
        row_->addWidget(label);
        row_->addWidget(Speed);
        row_->addSpacing(12);
        // Connected after the default is chosen, so that choice does not reach this handler and
        // the interval is set separately below. The clamp keeps an index of -1, which a combo box
        // gives when nothing is selected, inside the table: it becomes 0, 2000 ms.
        QObject::connect(Speed, &QComboBox::currentIndexChanged, this, [this](int index) {
            timer_.setInterval(kSpeeds[static_cast<std::size_t>(std::clamp(index, 0, 3))].Milliseconds);
        });
        timer_.setInterval(kSpeeds[kDefaultSpeed].Milliseconds);
    } else {
        timer_.setInterval(parts.Milliseconds);
    }
    // Remembers the place just before the counter for Insert. Five buttons and a spacing make 6;
    // with the speed's label, box and spacing it is 9.
    insertAt_ = row_->count();
    row_->addWidget(Counter);
    row_->addSpacing(12);
    row_->addWidget(Guess);
    Retry->setText(QStringLiteral("Zkusit znovu"));
    Retry->setToolTip(QStringLiteral("Položí stejné otázky znovu od začátku, skóre od nuly"));
    Retry->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // Hidden until Show is given a state that wants it, as is the answer button below.
    Retry->setVisible(false);
    row_->addWidget(Retry);
    if (parts.ShowAnswer) {
        Answer = new QToolButton(this);
        Answer->setObjectName(parts.Buttons + "ShowAnswer");
        Answer->setText(QStringLiteral("Ukaž"));
        Answer->setAccessibleName(QStringLiteral("Ukaž odpověď"));
        Answer->setToolTip(QStringLiteral("Ukáže správnou odpověď na otázku (U)"));
        Answer->setVisible(false);
        row_->addWidget(Answer);
    }
    if (parts.Score) {
        Score = new QLabel(this);
        Score->setObjectName(parts.Labels + "Score");
        // On a narrow screen the score takes two lines rather than widen the view.
        Score->setWordWrap(true);
        row_->addWidget(Score);
    }
    row_->addStretch(1);
    if (parts.Present) {
        Present = BarButton(this, QStyle::SP_TitleBarMaxButton, QStringLiteral("Prezentace na celou obrazovku"),
                            QStringLiteral("F11, zpět F11 nebo Esc"), parts.Buttons + "Present");
        Present->setText(QStringLiteral("Prezentace"));
        Present->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        row_->addWidget(Present);
    }
    // A tick without a Forward callback, as before Drive, stops playing just as a refused step
    // does.
    QObject::connect(&timer_, &QTimer::timeout, this, [this] {
        if (!steps_.Forward || !steps_.Forward()) Stop();
    });
}

// Where the bar is narrower than it would be, "Prezentace" and then "Zkusit
// znovu" keep only their pictures, so that no control is pushed out of the view.
void StepBar::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    FitButtons();
}

// Starts again from full captions on each call, so that a bar that has grown gets its texts back.
// The width is then measured anew before each button: if the row wants 760 in a bar of 700,
// Present loses its text, and Retry follows only if the row still wants more than 700.
void StepBar::FitButtons() {
    const std::array<QToolButton*, 2> shrinking{Present, Retry};
    for (QToolButton* button : shrinking)
        if (button) {
            const QSignalBlocker quiet(button);
            button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        }
    // isVisibleTo asks whether the button would show along with the bar, so the fitting also works
    // before the bar itself is on the screen.
    for (QToolButton* button : shrinking)
        if (button && button->isVisibleTo(this) && sizeHint().width() > width()) {
            const QSignalBlocker quiet(button);
            button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        }
}

// Meant to be called once: a second call would connect every button again and each click would act
// twice.
void StepBar::Drive(Steps steps) {
    steps_ = std::move(steps);
    // The handlers hold references to the functions inside steps_, not copies, so steps_ must be
    // filled first and the argument has to be a member of it. An action left empty makes its
    // button do nothing.
    const auto call = [](const std::function<void()>& action) {
        return [&action] {
            if (action) action();
        };
    };
    QObject::connect(First, &QToolButton::clicked, this, call(steps_.First));
    QObject::connect(Back, &QToolButton::clicked, this, call(steps_.Back));
    QObject::connect(Play, &QToolButton::clicked, this, [this] { TogglePlay(); });
    // Not passed through call: Forward returns bool, and converting it to a void function would
    // leave a reference to a temporary. The result is dropped here, as only the timer needs to
    // know that the end was reached.
    QObject::connect(Forward, &QToolButton::clicked, this, [this] {
        if (steps_.Forward) steps_.Forward();
    });
    QObject::connect(Last, &QToolButton::clicked, this, call(steps_.Last));
    QObject::connect(Guess, &QToolButton::toggled, this, [this](bool on) {
        if (steps_.Guess) steps_.Guess(on);
    });
    QObject::connect(Retry, &QToolButton::clicked, this, call(steps_.Retry));
    if (Answer) QObject::connect(Answer, &QToolButton::clicked, this, call(steps_.ShowAnswer));
    if (Present) QObject::connect(Present, &QToolButton::clicked, this, call(steps_.Present));
}

void StepBar::Show(const State& state) {
    First->setEnabled(state.Back);
    Back->setEnabled(state.Back);
    Forward->setEnabled(state.Forward);
    Last->setEnabled(state.Forward);
    Play->setEnabled(state.Play);
    Counter->setText(state.Counter);
    Retry->setVisible(state.Retry);
    if (Answer) {
        Answer->setVisible(state.ShowAnswerVisible);
        Answer->setEnabled(state.ShowAnswer);
    }
    if (Score) {
        Score->setText(state.Score);
        Score->setVisible(!state.Score.isEmpty());
    }
    // Losing the right to play also ends playing under way, so the icon is brought up to date
    // after this.
    if (!state.Play) timer_.stop();
    ShowPlaying();
    FitButtons();  // before the new texts widen the bar
}

// Pausing works at any time, but starting requires an enabled play button, which matters when the
// call comes from a key and not from a click. At the end the replay is first rewound. The first
// step then comes after one whole interval, not at once.
void StepBar::TogglePlay() {
    if (timer_.isActive()) {
        timer_.stop();
    } else if (Play->isEnabled()) {
        if (steps_.AtEnd && steps_.AtEnd() && steps_.First) steps_.First();
        timer_.start();
    }
    ShowPlaying();
}

void StepBar::Stop() {
    timer_.stop();
    ShowPlaying();
}

// Sets the toggle without its signal, so that an owner announcing the mode is not called back
// through steps_.Guess.
void StepBar::SetGuessing(bool guessing) {
    const QSignalBlocker quiet(Guess);
    Guess->setChecked(guessing);
}

// Each call takes two places in the row, the widget and its spacing, so later widgets line up
// after earlier ones: from 6, the first goes to 6 and the next to 8.
void StepBar::Insert(QWidget* widget) {
    row_->insertWidget(insertAt_++, widget);
    row_->insertSpacing(insertAt_++, 12);
}

// The icon changes only when playing starts or stops: the style loads it
// afresh from its file each time it is asked.
void StepBar::ShowPlaying() {
    const bool playing = timer_.isActive();
    if (playingShown_ == static_cast<int>(playing)) return;
    playingShown_ = playing;
    Play->setIcon(style()->standardIcon(playing ? QStyle::SP_MediaPause : QStyle::SP_MediaPlay));
    const QString name = playing ? QStringLiteral("Pozastavit") : QStringLiteral("Přehrát");
    Play->setAccessibleName(name);
    Play->setToolTip(name + " (P)");
}

}  // namespace heapview
