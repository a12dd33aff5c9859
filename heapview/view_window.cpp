#include "heapview/view_window.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMetaObject>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "heapview/placement.h"
#include "heapview/planned_values_widget.h"
#include "heapview/records_table_widget.h"
#include "heapview/texts.h"
#include "heapview/replay_panel_widget.h"
#include "platform/application_title.h"
#include "platform/qt_text.h"

namespace heapview {
namespace {

constexpr int kDestroyTab = 1;

// What the user pressed, as the control says it: a button's caption, or the
// name a glyph button gives screen readers.
std::string ControlName(const platform::TControl& control) {
    if (const auto* button = qobject_cast<const QAbstractButton*>(control.Widget()); button && !button->text().isEmpty())
        return platform::ToStd(button->text());
    return platform::ToStd(control.Widget()->accessibleName());
}

}  // namespace

HeapViewWindow::HeapViewWindow(const std::string& programTitle, HeapModel::Describer describe, QWidget* mainWindow)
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
    values_ = new PlannedValuesWidget(this);

    tabs_ = new QTabWidget;
    tabs_->setObjectName("heapTabs");
    operation_ = new ReplayPanel(QStringLiteral("heapPicture"));
    tabs_->addTab(operation_, QStringLiteral("Struktura"));
    destroyPage_ = new QWidget;
    destroyText_ = new QLabel(destroyPage_);
    destroyText_->setObjectName("heapDestroy");
    destroyText_->setWordWrap(true);
    destroyText_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    destroyText_->setText(QStringLiteral("Zatím nic nebylo zrušeno."));
    destroy_ = new ReplayPanel(QStringLiteral("heapDestroyPicture"), destroyPage_);
    auto* destroyLayout = new QVBoxLayout(destroyPage_);
    destroyLayout->setContentsMargins(0, 4, 0, 0);
    destroyLayout->addWidget(destroyText_);
    destroyLayout->addWidget(destroy_, 1);
    tabs_->addTab(destroyPage_, QStringLiteral("Zrušený strom"));
    tabs_->setTabVisible(kDestroyTab, false);

    table_ = new RecordsTableWidget;
    table_->setObjectName("heapTable");
    log_ = new QPlainTextEdit;
    log_->setObjectName("heapLog");
    log_->setAccessibleName(QStringLiteral("Události"));
    log_->setReadOnly(true);
    log_->setMaximumBlockCount(10000);
    lowerTabs_ = new QTabWidget;
    lowerTabs_->setObjectName("heapLowerTabs");
    lowerTabs_->addTab(table_, QStringLiteral("Záznamy na haldě"));
    lowerTabs_->addTab(log_, QStringLiteral("Události"));

    lowerTabs_->setMinimumHeight(70);
    auto* split = new QSplitter(Qt::Vertical, this);
    split->addWidget(tabs_);
    split->addWidget(lowerTabs_);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 1);
    split->setSizes({540, 130});
    split->setChildrenCollapsible(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(counts_);
    layout->addWidget(pointers_);
    layout->addWidget(values_);
    layout->addWidget(split, 1);
    resize(kHeapViewWidth, kHeapViewHeight);

    auto* toggle = new QShortcut(QKeySequence(Qt::Key_F2), this);
    QObject::connect(toggle, &QShortcut::activated, this, [this] { Toggle(); });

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

HeapViewWindow::~HeapViewWindow() = default;

void HeapViewWindow::Toggle() {
    if (isVisible()) {
        hide();
        return;
    }
    model_.StartWatching();
    if (frame::RecordHeap::AllocationCount() > 0 && log_->document()->isEmpty())
        log_->appendPlainText(QStringLiteral("(Události se zapisují, jen když je halda otevřená.)"));
    UpdateWidgets();
    PlaceFirstTime();
    // Not every platform honours showing without activation; the main window
    // keeps the keyboard either way.
    const bool mainActive = mainWindow_->isActiveWindow();
    show();
    if (mainActive) mainWindow_->activateWindow();
}

// Hidden, the view records nothing: no observer is told of anything.
void HeapViewWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (model_.Watching()) {
        model_.StopWatching();
        log_->appendPlainText(QStringLiteral("(Halda skryta: události se nezapisují.)"));
        logShown_ = model_.EventsSeen();
    }
}

void HeapViewWindow::BeginOperation(std::string name) {
    if (model_.Watching()) model_.BeginOperation(std::move(name));
}

void HeapViewWindow::EndOperation() {
    dirty_ = false;
    if (!model_.Watching()) return;
    model_.EndOperation();
    UpdateWidgets();
}

