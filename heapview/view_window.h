// The heap view: a second window, opened and hidden by F2, that shows the
// records behind the main window's structure and what the last operation did
// to them, step by step; the operations pressed since it opened, any of them
// to replay again; the last destroyed structure with the order its records
// were freed in; the table of records; and the log of every allocation, free
// and value written. It exists only once the user first asks for it, and
// records only while it is shown. A program that frees its structure more
// than one way adds the pages "Porovnání" and "Graf", which free copies of
// the structure every way and plot the ways' peaks.
//
// Keys anywhere in the view, unless the field with the keyboard takes them
// itself: Home, Left, P, Right, End step through the replay in sight (or the
// comparison, all its panes at once); F11 presents it full screen, F11 again
// or Esc returns; Ctrl+S saves the picture in sight and Ctrl+C copies it, the
// commands beside the tabs; H turns guessing on or off in every replay of
// the view, U shows the answer to the open question. While a question is
// open, the view keeps back whatever would answer it: the table of records,
// the log and the window's pointers as they are now; while guessing, the
// order in which the destroyed structure was freed.
#pragma once

#include <QByteArray>
#include <QList>
#include <QMargins>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "heapview/comparison.h"
#include "heapview/model.h"
#include "platform/form.h"

class QAction;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QShortcut;
class QSplitter;
class QStackedWidget;
class QTabWidget;

namespace heapview {

class PicturePage;
class ComparisonPage;
class PeakPlotPage;
class PlannedValuesWidget;
class RecordsTableWidget;
class ReplayPanel;

class HeapViewWindow : public QWidget {
public:
    HeapViewWindow(const std::string& programTitle, HeapModel::Describer describe, QWidget* mainWindow,
                   ComparisonSource compare = {});
    ~HeapViewWindow() override;

    // Shows the view beside the main window, or hides it.
    void Toggle();
    // Around each handler of the main window, while the view is shown; the
    // end also catches up with what code run outside a handler changed.
    void BeginOperation(std::string name);
    void EndOperation();

    const HeapModel& Model() const { return model_; }
    ReplayPanel* OperationPanel() const { return operation_; }
    ReplayPanel* DestroyPanel() const { return destroy_; }
    // The panel of the tab in sight, which the replay keys drive.
    ReplayPanel* CurrentPanel() const;
    // The pages "Porovnání" and "Graf", or nullptr where the program has none.
    ComparisonPage* Comparisons() const { return comparison_; }
    PeakPlotPage* Plot() const { return plot_; }

    // The page in sight, which the picture commands act on; nullptr where it
    // shows no picture.
    PicturePage* CurrentPage() const;
    // Asks where to save: the dialog's caption, its filters ("Obrázek PNG
    // (*.png);;..."), the name it proposes, and which filter the user took.
    // An empty path is a cancel. A file dialog, unless a test puts in another.
    using FileChooser = std::function<QString(const QString& caption, const QString& filters, const QString& proposed,
                                              QString* chosenFilter)>;
    void SetFileChooser(FileChooser choose) { choose_ = std::move(choose); }

    // The commands beside the tabs, on the page in sight. Nothing is written
    // until the user has chosen the file; what fails is said in a message.
    void SavePictureAs();
    void CopyPicture();
    void SaveStepsAsPdf();

    // Full screen, the panel in sight alone, in large type.
    void SetPresenting(bool presenting);
    bool Presenting() const { return presenting_; }

protected:
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void UpdateWidgets();
    void FitDestroyText();
    void UpdateDestroy();
    void ShowDestroy(std::shared_ptr<const Replay> destroyed, const QString& title);
    void UpdateHistory();
    const HistoryEntry* HistoryRow(int row) const;
    void ChooseShown();
    // Replays the operation of that row of the list, from its start.
    void Choose(int row);
    void AppendLog();
    void PlaceFirstTime();
    void ShareRoom();
    void TabChanged();
    void SetGuessing(bool guessing);
    // A question opened or left in one of the panels.
    void Withhold(bool asking);
    void ShowPointers();
    QWidget* MakeCommands();
    void UpdateCommands();
    // The path the user chose, with the suffix of the filter taken where
    // the name has none; empty when cancelled.
    QString ChooseFile(const QString& caption, const QString& filters, const QString& proposed);
    // Frees copies of the structure anew when it changed since last time and
    // a page that shows them is in sight.
    void UpdateComparison();
    // The replay keys: the comparison's step control where it is in sight,
    // else the panel's.
    void Steer(void (ReplayPanel::*panel)(), void (ComparisonPage::*comparison)());

    HeapModel model_;
    ComparisonSource compare_;
    QWidget* mainWindow_;
    bool placed_ = false;
    bool dirty_ = false;
    bool presenting_ = false;
    bool withheld_ = false;
    bool comparisonStale_ = true;
    std::uint64_t logShown_ = 0;
    std::shared_ptr<const Replay> shownOperation_;
    std::shared_ptr<const Replay> lastDestroy_;  // the model's, once shown
    QByteArray normalGeometry_;
    QList<int> splitSizes_;
    QList<int> upperSizes_;
    QMargins margins_;
    FileChooser choose_;
    QString folder_;  // where the last file was saved

    QLabel* counts_;
    QLabel* pointers_;
    PlannedValuesWidget* values_;
    QWidget* historyBox_;
    QListWidget* historyList_;
    QSplitter* split_;
    QSplitter* upper_;
    QShortcut* leave_;
    QTabWidget* tabs_;
    QWidget* commands_;
    QAction* savePicture_;
    QAction* copyPicture_;
    QAction* saveSteps_;
    ReplayPanel* operation_;
    QWidget* destroyPage_;
    QLabel* destroyText_;
    ReplayPanel* destroy_;
    ComparisonPage* comparison_ = nullptr;
    PeakPlotPage* plot_ = nullptr;
    QTabWidget* lowerTabs_;
    QStackedWidget* lower_;  // the table and the log, or why they are kept back
    RecordsTableWidget* table_;
    QPlainTextEdit* log_;
};

// Gives a form its heap view: F2 in the form (or in the view) shows it beside
// the form, made on first use, or hides it; each handler of the form runs as
// one recorded operation; closing the form hides it. Owned by the form's window.
class HeapViewAttachment : public QObject {
public:
    HeapViewAttachment(platform::TForm& form, HeapModel::Describer describe, ComparisonSource compare = {});
    ~HeapViewAttachment() override;

    void Toggle();
    // The view's window, or nullptr while it has never been opened.
    HeapViewWindow* View() const { return view_.get(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Shown() const;

    platform::TForm& form_;
    HeapModel::Describer describe_;
    ComparisonSource compare_;
    std::unique_ptr<HeapViewWindow> view_;
};

HeapViewAttachment& AttachHeapView(platform::TForm& form, HeapModel::Describer describe,
                                   ComparisonSource compare = {});

}  // namespace heapview
