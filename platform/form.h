// A top-level window with the designed geometry, holding the controls that a
// program's window class adds in its constructor.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bitmap.h"
#include "platform/button.h"
#include "platform/canvas.h"
#include "platform/control.h"
#include "platform/geometry.h"
#include "platform/label.h"
#include "platform/memo.h"
#include "platform/scroll_bar.h"

class QWidget;

namespace platform {

namespace detail {
class FormWindow;
}

// Told around every event handler that a control of the form runs: before it
// starts, and once it has returned.
struct THandlerHooks {
    std::function<void(const TControl& source)> Before;
    std::function<void(const TControl& source)> After;
};

class TForm {
public:
    TForm(const TForm&) = delete;
    TForm& operator=(const TForm&) = delete;
    virtual ~TForm();

    // Runs once, inside TApplication::CreateForm, after construction.
    virtual void FormCreate() {}
    // Runs each time the window is closed; the process ends after the first.
    virtual void FormClose() {}

    std::string Caption() const;
    void Show();
    void Close();

    // The toolkit window, for the platform layer, for features that attach
    // their own windows to it, and for tests.
    QWidget* Widget() const;

    // Runs action whenever the key (as written in menus, e.g. "F2") is
    // pressed while the window has the keyboard.
    void AddShortcut(std::string_view key, TNotifyEvent action);
    // Wraps every handler of the form's controls, those made before and after,
    // in these hooks.
    void AddHandlerHooks(THandlerHooks hooks);

protected:
    explicit TForm(std::string_view caption);

    // Controls are created in the order the window lists them; tabOrder places
    // the focusable ones in the Tab chain.
    TLabel* AddLabel(TBox box, TLabelSize size, std::string_view caption);
    TButton* AddButton(TBox box, std::string_view caption, int tabOrder, TNotifyEvent onClick);
    TBitBtn* AddBitBtn(TBox box, const TBitmap& glyph, int tabOrder, TNotifyEvent onClick);
    TMemo* AddMemo(TBox box, int tabOrder);
    TScrollBar* AddScrollBar(TBox box, TScrollBarKind kind, int tabOrder, TScrollEvent onScroll);

    // Adds a control made by a subclass of the platform layer.
    template <class Control>
    Control* Adopt(std::unique_ptr<Control> control, int tabOrder) {
        Control* raw = control.get();
        Keep(std::move(control), tabOrder);
        return raw;
    }

    QWidget* ClientArea() const;

private:
    void Keep(std::unique_ptr<TControl> control, int tabOrder);
    // Makes onClick the button's handler, run between the hooks.
    void Bind(TButton& button, TNotifyEvent onClick);
    // The handler of source, run between the hooks.
    void RunHandler(const TControl& source, const std::function<void()>& handler);

    std::unique_ptr<detail::FormWindow> window_;
    std::vector<std::unique_ptr<TControl>> controls_;
    std::vector<THandlerHooks> hooks_;

public:
    // The window's drawing surface. Declared after the window it draws on.
    TCanvas Canvas;
};

// Marks controls that are not in the Tab chain.
inline constexpr int kNoTabStop = -1;

}  // namespace platform