void HeapViewWindow::UpdateWidgets() {
    const HeapSnapshot& snapshot = model_.Snapshot();
    const HeapCounts heap = CountHeap();
    std::string counts = CountsLine(heap);
    const auto outside = heap.Live - static_cast<long>(snapshot.Records.size());
    if (outside > 0) counts += "   (mimo strukturu: " + std::to_string(outside) + ")";
    counts_->setText(platform::ToQt(counts));
    const std::string pointers = PointerSummary(snapshot);
    pointers_->setText(platform::ToQt(pointers.empty() ? std::string() : "Ukazatele okna: " + pointers));
    values_->Refresh();

    table_->SetSnapshot(snapshot);
    const auto operation = model_.LastOperation();
    if (!operation)
        operation_->ShowSnapshot(snapshot, snapshot.Records.size() > kMaxReplayRecords
                                               ? QStringLiteral("Nad více než %1 záznamy se operace po krocích "
                                                                "nezaznamenávají.")
                                                     .arg(kMaxReplayRecords)
                                               : QString());
    else if (operation != shownOperation_)
        operation_->Show(operation, operation->Size() - 1);
    shownOperation_ = operation;

    UpdateDestroy();
    AppendLog();
}

// After a destroy the view turns to what was freed, at its first step: the
// whole structure, each record numbered in the order it went.
void HeapViewWindow::UpdateDestroy() {
    const auto destroyed = model_.LastDestroy();
    const bool tree = model_.Snapshot().Shape == HeapShape::Tree;
    tabs_->setTabText(kDestroyTab, tree ? QStringLiteral("Zrušený strom") : QStringLiteral("Zrušený seznam"));
    tabs_->setTabVisible(kDestroyTab, tree || destroyed);
    if (!destroyed || destroyed == shownDestroy_) return;
    shownDestroy_ = destroyed;
    destroyText_->setText(platform::ToQt(FreeOrderText(*destroyed)));
    destroy_->Show(destroyed, 0);
    if (destroyed == model_.LastOperation()) tabs_->setCurrentIndex(kDestroyTab);
}

// Only the events since the last time are added, in one go.
void HeapViewWindow::AppendLog() {
    const auto& log = model_.Log();
    const std::size_t fresh =
        static_cast<std::size_t>(std::min<std::uint64_t>(model_.EventsSeen() - logShown_, log.size()));
    QStringList lines;
    for (std::size_t i = log.size() - fresh; i < log.size(); ++i) lines << platform::ToQt(LogLine(log[i]));
    logShown_ = model_.EventsSeen();
    if (lines.isEmpty()) return;
    log_->appendPlainText(lines.join('\n'));
    log_->verticalScrollBar()->setValue(log_->verticalScrollBar()->maximum());
}

void HeapViewWindow::PlaceFirstTime() {
    if (placed_) return;
    placed_ = true;
    QScreen* screen = mainWindow_->screen();
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1 << 14, 1 << 14);
    // A Wayland compositor places windows itself and tells no one where they
    // are: only the size is ours to choose there.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        resize(std::min(kHeapViewWidth, available.width()), std::min(kHeapViewHeight, available.height()));
        return;
    }
    const auto toHeap = [](const QRect& r) { return HeapRect{r.x(), r.y(), r.width(), r.height()}; };
    const QRect main = mainWindow_->frameGeometry();
    // The box around the main window's controls on the screen, hidden ones
    // included: the stack's and the queue's scroll bars appear later, and they
    // lie beyond the pictures of the box and the tube, which so stay in sight
    // too. A window without controls keeps itself clear.
    QRect controls;
    for (const QObject* child : mainWindow_->children())
        if (const auto* control = qobject_cast<const QWidget*>(child); control && !control->isWindow())
            controls |= QRect(mainWindow_->mapToGlobal(control->pos()), control->size());
    if (controls.isEmpty()) controls = main;
    const HeapRect box = PlaceBeside(toHeap(main), toHeap(controls), toHeap(available));
    // The box is the outer frame: the window manager draws around this window
    // the frame it drew around the main window.
    const QRect client = mainWindow_->geometry();
    resize(std::max(box.Width - (main.width() - client.width()), 1),
           std::max(box.Height - (main.height() - client.height()), 1));
    move(box.X, box.Y);
}

HeapViewAttachment::HeapViewAttachment(platform::TForm& form, HeapModel::Describer describe)
    : QObject(form.Widget()), form_(form), describe_(std::move(describe)) {
    form.AddShortcut("F2", [this] { Toggle(); });
    form.AddHandlerHooks({[this](const platform::TControl& source) {
                              if (Shown()) view_->BeginOperation(ControlName(source));
                          },
                          [this](const platform::TControl&) {
                              if (Shown()) view_->EndOperation();
                          }});
    form.Widget()->installEventFilter(this);
}

HeapViewAttachment::~HeapViewAttachment() = default;

bool HeapViewAttachment::Shown() const { return view_ && view_->isVisible(); }

void HeapViewAttachment::Toggle() {
    if (!view_) {
        const std::string program =
            platform::ApplicationTitleFromPath(platform::ToStd(QCoreApplication::applicationFilePath()));
        view_ = std::make_unique<HeapViewWindow>(program, describe_, form_.Widget());
    }
    view_->Toggle();
}

// The main window closing takes the view along; the program ends with it.
bool HeapViewAttachment::eventFilter(QObject* watched, QEvent* event) {
    if (watched == form_.Widget() && event->type() == QEvent::Close && view_) view_->hide();
    return QObject::eventFilter(watched, event);
}

HeapViewAttachment& AttachHeapView(platform::TForm& form, HeapModel::Describer describe) {
    return *new HeapViewAttachment(form, std::move(describe));
}

}  // namespace heapview
