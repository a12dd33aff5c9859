// One recorded operation, replayed: the structure as it stood at each step,
// one line of narration, the operation's code with the current line lit, the
// step counter and the work memory in use, and a bar to go to the start,
// step back, play or pause, step forward, go to the end, with a speed
// control. Keys while the panel has the keyboard: Home, Left, P, Right, End.
// Without a replay it shows the structure as it is.
#pragma once

#include <QIcon>
#include <QTimer>
#include <QWidget>

#include <cstddef>
#include <memory>

#include "heapview/replay.h"
#include "heapview/snapshot.h"

class QComboBox;
class QLabel;
class QListWidget;
class QToolButton;

namespace heapview {

class HeapPictureWidget;

class ReplayPanel : public QWidget {
public:
    // The names tell the panel's parts apart in tests and to screen readers.
    ReplayPanel(const QString& pictureName, QWidget* parent = nullptr);

    // Shows the replay at the given step.
    void Show(std::shared_ptr<const Replay> replay, std::size_t step);
    // Shows the structure as it is, without a replay to step through,
    // and why there is none when there is a reason to give.
    void ShowSnapshot(const HeapSnapshot& snapshot, const QString& note = {});

    const Replay* Shown() const { return replay_.get(); }
    std::size_t Step() const { return step_; }
    bool Playing() const { return timer_.isActive(); }
    HeapPictureWidget* Picture() const { return picture_; }

    void First();
    void Back();
    void Forward();
    void Last();
    void TogglePlay();

private:
    // A new scene is a replay shown afresh: its picture fits anew.
    void GoTo(std::size_t step, bool newScene = false);
    void UpdateBar();

    std::shared_ptr<const Replay> replay_;
    std::size_t step_ = 0;
    QTimer timer_;

    QLabel* title_;
    HeapPictureWidget* picture_;
    QLabel* narration_;
    QLabel* codeTitle_;
    QListWidget* code_;
    QLabel* counter_;
    QLabel* work_;
    QLabel* workList_;
    QToolButton* first_;
    QToolButton* back_;
    QToolButton* play_;
    QToolButton* forward_;
    QToolButton* last_;
    QComboBox* speed_;
    QIcon playIcon_;
    QIcon pauseIcon_;
};

}  // namespace heapview
