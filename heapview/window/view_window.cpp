#include "heapview/window/view_window.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QScreen>
#include <QShortcut>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

#include "heapview/model/heap_counts.h"
#include "heapview/model/record_texts.h"
#include "heapview/model/step_texts.h"
#include "heapview/window/history_panel.h"
#include "heapview/window/lower_panel.h"
#include "heapview/window/picture_widget.h"
#include "heapview/window/planned_values.h"
#include "heapview/window/presentation.h"
#include "heapview/window/program_controls.h"
#include "heapview/window/replay_pages.h"
#include "heapview/window/results_commands.h"
#include "heapview/window/screen_placement.h"
#include "platform/qt_text.h"

namespace heapview {
namespace {

bool UnderWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

// The box around the main window's controls on the screen, hidden ones
// included: the stack's and the queue's scroll bars appear later, and they
// lie beyond the pictures of the box and the tube, which so stay in sight
// too. A window without controls is its own box.
QRect ControlsBox(const QWidget& mainWindow) {
    QRect controls;
    for (const QObject* child : mainWindow.children())
        if (const auto* control = qobject_cast<const QWidget*>(child); control && !control->isWindow())
            controls |= QRect(mainWindow.mapToGlobal(control->pos()), control->size());
    return controls.isEmpty() ? mainWindow.frameGeometry() : controls;
}

// Puts the view where PlaceBeside says, on the main window's screen, its
// outer frame as the main window's; under a Wayland compositor, which places
// windows itself and tells no one where they are, only sizes it.
void PlaceOnScreen(QWidget& view, const QWidget& mainWindow) {
    QScreen* screen = mainWindow.screen();
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1 << 14, 1 << 14);
    if (UnderWayland()) {
        view.resize(std::min(kHeapViewWidth, available.width()), std::min(kHeapViewHeight, available.height()));
        return;
    }
    const auto toHeap = [](const QRect& r) { return HeapRect{r.x(), r.y(), r.width(), r.height()}; };
    const QRect main = mainWindow.frameGeometry();
    const HeapRect box = PlaceBeside(toHeap(main), toHeap(ControlsBox(mainWindow)), toHeap(available));
    // The box is the outer frame: the window manager draws around this window
    // the frame it drew around the main window.
    const QRect client = mainWindow.geometry();
    view.resize(std::max(box.Width - (main.width() - client.width()), 1),
                std::max(box.Height - (main.height() - client.height()), 1));
    view.move(box.X, box.Y);
}

}  // namespace

