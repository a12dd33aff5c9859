// The bar that steps through a replay, alike wherever one is stepped: to the
// start, back, play or pause, forward and to the end, each named for screen
// readers with its key in its tooltip; the toggle "Hádej" and, while
// guessing, "Zkusit znovu"; and, where the replay wants them, the speed, the
// counter, "Ukaž", the score and the way into presentation. It plays by a timer of its own: each tick asks its
// owner to step on, and stops where the owner cannot.
#pragma once

#include <QString>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QWidget>

#include <functional>

class QComboBox;
class QHBoxLayout;
class QLabel;

namespace heapview {

// A bar's button: its icon, its name, and its key in the tooltip.
QToolButton* BarButton(QWidget* parent, QStyle::StandardPixmap icon, const QString& name, const QString& key,
                       const QString& objectName);

class StepBar : public QWidget {
public:
    struct Parts {
        QString Buttons;  // object names of the buttons: "<Buttons>First" ... "<Buttons>Guess"
        QString Labels;   // of the counter and the score: "<Labels>Counter", "<Labels>Score"
        QString Name;     // for screen readers: "Přehrávání operace"
        bool Speed = false;
        bool ShowAnswer = false;
        bool Score = false;
        bool Present = false;
        int Milliseconds = 1000;  // a step, without a speed to choose
    };
    // What the bar steps; Forward returns whether it could go on.
    struct Steps {
        std::function<void()> First, Back, Last, ShowAnswer, Present;
        std::function<void()> Retry;  // the same questions again from the start
        std::function<bool()> Forward;
        std::function<bool()> AtEnd;  // playing from the end starts again from the start
        std::function<void(bool guessing)> Guess;
    };

    StepBar(const Parts& parts, QWidget* parent = nullptr);
    void Drive(Steps steps);

    // What the bar allows now: moving back, moving on (and so playing, and
    // to the end), giving an answer away; the counter and the score.
    struct State {
        bool Back = false;
        bool Forward = false;
        bool Play = false;
        bool ShowAnswer = false;
        bool ShowAnswerVisible = false;
        // "Zkusit znovu": while guessing, once something was answered, in
        // the room "Ukaž" takes while a question is open.
        bool Retry = false;
        QString Counter;
        QString Score;
    };
    void Show(const State& state);

    bool Playing() const { return timer_.isActive(); }
    void TogglePlay();
    void Stop();
    void SetGuessing(bool guessing);
    // Where a bar takes more of its owner's controls, before its stretch.
    void Insert(QWidget* widget);

    QToolButton* First;
    QToolButton* Back;
    QToolButton* Play;
    QToolButton* Forward;
    QToolButton* Last;
    QToolButton* Guess;
    QToolButton* Retry;  // "Zkusit znovu"
    QToolButton* Answer = nullptr;   // "Ukaž"
    QToolButton* Present = nullptr;  // "Prezentace"
    QLabel* Counter;
    QLabel* Score = nullptr;
    QComboBox* Speed = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void ShowPlaying();
    void FitButtons();

    Steps steps_;
    QTimer timer_;
    QHBoxLayout* row_;
    int insertAt_ = 0;
    int playingShown_ = -1;  // whether the play button shows pausing; -1 before it shows either
};

}  // namespace heapview
