// The toolkit window behind a TForm. Internal to the platform layer.
#pragma once

#include <QWidget>

#include <functional>
#include <utility>
#include <vector>

namespace platform::detail {

class FormWindow : public QWidget {
public:
    explicit FormWindow(std::function<void()> onClose);

    void AddTabStop(int tabOrder, QWidget* control);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void FitOuterFrame();

    std::function<void()> onClose_;
    std::vector<std::pair<int, QWidget*>> tabStops_;
    bool outerFitted_ = false;
};

}  // namespace platform::detail
