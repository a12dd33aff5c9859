// The heap view: a second window, opened and hidden by F2, that shows the
// records behind the main window's structure, a drawing of them, the log of
// every allocation and free, and how the last tree was freed. It exists only
// once the user first asks for it. Internal to the platform layer.
#pragma once

#include <QWidget>

#include <cstdint>
#include <memory>
#include <string>

#include "frame/heap_model.h"
#include "platform/geometry.h"

class QLabel;
class QPlainTextEdit;
class QScrollArea;
class QTabWidget;
class QTableView;

namespace platform {

inline constexpr TSize kHeapViewSize{660, 560};

// Where the heap view's outer frame goes: right of the main window's frame,
// else left of it, else as far right as the screen allows; never above or
// left of the screen, and shrunk to fit it.
TBox PlaceBeside(TBox main, TSize view, TBox screen);

namespace detail {

class HeapPictureWidget;
class HeapTableModel;

class HeapViewWindow : public QWidget {
public:
    HeapViewWindow(const std::string& programTitle, frame::HeapModel::Describer describe, QWidget* mainWindow);
    ~HeapViewWindow() override;

    // Shows the view beside the main window, or hides it.
    void Toggle();
    // After a handler: reads the structure again and, while shown, redraws.
    void Refresh();

    const frame::HeapModel& Model() const { return model_; }

private:
    void UpdateWidgets();
    void UpdateDisposal();
    void AppendLog();
    void PlaceFirstTime();

    frame::HeapModel model_;
    QWidget* mainWindow_;
    bool placed_ = false;
    bool dirty_ = false;
    std::uint64_t logShown_ = 0;
    frame::RecordId disposalShown_ = frame::kNilId;

    QLabel* counts_;
    QLabel* pointers_;
    QTabWidget* tabs_;
    QScrollArea* pictureArea_;
    HeapPictureWidget* picture_;
    QWidget* disposalPage_;
    QLabel* disposalText_;
    QScrollArea* disposalArea_;
    HeapPictureWidget* disposalPicture_;
    QTableView* table_;
    HeapTableModel* tableModel_;
    QPlainTextEdit* log_;
};

}  // namespace detail
}  // namespace platform
