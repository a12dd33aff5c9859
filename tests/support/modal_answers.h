// Answers the real modal dialogs a test opens, from inside the event loop that
// shows them, as a user would: each dialog that comes up gets the next answer.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace testing_support {

// Looks for a modal dialog on every turn of the event loop while it lives. A
// dialog is new when it is not the one answered last, so one that is back in
// front after a dialog it opened has closed gets an answer of its own. An
// answer that opens another dialog must do so from the event loop (a
// single-shot timer), not while it runs: the next answer comes from the same
// timer. A deadline only rescues dialogs left unanswered, and fails the test;
// so does an answer left unused.
class ModalAnswers {
public:
    using Answer = std::function<void(QDialog& dialog)>;

    explicit ModalAnswers(std::vector<Answer> answers) : answers_(std::move(answers)) {
        QObject::connect(&look_, &QTimer::timeout, [this] { Look(); });
        look_.start(10);
        deadline_.setSingleShot(true);
        QObject::connect(&deadline_, &QTimer::timeout, [this] { Rescue(); });
        deadline_.start(20000);
    }
    ~ModalAnswers() { EXPECT_EQ(next_, answers_.size()) << "dialogs that never came up"; }
    ModalAnswers(const ModalAnswers&) = delete;
    ModalAnswers& operator=(const ModalAnswers&) = delete;

private:
    void Look() {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || dialog == last_ || next_ == answers_.size()) return;
        last_ = dialog;
        answers_[next_++](*dialog);
    }
    void Rescue() {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QDialog*>(widget); dialog && dialog->isVisible()) {
                ADD_FAILURE() << "a dialog left unanswered: " << dialog->metaObject()->className();
                dialog->reject();
            }
    }

    std::vector<Answer> answers_;
    std::size_t next_ = 0;
    QPointer<QDialog> last_;
    QTimer look_;
    QTimer deadline_;
};

}  // namespace testing_support
