// The toolkit window behind a TForm. Internal to the platform layer.
#pragma once

#include <QWidget>

#include <functional>
#include <utility>
#include <vector>

#include "platform/canvas_picture.h"

namespace platform::detail {

class FormWindow : public QWidget {
public:
    explicit FormWindow(std::function<void()> onClose);

    void AddTabStop(int tabOrder, QWidget* control);

    // The picture drawn through the form's canvas, kept for every repaint,
    // at the resolution of the window's screen. Transparent where nothing was
    // drawn, and grown to cover the window whenever it is asked for.
    CanvasPicture& Picture();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void KeepOnScreen();
    void FitOuterFrame();

    std::function<void()> onClose_;
    std::vector<std::pair<int, QWidget*>> tabStops_;
    bool outerFitted_ = false;
    bool placed_ = false;  // kept on its screen when first shown
    CanvasPicture picture_;
};

}  // namespace platform::detail
