// One recorded operation, replayed: the structure as it stood at each step,
// one line of narration, the operation's code with the current line lit and
// its own values beside it ("v = 45"), the work memory in use, and a bar to
// go to the start, step back, play or pause, step forward, go to the end,
// with a speed control, the step counter and the way into presentation.
// Without a replay it shows the structure as it is. Zooming the picture
// enlarges the code and the narration with it; presenting leaves only the
// picture, the narration and the code, in large type.
//
// Guessing ("Hádej", key H), stepping forward stops before each question of
// the operation: the narration asks it over the picture of the step before,
// the records that can answer it are offered in the picture, and the step is
// shown once it is answered or shown ("Ukaž", key U). A score line counts
// the questions answered rightly at the first try.
#pragma once

#include <QTimer>
#include <QWidget>

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>

#include "heapview/questions.h"
#include "heapview/picture_page.h"
#include "heapview/replay.h"
#include "heapview/snapshot.h"
#include "heapview/step_buttons_widget.h"

class QComboBox;
class QLabel;
class QToolButton;

namespace heapview {

class CodeListingWidget;
class HeapPictureWidget;

class ReplayPanel : public QWidget, public PicturePage {
public:
    // The names tell the panel's parts apart in tests and to screen readers.
    ReplayPanel(const QString& pictureName, QWidget* parent = nullptr);

    // Shows the replay at the given step, under the title, or under "Poslední
    // operace: ..." without one.
    void Show(std::shared_ptr<const Replay> replay, std::size_t step, const QString& title = {});
    // Shows the structure as it is, without a replay to step through,
    // and why there is none when there is a reason to give.
    void ShowSnapshot(const HeapSnapshot& snapshot, const QString& note = {});

    const Replay* Shown() const { return replay_.get(); }
    std::size_t Step() const { return step_; }
    bool Playing() const { return timer_.isActive(); }
    HeapPictureWidget* Picture() const { return picture_; }
    CodeListingWidget* Code() const { return code_; }

    // Offers the whole picture, not only what is scrolled into sight, and
    // the replay shown under its title.
    QWidget* PictureWidget() const override;
    Drawing PictureDrawing() const override;
    const Replay* StepsReplay() const override { return replay_.get(); }
    QString StepsTitle() const override;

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
    bool Guessing() const { return guessing_; }
    // The question open now, asked before step Step() + 1, or nullptr.
    const Question* Asked() const { return asked_; }
    // The exercise of the replay shown, while guessing.
    const Exercise* CurrentExercise() const { return exercise_ ? &*exercise_ : nullptr; }
    // Answers the open question with a record's id, or kNilId for nil.
    void Answer(RecordId chosen);
    // Gives the open question's answer away.
    void ShowAnswer();
    // Told when the user turns guessing on or off here.
    void SetOnGuessing(std::function<void(bool guessing)> onGuessing) { onGuessing_ = std::move(onGuessing); }
    // Told whenever a question opens (true) or its step is left (false), so
    // that what else the view shows can keep the answer back meanwhile.
    void SetOnAsking(std::function<void(bool asking)> onAsking) { onAsking_ = std::move(onAsking); }
    // Hides the bar of its own, where one control drives several panels.
    void SetBarVisible(bool visible);

    // How much larger than normal the code and the narration are drawn: the
    // picture's scale against the scale that fits it.
    double TextScale() const { return textScale_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A new scene is a replay shown afresh: its picture fits anew.
    void GoTo(std::size_t step, bool newScene = false);
    void UpdateBar();
    // Forward by one step, or to the question before it while guessing.
    void Advance();
    void Ask(const Question& question);
    // Leaves the open question, if any; the picture offers nothing more.
    void CloseQuestion();
    void ShowVerdict(const QString& text);
    void StartExercise();
    void ShowParts();
    // The code as tall as the room the picture leaves it.
    void LimitCode();
    // Follows the picture's zoom with the text, once the picture is laid out.
    void FollowZoom();
    void FillArea();
    void ApplyFonts();

    std::shared_ptr<const Replay> replay_;
    std::size_t step_ = 0;
    QTimer timer_;
    bool presenting_ = false;
    bool filling_ = false;
    double fitted_ = 0;  // the picture's scale when it last fitted its area
    double textScale_ = 1.0;
    std::function<void()> onPresent_;
    bool guessing_ = false;
    bool barShown_ = true;
    std::optional<Exercise> exercise_;
    const Replay* exerciseOf_ = nullptr;
    const Question* asked_ = nullptr;
    std::function<void(bool)> onAsking_;
    std::function<void(bool)> onGuessing_;

    QLabel* title_;
    HeapPictureWidget* picture_;
    QLabel* narration_;
    QLabel* codeTitle_;
    QLabel* values_;
    CodeListingWidget* code_;
    QWidget* codeBox_;
    QWidget* side_;
    QWidget* bar_;
    QLabel* counter_;
    QLabel* work_;
    QLabel* workList_;
    QComboBox* speed_;
    std::optional<StepButtons> steps_;
    QToolButton* present_;
    QToolButton* show_;
    QLabel* score_;
    QLabel* verdict_;
};

}  // namespace heapview