HeapViewWindow::HeapViewWindow(const std::string& programTitle, HeapModel::Describer describe, QWidget* mainWindow,
                               const PageMaker& morePages)
    : model_(std::move(describe)), mainWindow_(mainWindow) {
    setWindowTitle(platform::ToQt("Halda — " + programTitle));
    setObjectName("heapView");
    // The main window keeps the keyboard, and closing it alone ends the program.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_QuitOnClose, false);
    model_.StopWatching();  // until shown

    counts_ = new QLabel(this);
    counts_->setObjectName("heapCounts");
    pointers_ = new QLabel(this);
    pointers_->setObjectName("heapPointers");
    // Many pointers, or the step named too, take a second line rather than
    // widen the view past a small screen.
    pointers_->setWordWrap(true);
    values_ = new PlannedValuesWidget(this);

    tabs_ = new QTabWidget;
    tabs_->setObjectName("heapTabs");
    auto operation = std::make_unique<OperationPage>();
    operation_ = operation.get();
    AddPage(std::move(operation));
    auto destroy = std::make_unique<DestroyPage>();
    destroy_ = destroy.get();
    AddPage(std::move(destroy));
    tabs_->setTabVisible(1, false);
    if (morePages)
        for (std::unique_ptr<ViewPage>& page : morePages()) AddPage(std::move(page));
    commands_ = new PictureCommands(this, [this] { return CurrentPage(); });
    tabs_->setCornerWidget(commands_, Qt::TopRightCorner);
    // Where the tabs do not fit, their captions shorten rather than hide
    // behind arrows.
    tabs_->setUsesScrollButtons(false);
    tabs_->setElideMode(Qt::ElideRight);
    tabs_->installEventFilter(this);

    history_ = new HistoryPanel;
    lower_ = new LowerPanel;
    upper_ = new QSplitter(Qt::Horizontal);
    upper_->addWidget(history_);
    upper_->addWidget(tabs_);
    upper_->setStretchFactor(1, 1);
    upper_->setChildrenCollapsible(false);
    upper_->setSizes({180, 820});
    split_ = new QSplitter(Qt::Vertical, this);
    split_->addWidget(upper_);
    split_->addWidget(lower_);
    split_->setStretchFactor(0, 1);
    split_->setSizes({600, 130});
    split_->setChildrenCollapsible(false);
    split_->setCollapsible(1, true);

    program_ = new ProgramControls(mainWindow, this);
    program_->hide();  // until the view covers the main window's own
    const auto fold = [this](QWidget* panel, const QString& caption, const QString& key, const char* name) {
        auto* button = new QToolButton(this);
        button->setObjectName(name);
        button->setText(caption);
        button->setToolTip(caption + QStringLiteral(" (") + key + QStringLiteral(")"));
        button->setCheckable(true);
        button->setChecked(true);
        button->setFocusPolicy(Qt::NoFocus);
        QObject::connect(button, &QToolButton::toggled, panel, &QWidget::setVisible);
        return button;
    };
    showHistory_ = fold(history_, QStringLiteral("Operace"), QStringLiteral("F3"), "heapShowHistory");
    showLower_ = fold(lower_, QStringLiteral("Záznamy"), QStringLiteral("F4"), "heapShowRecords");
    showValues_ = fold(values_, QStringLiteral("Hodnoty"), QStringLiteral("F5"), "heapShowValues");

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(4);
    auto* heapLine = new QHBoxLayout;
    heapLine->setSpacing(24);
    heapLine->addWidget(counts_);
    heapLine->addWidget(pointers_, 1);
    panels_ = new QHBoxLayout;
    panels_->setSpacing(2);
    panels_->addWidget(showHistory_);
    panels_->addWidget(showLower_);
    panels_->addWidget(showValues_);
    heapLine->addLayout(panels_);
    layout->addLayout(heapLine);
    layout->addWidget(program_);
    layout->addWidget(values_);
    layout->addWidget(split_, 1);
    resize(kHeapViewWidth, kHeapViewHeight);
    presentation_ = std::make_unique<Presentation>(*this);

    history_->SetOnChoose([this](const HistoryEntry& entry, const QString& title) {
        if (entry.Operation->Destroys) {
            destroy_->ShowDestroy(entry.Operation, title);
            tabs_->setTabVisible(1, true);
            tabs_->setCurrentIndex(1);
        } else {
            operation_->View()->Show(entry.Operation, 0, title);
            tabs_->setCurrentIndex(0);
        }
        commands_->Update();
    });
    ViewPage* shown = CurrentPage();
    QObject::connect(tabs_, &QTabWidget::currentChanged, this, [this, shown]() mutable {
        ViewPage* now = CurrentPage();
        presentation_->Follow(shown, now);
        shown = now;
        TabChanged();
    });
    for (ReplayViewPage* page : {static_cast<ReplayViewPage*>(operation_), static_cast<ReplayViewPage*>(destroy_)}) {
        page->View()->SetOnPresent([this] { SetPresenting(!Presenting()); });
        page->View()->SetOnGuessing([this](bool on) { SetGuessing(on); });
        page->View()->SetOnAsking([this](bool asking) { Withhold(asking); });
        page->View()->Picture()->SetOnShown([this] { ShowPointers(); });
    }
    results_ = new ResultsCommands(*this);
    commands_->Update();
    MakeKeys();
    // The keyboard starts in the picture, where the replay's and the zoom's
    // keys work; the values field takes it only when clicked or reached by Tab.
    operation_->View()->Picture()->setFocus();

    // A handler reached without a button (the benchmarks do this) is caught
    // up with once the event loop runs again.
    model_.SetOnEvent([this] {
        if (dirty_) return;
        dirty_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (dirty_) EndOperation();
            },
            Qt::QueuedConnection);
    });
}

// The pages go first, each taking its tab with it: the view no longer
// follows its tabs by then.
HeapViewWindow::~HeapViewWindow() {
    QObject::disconnect(tabs_, nullptr, this, nullptr);
    tabs_->removeEventFilter(this);
    pages_.clear();
    owned_.clear();
}

void HeapViewWindow::AddPage(std::unique_ptr<ViewPage> page) {
    tabs_->addTab(page->Widget(), page->Title());
    page->SetOnGuessing([this](bool on) { SetGuessing(on); });
    pages_.push_back(page.get());
    owned_.push_back(std::move(page));
}

