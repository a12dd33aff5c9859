// The heap view: a second window, opened and hidden by F2, that shows the
// records behind the main window's structure, a drawing of them, the log of
// every allocation and free, and how the last tree was freed. It exists only
// once the user first asks for it.
#pragma once

#include <QWidget>

#include <cstdint>
#include <memory>
#include <string>

#include "heapview/model.h"
#include "platform/form.h"
#include "platform/geometry.h"

class QLabel;
class QPlainTextEdit;
class QScrollArea;
class QTabWidget;
class QTableView;

namespace heapview {

class HeapPictureWidget;
class HeapTableModel;

class HeapViewWindow : public QWidget {
public:
    HeapViewWindow(const std::string& programTitle, HeapModel::Describer describe, QWidget* mainWindow);
    ~HeapViewWindow() override;

    // Shows the view beside the main window, or hides it.
    void Toggle();
    // After a handler: reads the structure again and, while shown, redraws.
    void Refresh();

    const HeapModel& Model() const { return model_; }

private:
    void UpdateWidgets();
    void UpdateDisposal();
    void AppendLog();
    void PlaceFirstTime();

    HeapModel model_;
    QWidget* mainWindow_;
    bool placed_ = false;
    bool dirty_ = false;
    std::uint64_t logShown_ = 0;
    RecordId disposalShown_ = kNilId;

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

// Gives a form its heap view: F2 in the form (or in the view) shows it beside
// the form, made on first use, or hides it; after every handler of the form it
// catches up; closing the form hides it. Owned by the form's window.
class HeapViewAttachment : public QObject {
public:
    HeapViewAttachment(platform::TForm& form, HeapModel::Describer describe);
    ~HeapViewAttachment() override;

    void Toggle();
    // The view's window, or nullptr while it has never been opened.
    HeapViewWindow* View() const { return view_.get(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    platform::TForm& form_;
    HeapModel::Describer describe_;
    std::unique_ptr<HeapViewWindow> view_;
};

HeapViewAttachment& AttachHeapView(platform::TForm& form, HeapModel::Describer describe);

}  // namespace heapview
