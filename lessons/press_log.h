// The presses of the main window's buttons since the program started, noted
// for a lesson: around every handler (the form's hooks), with the value the
// press drew (the value source's observer, installed only while a press
// runs). Noting changes no handler and costs a few stores a press. It is
// apart from the heap view's recording, which runs only while the view is
// shown: a lesson needs every press.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "frame/value_source.h"
#include "lessons/lesson.h"

namespace platform {
class TControl;
class TForm;
}  // namespace platform

namespace lessons {

class PressLog : public frame::ValueObserver {
public:
    // Notes the presses of `form`'s buttons from now on, for as long as the
    // form lives; `recording` says whether the heap view records the press
    // about to run.
    PressLog(platform::TForm& form, std::function<bool()> recording);
    PressLog(const PressLog&) = delete;
    PressLog& operator=(const PressLog&) = delete;

    bool Empty() const { return noted_.empty(); }
    std::size_t Size() const { return noted_.size(); }
    // More presses were made than a lesson holds; the log keeps no more.
    bool Overflowed() const { return noted_.size() > kMaxPresses; }
    // A press drew more than one value, which a lesson cannot say.
    bool DrewTwice() const { return drewTwice_; }
    // The presses noted, each button by its name as it is now.
    std::vector<Press> Presses() const;

    void OnNewValue(int value) override;

private:
    void Before(const platform::TControl& source);
    void After();

    struct Noted {
        const platform::TControl* Button;
        std::int16_t Value;  // 0: none
        bool Recorded;
    };
    std::function<bool()> recording_;
    std::vector<Noted> noted_;
    bool pressing_ = false;
    bool drewTwice_ = false;
    frame::ValueObserver* previous_ = nullptr;
};

}  // namespace lessons
