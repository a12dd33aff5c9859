// The modal message box, and the hook that lets tests see what it would show.
#pragma once

#include <functional>
#include <string_view>

namespace platform {

// Shows text in a modal box with one OK button and waits until it is closed.
void ShowMessage(std::string_view text);

// Who shows the box. The default presenter is the real modal box; tests put in
// one that records the text and the window's state at that moment.
using TMessagePresenter = std::function<void(std::string_view text)>;

// Installs a presenter for its lifetime and restores the previous one after.
class ScopedMessagePresenter {
public:
    explicit ScopedMessagePresenter(TMessagePresenter presenter);
    ~ScopedMessagePresenter();
    ScopedMessagePresenter(const ScopedMessagePresenter&) = delete;
    ScopedMessagePresenter& operator=(const ScopedMessagePresenter&) = delete;

private:
    TMessagePresenter previous_;
};

// The real box: no icon, fixed frame, OK both default and cancel, captioned
// with the application title, text wrapped at half the screen width, centred
// on the screen, wholly within its available area.
void PresentMessageBox(std::string_view text);

}  // namespace platform
