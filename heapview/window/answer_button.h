// A place that answers a question when chosen: laid over a record's box in
// the picture, transparent but for its outline, so that the box under it
// stays readable; or showing its name, as the empty place (nil) in the
// picture's corner and a decision's options ("doleva") beside the question
// do. Reachable by Tab and the arrow keys, chosen by a click, Enter or
// Space, and named for screen readers by what it stands for ("#3, 70").
#pragma once

#include <QAbstractButton>

#include <functional>

#include "heapview/model/record.h"

namespace heapview {

class AnswerButton : public QAbstractButton {
public:
    // How it looks once the question is answered.
    enum class Mark : std::uint8_t { None, Correct, Wrong };

    // `id`: the record it stands for, kNilId for nil, or an option's place.
    AnswerButton(RecordId id, const QString& name, QWidget* parent);

    RecordId Id() const { return id_; }
    void SetMark(Mark mark);
    Mark Marked() const { return mark_; }
    // The empty place shows its name, "nil"; a record's box shows its own.
    void SetShowsName(bool shows) { showsName_ = shows; }
    // Told of an arrow key: -1 for the place before, +1 for the one after.
    void SetOnArrow(std::function<void(int step)> onArrow) { onArrow_ = std::move(onArrow); }

    // Showing its name, as large as the name needs.
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;

private:
    RecordId id_;
    Mark mark_ = Mark::None;
    bool showsName_ = false;
    std::function<void(int)> onArrow_;
};

}  // namespace heapview