// The keys reach the view wherever its keyboard is, except where a field
// takes them for itself (a text field its letters and arrows).
void HeapViewWindow::MakeKeys() {
    const auto key = [this](const QKeySequence& keys, auto action) {
        auto* shortcut = new QShortcut(keys, this);
        QObject::connect(shortcut, &QShortcut::activated, this, action);
    };
    const auto steer = [this](void (ViewPage::*step)()) {
        return [this, step] {
            if (ViewPage* page = CurrentPage(); page && page->Steps()) (page->*step)();
        };
    };
    key(QKeySequence(Qt::Key_F2), [this] { Toggle(); });
    key(QKeySequence(Qt::Key_Home), steer(&ViewPage::First));
    key(QKeySequence(Qt::Key_Left), steer(&ViewPage::Back));
    key(QKeySequence(Qt::Key_P), steer(&ViewPage::TogglePlay));
    key(QKeySequence(Qt::Key_Right), steer(&ViewPage::Forward));
    key(QKeySequence(Qt::Key_End), steer(&ViewPage::Last));
    key(QKeySequence(Qt::Key_U), steer(&ViewPage::ShowAnswer));
    key(QKeySequence(Qt::Key_F11), [this] { SetPresenting(!Presenting()); });
    key(QKeySequence(Qt::Key_H), [this] { SetGuessing(!guessing_); });
    key(QKeySequence(Qt::Key_F3), [this] { showHistory_->toggle(); });
    key(QKeySequence(Qt::Key_F4), [this] { showLower_->toggle(); });
    key(QKeySequence(Qt::Key_F5), [this] { showValues_->toggle(); });
}

ReplayView* HeapViewWindow::OperationView() const { return operation_->View(); }

ReplayView* HeapViewWindow::DestroyView() const { return destroy_->View(); }

ReplayView* HeapViewWindow::CurrentView() const {
    return tabs_->currentIndex() == 1 ? destroy_->View() : operation_->View();
}

ViewPage* HeapViewWindow::CurrentPage() const {
    const int tab = tabs_->currentIndex();
    return tab >= 0 && static_cast<std::size_t>(tab) < pages_.size() ? pages_[static_cast<std::size_t>(tab)] : nullptr;
}

void HeapViewWindow::Toggle() {
    if (isVisible()) {
        hide();
        return;
    }
    model_.StartWatching();
    for (ViewPage* page : pages_) page->StructureChanged();  // hidden, the view heard of no change
    lower_->NoteShown();
    UpdateWidgets();
    if (!placed_) {
        placed_ = true;
        PlaceOnScreen(*this, *mainWindow_);
        // The list of operations and the table take a share of the room;
        // the replay the rest. On a small screen the picture takes it all:
        // the list and the table start folded away, a button or a key from
        // sight.
        const int list = std::clamp(width() / 6, 120, 200);
        upper_->setSizes({list, width() - list});
        const int lower = std::clamp(height() / 5, 100, 180);
        split_->setSizes({height() - lower, lower});
        showHistory_->setChecked(width() >= kRoomyWidth);
        showLower_->setChecked(height() >= kRoomyHeight);
        showValues_->setChecked(height() >= kValuesHeight);
    }
    // Not every platform honours showing without activation; the main window
    // keeps the keyboard either way.
    const bool mainActive = mainWindow_->isActiveWindow();
    show();
    if (mainActive) mainWindow_->activateWindow();
}

// Over the main window's buttons, the view offers them itself. Where the
// windows are is not known under Wayland: there it always does.
void HeapViewWindow::ShowProgramControls() {
    // Presenting, the whole screen is the replay's.
    const bool covers =
        !Presenting() && (UnderWayland() || frameGeometry().intersects(ControlsBox(*mainWindow_)));
    if (covers != program_->isVisible()) program_->setVisible(covers);
}

void HeapViewWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    ShowProgramControls();
    KeepWithinScreen();
}

// Whatever grows inside (guessing's controls, zoomed text), the window
// never grows past its screen; presenting, it is the whole screen.
void HeapViewWindow::KeepWithinScreen() {
    const QScreen* on = screen();
    if (!on || Presenting()) {
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        return;
    }
    const QSize frame = frameGeometry().size() - geometry().size();
    setMaximumSize(on->availableGeometry().size() - frame);
}

void HeapViewWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    ShowProgramControls();
}

bool HeapViewWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == tabs_ && event->type() == QEvent::Resize) FitTabs();
    return QWidget::eventFilter(watched, event);
}

// The picture's commands fold into one menu where the tabs need the room.
void HeapViewWindow::FitTabs() {
    commands_->SetCompact(tabs_->tabBar()->sizeHint().width() + commands_->FullWidth() > tabs_->width());
}

void HeapViewWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    ShowProgramControls();
    KeepWithinScreen();
}

// Hidden, the view records nothing: no observer is told of anything.
void HeapViewWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    SetPresenting(false);
    if (model_.Watching()) {
        model_.StopWatching();
        lower_->NoteHidden(model_);
    }
}

