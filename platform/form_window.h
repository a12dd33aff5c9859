// The toolkit window behind a TForm. Internal to the platform layer.
#pragma once

#include <QImage>
#include <QWidget>

#include <functional>
#include <utility>
#include <vector>

namespace platform::detail {

class FormWindow : public QWidget {
public:
    explicit FormWindow(std::function<void()> onClose);

    void AddTabStop(int tabOrder, QWidget* control);

    // The picture drawn through the form's canvas, kept for every repaint.
    // Made on first use, transparent where nothing was drawn, and grown to
    // cover the window whenever it is asked for.
    QImage& CanvasSurface();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void FitOuterFrame();

    std::function<void()> onClose_;
    std::vector<std::pair<int, QWidget*>> tabStops_;
    bool outerFitted_ = false;
    QImage canvasSurface_;
};

}  // namespace platform::detail
