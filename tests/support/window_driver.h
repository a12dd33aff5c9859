// Drives a real window in tests: creates it as the program body does, clicks
// its real controls, records message boxes, and closes it at the end.
#pragma once

#include <QApplication>
#include <gtest/gtest.h>
#include <QPlainTextEdit>
#include <QTest>
#include <QWidget>

#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/control.h"
#include "platform/form.h"
#include "platform/label.h"
#include "platform/memo.h"
#include "platform/message_box.h"

namespace testing_support {

// Clicks a control with the left mouse button in its middle, as a user does.
inline void Click(const platform::TControl* control) {
    QTest::mouseClick(control->Widget(), Qt::LeftButton, Qt::NoModifier, control->Widget()->rect().center());
}

inline void ClickTimes(const platform::TControl* control, int times) {
    for (int i = 0; i < times; ++i) Click(control);
}

// The widget that takes the keyboard for a control: the control's own, or the
// one it hands its focus to.
inline QWidget* KeyboardWidget(const platform::TControl* control) {
    QWidget* widget = control->Widget();
    while (widget->focusProxy()) widget = widget->focusProxy();
    return widget;
}

// Types text at the end of a memo, as a user does.
inline void TypeInto(const platform::TMemo* memo, const QString& text) {
    QPlainTextEdit* edit = memo->TextBox();
    edit->setFocus();
    edit->moveCursor(QTextCursor::End);
    QTest::keyClicks(edit, text);
}

inline QString MemoText(const platform::TMemo* memo) {
    return memo->TextBox()->toPlainText();
}

template <class... Labels>
std::vector<std::string> Captions(const Labels*... labels) {
    return {labels->Caption()...};
}

// A control and the box, in client-area pixels, it was designed to fill.
struct Placement {
    const char* Name;
    const platform::TControl* Control;
    platform::TBox Box;
};

inline void ExpectPlaced(std::initializer_list<Placement> placements) {
    for (const auto& [name, control, box] : placements) {
        const platform::TBox b = control->Bounds();
        EXPECT_EQ((std::array<int, 4>{b.Left, b.Top, b.Width, b.Height}),
                  (std::array<int, 4>{box.Left, box.Top, box.Width, box.Height}))
            << name;
    }
}

// A window made as the program body makes it: constructed, FormCreate, shown.
// Closed through the window (FormClose) when the test ends, if still open.
template <class Form>
class OpenWindow {
public:
    template <class... Args>
    explicit OpenWindow(Args&&... args) : form_(std::make_unique<Form>(std::forward<Args>(args)...)) {
        form_->FormCreate();
        form_->Show();
        QApplication::processEvents();
    }
    ~OpenWindow() {
        if (form_->Widget()->isVisible()) form_->Close();
    }
    Form* operator->() const { return form_.get(); }
    Form& operator*() const { return *form_; }

private:
    std::unique_ptr<Form> form_;
};

// Records every message the window shows, with a snapshot taken by `snapshot`
// while the box would be up; the box itself is not shown.
class MessageRecorder {
public:
    struct Shown {
        std::string Text;
        std::vector<std::string> State;
    };
    explicit MessageRecorder(std::function<std::vector<std::string>()> snapshot = {})
        : snapshot_(std::move(snapshot)),
          presenter_([this](std::string_view text) {
              shown_.push_back({std::string(text), snapshot_ ? snapshot_() : std::vector<std::string>{}});
          }) {}
    const std::vector<Shown>& Messages() const { return shown_; }

private:
    std::function<std::vector<std::string>()> snapshot_;
    std::vector<Shown> shown_;
    platform::ScopedMessagePresenter presenter_;
};

}  // namespace testing_support
