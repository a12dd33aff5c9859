// The main window's buttons, repeated in the view for when the view covers
// them (a small or scaled screen): the same captions and pictures, and a
// click presses the main window's own button, so that its handler runs, and
// is recorded, exactly as if pressed there. Each follows its original's
// state: disabled, hidden or renamed there, the same here.
#pragma once

#include <QPointer>
#include <QWidget>

#include <vector>

class QAbstractButton;
class QToolButton;

namespace heapview {

class ProgramControls : public QWidget {
public:
    explicit ProgramControls(QWidget* mainWindow, QWidget* parent = nullptr);

    // Copies each original's caption, picture and state again.
    void Refresh();
    // The repeated buttons, in the order the main window shows them.
    std::vector<QToolButton*> Buttons() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Repeated {
        QPointer<QAbstractButton> Original;
        QToolButton* Copy;
    };
    std::vector<Repeated> repeated_;
};

}  // namespace heapview