void HeapViewWindow::BeginOperation(std::string name) {
    if (model_.Watching()) model_.BeginOperation(std::move(name));
}

void HeapViewWindow::EndOperation() {
    dirty_ = false;
    if (held_) {
        if (model_.Watching()) model_.EndOperation();
        heldChanges_ = heldChanges_ || model_.Watching();
        return;
    }
    program_->Refresh();
    if (!model_.Watching()) return;
    model_.EndOperation();
    for (ViewPage* page : pages_) page->StructureChanged();
    UpdateWidgets();
}

void HeapViewWindow::UpdateWidgets() {
    const HeapSnapshot& snapshot = model_.Snapshot();
    const HeapCounts heap = CountHeap();
    std::string counts = CountsLine(heap);
    const auto outside = heap.Live - static_cast<long>(snapshot.Records.size());
    if (outside > 0) counts += "   (mimo strukturu: " + std::to_string(outside) + ")";
    counts_->setText(platform::ToQt(counts));
    ShowPointers();
    values_->Refresh();

    lower_->ShowRecords(snapshot);
    // A destroy turns the view to its own page first, so that the page it
    // leaves waits to lay out the operation's last step until it is seen.
    UpdateDestroy();
    const auto operation = model_.LastOperation();
    if (!operation)
        operation_->View()->ShowSnapshot(
            snapshot, snapshot.Records.size() > kMaxReplayRecords
                          ? QStringLiteral("Nad více než %1 záznamy se operace po krocích nezaznamenávají.")
                                .arg(kMaxReplayRecords)
                          : QString());
    else if (operation != shownOperation_)
        operation_->View()->Show(operation, operation->Size() - 1);
    shownOperation_ = operation;

    if (ViewPage* page = CurrentPage()) page->Shown();
    history_->Refresh(model_.History());
    history_->Select(CurrentView()->Shown());
    lower_->AppendLog(model_);
    commands_->Update();
    FitTabs();
}

// After a destroy the view turns to what was freed, at its first step: the
// whole structure, each record numbered in the order it went.
void HeapViewWindow::UpdateDestroy() {
    const auto destroyed = model_.LastDestroy();
    const HeapSnapshot& snapshot = model_.Snapshot();
    destroy_->SetStructure(snapshot.Structure);
    // Either change lays the whole view out again: made only when it is one.
    if (tabs_->tabText(1) != destroy_->Title()) tabs_->setTabText(1, destroy_->Title());
    const bool visible = snapshot.DestroyAhead || destroyed || destroy_->Destroyed();
    if (tabs_->isTabVisible(1) != visible) tabs_->setTabVisible(1, visible);
    if (!destroyed || destroyed == lastDestroy_) return;
    lastDestroy_ = destroyed;
    destroy_->ShowDestroy(destroyed, {});
    if (destroyed == model_.LastOperation()) tabs_->setCurrentIndex(1);
}

// The list chooses what the page in sight replays.
void HeapViewWindow::TabChanged() {
    FitTabs();
    if (ViewPage* page = CurrentPage()) page->Shown();
    ShowPointers();
    history_->Select(CurrentView()->Shown());
    commands_->Update();
}

// One mode for the whole view: a destroy shown after an add is guessed too.
void HeapViewWindow::SetGuessing(bool guessing) {
    guessing_ = guessing;
    for (ViewPage* page : pages_) page->SetGuessing(guessing);
}

void HeapViewWindow::Withhold(bool asking) {
    withheld_ = asking;
    lower_->Withhold(asking);
    ShowPointers();
}

// The window's pointers as the replay in sight shows them at its step, else
// as they are now.
void HeapViewWindow::ShowPointers() {
    const ReplayView* view = tabs_->currentIndex() <= 1 ? CurrentView() : nullptr;
    const std::string pointers = view && view->Shown()
                                     ? WindowPointersLine(view->Picture()->Shown(), view->Shown(), view->Step())
                                     : WindowPointersLine(model_.Snapshot(), nullptr, 0);
    pointers_->setText(withheld_ ? QStringLiteral("Ukazatele okna: skryté, dokud je otázka otevřená")
                                 : platform::ToQt(pointers));
}

void HeapViewWindow::SetPresenting(bool presenting) {
    if (presenting) setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    const bool was = Presenting();
    presentation_->Set(presenting);
    if (Presenting() != was) ShowStrips(!Presenting());
    KeepWithinScreen();
}

bool HeapViewWindow::Presenting() const { return presentation_ && presentation_->On(); }

}  // namespace heapview
