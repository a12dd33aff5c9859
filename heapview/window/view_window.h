// The heap view: a second window, opened and hidden by F2, that shows the
// records behind the main window's structure and what the last operation did
// to them, step by step (its pages: "Struktura", the last destroy, and those
// the program adds through a page hook); the operations pressed since it
// opened, any of them to replay again (history_panel.h); the table of
// records and the log of every allocation, free and write (lower_panel.h).
// It exists only once the user first asks for it, and records only while it
// is shown.
//
// Keys anywhere in the view, unless the field with the keyboard takes them
// itself: Home, Left, P, Right, End step through the page in sight; F11
// presents it full screen, F11 again or Esc returns (presentation.h); Ctrl+S
// saves the picture in sight and Ctrl+C copies it (picture_commands.h);
// Ctrl+R saves the results and Ctrl+Shift+P the worksheet
// (results_commands.h); H turns guessing on or off in every page of the
// view, U shows the answer to the open question. While a question is open, the view keeps back whatever
// would answer it: the table of records, the log and the window's pointers
// as they are now.
#pragma once

#include <QWidget>

#include <memory>
#include <string>
#include <vector>

#include "heapview/model/model.h"
#include "heapview/window/page.h"
#include "heapview/window/picture_commands.h"

class QHBoxLayout;
class QLabel;
class QSplitter;
class QTabWidget;
class QToolButton;

namespace heapview {

class DestroyPage;
class HistoryPanel;
class LowerPanel;
class OperationPage;
class PlannedValuesWidget;
class Presentation;
class ProgramControls;
class ReplayView;
class ResultsCommands;

class HeapViewWindow : public QWidget {
public:
    HeapViewWindow(const std::string& programTitle, HeapModel::Describer describe, QWidget* mainWindow,
                   const PageMaker& morePages = {});
    ~HeapViewWindow() override;

    // Shows the view beside the main window, or hides it.
    void Toggle();
    // Around each handler of the main window, while the view is shown; the
    // end also catches up with what code run outside a handler changed.
    void BeginOperation(std::string name);
    void EndOperation();
    // While held, an operation ends in the model alone, and the widgets
    // catch up once when let go: presses played in one go (a lesson's)
    // show their end, as if each had been shown.
    void HoldWidgets(bool hold);

    const HeapModel& Model() const { return model_; }
    // The replays of the pages "Struktura" and of the last destroy.
    ReplayView* OperationView() const;
    ReplayView* DestroyView() const;
    // The replay of the page in sight, or the structure's where the page in
    // sight has none.
    ReplayView* CurrentView() const;
    // Every page, in the order of their tabs, and the one in sight.
    const std::vector<ViewPage*>& Pages() const { return pages_; }
    ViewPage* CurrentPage() const;
    template <class Page>
    Page* FindPage() const {
        for (ViewPage* page : pages_)
            if (auto* found = dynamic_cast<Page*>(page)) return found;
        return nullptr;
    }

    PictureCommands& Commands() const { return *commands_; }
    // The answers guessing gathered, and the commands that save them and
    // the worksheet.
    ResultsCommands& Answers() const { return *results_; }
    // What a program adds of its own: commands beside the picture's (as
    // PictureCommands::AddGroup), and a strip over the tabs for what it has
    // to say (a lesson's title and note), owned by the view from then on.
    void AddCommands(const QString& caption, const QString& tip, const QList<QAction*>& actions, const QString& name);
    void AddStrip(QWidget* strip);
    // A button of the view's own over the tabs, beside the panels' buttons,
    // where it never folds away.
    void AddTopButton(QWidget* button);
    void SetFileChooser(PictureCommands::FileChooser choose) { commands_->SetFileChooser(std::move(choose)); }

    // Below these, the view first opens with its list of operations, its
    // table of records and log, or its field of values to add folded away:
    // the picture takes the room.
    static constexpr int kRoomyWidth = 900;
    static constexpr int kRoomyHeight = 800;
    static constexpr int kValuesHeight = 560;

    // Full screen, the page in sight alone, in large type.
    void SetPresenting(bool presenting);
    bool Presenting() const;

protected:
    void hideEvent(QHideEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void AddPage(std::unique_ptr<ViewPage> page);
    void UpdateWidgets();
    void UpdateDestroy();
    void TabChanged();
    void SetGuessing(bool guessing);
    // A question opened or left in one of the pages.
    void Withhold(bool asking);
    void ShowPointers();
    void ShowProgramControls();
    void ShowStrips(bool shown);
    void KeepWithinScreen();
    void FitTabs();
    void MakeKeys();


    HeapModel model_;
    QWidget* mainWindow_;
    bool placed_ = false;
    bool dirty_ = false;
    bool withheld_ = false;
    bool guessing_ = false;
    bool held_ = false;
    bool heldChanges_ = false;  // an operation ended while held
    std::shared_ptr<const Replay> shownOperation_;
    std::shared_ptr<const Replay> lastDestroy_;  // the model's, once shown

    std::vector<std::unique_ptr<ViewPage>> owned_;
    std::vector<ViewPage*> pages_;
    OperationPage* operation_;
    DestroyPage* destroy_;

    QLabel* counts_;
    QLabel* pointers_;
    PlannedValuesWidget* values_;
    ProgramControls* program_;
    QToolButton* showHistory_;
    QToolButton* showLower_;
    QToolButton* showValues_;
    QHBoxLayout* panels_;
    HistoryPanel* history_;
    QSplitter* split_;
    QSplitter* upper_;
    QTabWidget* tabs_;
    PictureCommands* commands_;
    ResultsCommands* results_;
    LowerPanel* lower_;
    std::unique_ptr<Presentation> presentation_;
    std::vector<QWidget*> strips_;      // a program's, owned by the layout
    std::vector<QWidget*> topButtons_;  // added beside the panels' buttons

    friend class Presentation;
};

}  // namespace heapview
