// One recorded operation, replayed: the structure as it stood at each step,
// one line of narration, the operation's code with the current line lit and
// its own values beside it ("v = 45"), the work memory in use, and the bar
// that steps it (step_bar.h). Without a replay it shows the structure as it
// is. Zooming the picture enlarges the code and the narration with it;
// presenting leaves only the picture, the narration and the code, in large
// type.
//
// Guessing ("Hádej", key H), stepping forward stops before each question of
// the operation (stepper.h): the narration asks it over the picture of the
// step before, the records that can answer it are offered in the picture,
// and the step is shown once it is answered or shown ("Ukaž", key U). A
// score line counts the questions answered rightly at the first try; once
// all are answered, the missed ones are listed, each a link to its step,
// and "Zkusit znovu" asks them all again.
#pragma once

#include <QWidget>

#include <cstddef>
#include <functional>
#include <memory>

#include "heapview/model/questions.h"
#include "heapview/model/replay.h"
#include "heapview/model/results.h"
#include "heapview/model/snapshot.h"
#include "heapview/model/stepper.h"
#include "heapview/picture/export.h"

class QHBoxLayout;
class QLabel;

namespace heapview {

class AnswerRow;
class CodeListingWidget;
class ExerciseEnd;
class HeapPictureWidget;
class StepBar;

class ReplayView : public QWidget {
public:
    // The names tell the view's parts apart in tests and to screen readers.
    ReplayView(const QString& pictureName, QWidget* parent = nullptr);

    // Shows the replay at the given step, under the title, or under "Poslední
    // operace: ..." without one.
    void Show(std::shared_ptr<const Replay> replay, std::size_t step, const QString& title = {});
    // Shows the structure as it is, without a replay to step through,
    // and why there is none when there is a reason to give.
    void ShowSnapshot(const HeapSnapshot& snapshot, const QString& note = {});

    const Replay* Shown() const { return stepper_.Shown(); }
    std::shared_ptr<const Replay> SharedReplay() const;
    std::size_t Step() const { return stepper_.Step(); }
    bool Playing() const;
    HeapPictureWidget* Picture() const { return picture_; }
    CodeListingWidget* Code() const { return code_; }
    QString Title() const;
    // The whole picture, not only what is scrolled into sight.
    Drawing PictureDrawing() const;

    void First();
    void Back();
    void Forward();
    void Last();
    void TogglePlay();

    // Large type and nothing but the picture, the narration and the code.
    void SetPresenting(bool presenting);
    bool Presenting() const { return presenting_; }
    // Run by the bar's presentation button.
    void SetOnPresent(std::function<void()> onPresent) { onPresent_ = std::move(onPresent); }
    // Guessing: each question of the replay is asked before its step.
    void SetGuessing(bool guessing);
    bool Guessing() const { return stepper_.Guessing(); }
    // The question open now, asked before step Step() + 1, or nullptr.
    const Question* Asked() const { return stepper_.Asked(); }
    // The exercise of the replay shown, while guessing.
    const Exercise* CurrentExercise() const { return stepper_.CurrentExercise(); }
    // Answers the open question: a record's id or kNilId for nil, an
    // option's place or a number, as its kind asks.
    void Answer(Choice chosen);
    // Gives the open question's answer away.
    void ShowAnswer();
    // The same questions again from the start, nothing answered yet.
    void Retry();
    // Every question answered or shown from now on goes to the results.
    void NoteAnswers(Results& results) {
        stepper_.SetOnAnswered([&results](ReplayReader& reader, const Question& question, const Exercise& exercise) {
            results.Note(reader, question, exercise);
        });
    }
    // To the step that answers a missed question, saying what was missed.
    void Review(std::size_t step);
    // Told when the user turns guessing on or off here.
    void SetOnGuessing(std::function<void(bool guessing)> onGuessing) { onGuessing_ = std::move(onGuessing); }
    // Told whenever a question opens (true) or its step is left (false), so
    // that what else the view shows can keep the answer back meanwhile.
    void SetOnAsking(std::function<void(bool asking)> onAsking) { onAsking_ = std::move(onAsking); }

    // How much larger than normal the code and the narration are drawn: the
    // picture's scale against the scale that fits it.
    double TextScale() const { return textScale_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Shows the stepper's step, or its open question; a new scene is a
    // replay shown afresh, whose picture fits anew.
    void ShowStep(bool newScene = false);
    void Ask();
    void UpdateBar();
    void ShowVerdict(const QString& text);
    void ShowParts();
    // The code as tall as the room the picture leaves it.
    void LimitCode();
    int FixedHeight() const;
    int TextHeight() const;   // the fixed lines and the code at its least
    int PictureRoom() const;  // the least the picture keeps
    // Follows the picture's zoom with the text, once the picture is laid out.
    void FollowZoom();
    void FillArea();
    void ApplyFonts();

    Stepper stepper_;
    const frame::OperationCode* shownCode_ = nullptr;  // whose lines the code box holds
    bool asking_ = false;  // the question in sight, told to onAsking_
    bool presenting_ = false;
    bool filling_ = false;
    // A step shown while the view is out of sight in its window (another
    // page is in front), not put into the widgets until the view is shown.
    bool waiting_ = false;
    bool waitingScene_ = false;
    double fitted_ = 0;  // the picture's scale when it last fitted its area
    double textScale_ = 1.0;
    std::function<void()> onPresent_;
    std::function<void(bool)> onAsking_;
    std::function<void(bool)> onGuessing_;

    QLabel* title_;
    HeapPictureWidget* picture_;
    QLabel* narration_;
    QLabel* codeTitle_;
    QLabel* presentedStep_;
    QLabel* values_;
    CodeListingWidget* code_;
    QWidget* codeBox_;
    QWidget* side_;
    StepBar* bar_;
    QLabel* work_;
    QLabel* workList_;
    QLabel* verdict_;
    AnswerRow* answers_;
    QHBoxLayout* askedLine_;
    ExerciseEnd* end_;
};

}  // namespace heapview
