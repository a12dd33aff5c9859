#include "heapview/view_window.h"

#include <QAbstractButton>
#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMetaObject>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QStackedWidget>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <chrono>
#include <string_view>
#include <utility>
#include <vector>

#include "heapview/picture_export.h"
#include "heapview/picture_page.h"
#include "heapview/comparison_page_widget.h"
#include "heapview/peak_plot_widget.h"
#include "heapview/picture_widget.h"
#include "heapview/placement.h"
#include "heapview/planned_values_widget.h"
#include "heapview/records_table_widget.h"
#include "heapview/texts.h"
#include "heapview/replay_panel_widget.h"
#include "platform/application_title.h"
#include "platform/message_box.h"
#include "platform/qt_text.h"

namespace heapview {
namespace {

constexpr int kDestroyTab = 1;
constexpr int kComparisonTab = 2;
constexpr int kPlotTab = 3;

// What the user pressed, as the control says it: a button's caption, or the
// name a glyph button gives screen readers.
std::string ControlName(const platform::TControl& control) {
    if (const auto* button = qobject_cast<const QAbstractButton*>(control.Widget()); button && !button->text().isEmpty())
        return platform::ToStd(button->text());
    return platform::ToStd(control.Widget()->accessibleName());
}

// "12:04:31": when an operation ended, on the local clock.
QString TimeText(std::chrono::system_clock::time_point when) {
    return QDateTime::fromMSecsSinceEpoch(
               std::chrono::duration_cast<std::chrono::milliseconds>(when.time_since_epoch()).count())
        .toString(QStringLiteral("HH:mm:ss"));
}

QString OperationName(const Replay& replay) {
    return replay.Operation.empty() ? QStringLiteral("(bez tlačítka)") : platform::ToQt(replay.Operation);
}

// "obrazek" with the filter "Obrázek PNG (*.png)" is "obrazek.png".
QString WithSuffix(const QString& path, const QString& filter) {
    if (!QFileInfo(path).suffix().isEmpty()) return path;
    const qsizetype star = filter.indexOf(QLatin1String("(*."));
    if (star < 0) return path;
    return path + filter.mid(star + 2).chopped(1);
}

void Report(const QString& failed) {
    if (!failed.isEmpty()) platform::ShowMessage(platform::ToStd(failed));
}

QString AskWithDialog(QWidget* parent, const QString& caption, const QString& filters, const QString& proposed,
                      QString* chosenFilter) {
    return QFileDialog::getSaveFileName(parent, caption, proposed, filters, chosenFilter);
}

}  // namespace

HeapViewWindow::HeapViewWindow(const std::string& programTitle, HeapModel::Describer describe, QWidget* mainWindow,
                               ComparisonSource compare)
    : model_(std::move(describe)), compare_(std::move(compare)), mainWindow_(mainWindow) {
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
    destroy_ = new ReplayPanel(QStringLiteral("heapDestroyPicture"), destroyPage_);
    auto* destroyLayout = new QVBoxLayout(destroyPage_);
    destroyLayout->setContentsMargins(0, 4, 0, 0);
    destroyLayout->addWidget(destroyText_);
    destroyLayout->addWidget(destroy_, 1);
    tabs_->addTab(destroyPage_, QStringLiteral("Zrušený strom"));
    destroyPage_->installEventFilter(this);
    tabs_->setTabVisible(kDestroyTab, false);
    ShowDestroy(nullptr, {});
    commands_ = MakeCommands();
    tabs_->setCornerWidget(commands_, Qt::TopRightCorner);
    if (compare_) {
        comparison_ = new ComparisonPage;
        comparison_->setObjectName("heapComparison");
        tabs_->addTab(comparison_, QStringLiteral("Porovnání"));
        comparison_->SetOnGuessing([this](bool on) { SetGuessing(on); });
        plot_ = new PeakPlotPage(compare_.Curves);
        plot_->setObjectName("heapPlot");
        tabs_->addTab(plot_, QStringLiteral("Graf"));
    }

    // The operations since the view opened, newest first: the bound is the
    // model's, and a destroy outlasts the steps that come after it.
    historyBox_ = new QWidget;
    auto* historyCaption = new QLabel(QStringLiteral("&Operace od otevření:"), historyBox_);
    historyList_ = new QListWidget(historyBox_);
    historyList_->setObjectName("heapHistory");
    historyList_->setAccessibleName(QStringLiteral("Operace od otevření haldy"));
    historyList_->setToolTip(
        QStringLiteral("Operace stisknuté od otevření haldy, nejnovější nahoře; vybraná se přehraje od začátku. "
                       "Drží se posledních %1 operací, nejvýš %2 MB; zrušení struktury se drží i déle, "
                       "dokud se paměť vejde.")
            .arg(kHistoryOperations)
            .arg(kHistoryBytes >> 20));
    historyList_->setMinimumWidth(100);
    historyCaption->setBuddy(historyList_);
    auto* historyLayout = new QVBoxLayout(historyBox_);
    historyLayout->setContentsMargins(0, 0, 0, 0);
    historyLayout->setSpacing(2);
    historyLayout->addWidget(historyCaption);
    historyLayout->addWidget(historyList_, 1);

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
    lowerTabs_->setMinimumHeight(40);
    auto* withheld = new QLabel(QStringLiteral("Záznamy na haldě a události se ukážou, až bude otázka zodpovězena."));
    withheld->setObjectName("heapWithheld");
    withheld->setAlignment(Qt::AlignCenter);
    withheld->setWordWrap(true);
    lower_ = new QStackedWidget;
    lower_->setObjectName("heapLower");
    lower_->addWidget(lowerTabs_);
    lower_->addWidget(withheld);

    upper_ = new QSplitter(Qt::Horizontal);
    upper_->addWidget(historyBox_);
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

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(4);
    auto* heapLine = new QHBoxLayout;
    heapLine->setSpacing(24);
    heapLine->addWidget(counts_);
    heapLine->addWidget(pointers_, 1);
    layout->addLayout(heapLine);
    layout->addWidget(values_);
    layout->addWidget(split_, 1);
    margins_ = layout->contentsMargins();
    resize(kHeapViewWidth, kHeapViewHeight);

    QObject::connect(historyList_, &QListWidget::currentRowChanged, this, [this](int row) { Choose(row); });
    QObject::connect(tabs_, &QTabWidget::currentChanged, this, [this] { TabChanged(); });
    for (ReplayPanel* panel : {operation_, destroy_}) {
        panel->SetOnPresent([this] { SetPresenting(!presenting_); });
        panel->SetOnGuessing([this](bool on) { SetGuessing(on); });
        panel->SetOnAsking([this](bool asking) { Withhold(asking); });
    }
    UpdateCommands();

    // The keys reach the view wherever its keyboard is, except where a field
    // takes them for itself (a text field its letters and arrows).
    auto key = [this](const QKeySequence& keys, auto action) {
        auto* shortcut = new QShortcut(keys, this);
        QObject::connect(shortcut, &QShortcut::activated, this, action);
        return shortcut;
    };
    key(QKeySequence(Qt::Key_F2), [this] { Toggle(); });
    key(QKeySequence(Qt::Key_Home), [this] { Steer(&ReplayPanel::First, &ComparisonPage::First); });
    key(QKeySequence(Qt::Key_Left), [this] { Steer(&ReplayPanel::Back, &ComparisonPage::Back); });
    key(QKeySequence(Qt::Key_P), [this] { Steer(&ReplayPanel::TogglePlay, &ComparisonPage::TogglePlay); });
    key(QKeySequence(Qt::Key_Right), [this] { Steer(&ReplayPanel::Forward, &ComparisonPage::Forward); });
    key(QKeySequence(Qt::Key_End), [this] { Steer(&ReplayPanel::Last, &ComparisonPage::Last); });
    key(QKeySequence(Qt::Key_F11), [this] { SetPresenting(!presenting_); });
    key(QKeySequence(Qt::Key_H), [this] { SetGuessing(!CurrentPanel()->Guessing()); });
    key(QKeySequence(Qt::Key_U), [this] {
        if (comparison_ && tabs_->currentIndex() == kComparisonTab)
            comparison_->ShowAnswers();
        else
            CurrentPanel()->ShowAnswer();
    });
    leave_ = key(QKeySequence(Qt::Key_Escape), [this] { SetPresenting(false); });
    leave_->setEnabled(false);
    // The keyboard starts in the picture, where the replay's and the zoom's
    // keys work; the values field takes it only when clicked or reached by Tab.
    operation_->Picture()->setFocus();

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

// The picture commands, as buttons beside the tabs and as keys anywhere in the view.
QWidget* HeapViewWindow::MakeCommands() {
    auto* commands = new QWidget;
    commands->setObjectName("heapPictureCommands");
    auto* layout = new QHBoxLayout(commands);
    layout->setContentsMargins(0, 0, 2, 2);
    layout->setSpacing(2);
    const auto command = [&](const QString& text, const QString& tip, const QKeySequence& keys, const char* name,
                             auto run) {
        auto* action = new QAction(text, this);
        action->setToolTip(keys.isEmpty() ? tip
                                          : tip + QStringLiteral(" (") + keys.toString(QKeySequence::NativeText) + ")");
        action->setShortcut(keys);
        addAction(action);
        QObject::connect(action, &QAction::triggered, this, run);
        auto* button = new QToolButton(commands);
        button->setObjectName(name);
        button->setDefaultAction(action);
        button->setAccessibleName(QString(text).remove(QChar(0x2026)));
        layout->addWidget(button);
        return action;
    };
    savePicture_ =
        command(QStringLiteral("Uložit obrázek…"), QStringLiteral("Uloží celý obrázek s legendou jako PNG nebo SVG"),
                QKeySequence::Save, "heapSavePicture", [this] { SavePictureAs(); });
    copyPicture_ = command(QStringLiteral("Kopírovat"), QStringLiteral("Zkopíruje celý obrázek do schránky"),
                           QKeySequence::Copy, "heapCopyPicture", [this] { CopyPicture(); });
    saveSteps_ = command(QStringLiteral("Uložit kroky do PDF…"),
                         QStringLiteral("Uloží přehrávanou operaci do PDF, krok na stránku: obrázek, popis a kód"),
                         QKeySequence(), "heapSaveSteps", [this] { SaveStepsAsPdf(); });
    return commands;
}

ReplayPanel* HeapViewWindow::CurrentPanel() const {
    return tabs_->currentIndex() == kDestroyTab ? destroy_ : operation_;
}

// The destroy's tab has no picture until something is destroyed.
PicturePage* HeapViewWindow::CurrentPage() const {
    const int tab = tabs_->currentIndex();
    if (tab == 0) return operation_;
    if (tab == kDestroyTab) return destroy_->isVisibleTo(destroyPage_) ? destroy_ : nullptr;
    return dynamic_cast<PicturePage*>(tabs_->currentWidget());
}

void HeapViewWindow::UpdateCommands() {
    const PicturePage* page = CurrentPage();
    savePicture_->setEnabled(page != nullptr);
    copyPicture_->setEnabled(page != nullptr);
    saveSteps_->setEnabled(page && page->StepsReplay());
}

QString HeapViewWindow::ChooseFile(const QString& caption, const QString& filters, const QString& proposed) {
    if (folder_.isEmpty()) folder_ = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (folder_.isEmpty() || !QDir(folder_).exists()) folder_ = QDir::homePath();
    const QString start = QDir(folder_).filePath(proposed);
    QString filter;
    const QString path =
        choose_ ? choose_(caption, filters, start, &filter) : AskWithDialog(this, caption, filters, start, &filter);
    if (path.isEmpty()) return {};
    folder_ = QFileInfo(path).absolutePath();
    return WithSuffix(path, filter);
}

void HeapViewWindow::SavePictureAs() {
    PicturePage* page = CurrentPage();
    if (!page) return;
    const QString path =
        ChooseFile(QStringLiteral("Uložit obrázek"), QStringLiteral("Obrázek PNG (*.png);;Obrázek SVG (*.svg)"),
                   QStringLiteral("halda.png"));
    if (!path.isEmpty()) Report(SavePicture(page->PictureDrawing(), path, devicePixelRatioF()));
}

void HeapViewWindow::CopyPicture() {
    const PicturePage* page = CurrentPage();
    if (!page) return;
    const QImage image = PictureImage(page->PictureDrawing(), devicePixelRatioF());
    if (image.isNull()) return Report(QStringLiteral("Obrázek je na schránku příliš velký; uložte jej jako SVG."));
    QGuiApplication::clipboard()->setImage(image);
}

void HeapViewWindow::SaveStepsAsPdf() {
    const PicturePage* page = CurrentPage();
    const Replay* replay = page ? page->StepsReplay() : nullptr;
    if (!replay) return;
    const QString path = ChooseFile(QStringLiteral("Uložit kroky do PDF"), QStringLiteral("Dokument PDF (*.pdf)"),
                                    QStringLiteral("kroky.pdf"));
    if (!path.isEmpty()) Report(SaveStepsPdf(*replay, page->StepsTitle(), path));
}

// The plot has no steps: the keys leave it alone.
void HeapViewWindow::Steer(void (ReplayPanel::*panel)(), void (ComparisonPage::*comparison)()) {
    const int tab = tabs_->currentIndex();
    if (comparison_ && tab == kComparisonTab)
        (comparison_->*comparison)();
    else if (!plot_ || tab != kPlotTab)
        (CurrentPanel()->*panel)();
}

void HeapViewWindow::Toggle() {
    if (isVisible()) {
        hide();
        return;
    }
    // Hidden, the view heard of no change.
    comparisonStale_ = true;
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
    SetPresenting(false);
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
    comparisonStale_ = true;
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
    UpdateComparison();
    UpdateHistory();
    AppendLog();
    UpdateCommands();
}

// The copies are freed only for a page in sight, and only once for each change
// of the structure; the plot's curves, once for the view.
void HeapViewWindow::UpdateComparison() {
    const int tab = tabs_->currentIndex();
    if (!comparison_ || (tab != kComparisonTab && tab != kPlotTab)) return;
    if (tab == kPlotTab) plot_->Start();
    if (!comparisonStale_) return;
    comparisonStale_ = false;
    Comparison comparison = compare_.Compare();
    plot_->SetCurrent(comparison);
    comparison_->Show(std::move(comparison));
}

// After a destroy the view turns to what was freed, at its first step: the
// whole structure, each record numbered in the order it went.
void HeapViewWindow::UpdateDestroy() {
    const auto destroyed = model_.LastDestroy();
    const bool tree = model_.Snapshot().Shape == HeapShape::Tree;
    tabs_->setTabText(kDestroyTab, tree ? QStringLiteral("Zrušený strom") : QStringLiteral("Zrušený seznam"));
    tabs_->setTabVisible(kDestroyTab, tree || destroyed || destroy_->Shown());
    if (!destroyed || destroyed == lastDestroy_) return;
    lastDestroy_ = destroyed;
    ShowDestroy(destroyed, {});
    if (destroyed == model_.LastOperation()) tabs_->setCurrentIndex(kDestroyTab);
}

// Until something is destroyed the tab says only that; its panel would show
// the structure as it is, which nobody freed.
void HeapViewWindow::ShowDestroy(std::shared_ptr<const Replay> destroyed, const QString& title) {
    destroy_->setVisible(destroyed != nullptr);
    if (!destroyed) {
        destroyText_->setText(QStringLiteral("Zatím nic nebylo zrušeno."));
        destroyText_->setAlignment(Qt::AlignCenter);
    } else {
        destroyText_->setText(destroy_->Guessing()
                                  ? QStringLiteral("Pořadí uvolňování se při hádání neukazuje: hádejte ho.")
                                  : platform::ToQt(FreeOrderText(*destroyed)));
        destroyText_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        destroy_->Show(std::move(destroyed), 0, title);
    }
    FitDestroyText();
}

// Alone on its page the sentence stands in the middle; over a freed
// structure it takes the lines it needs at the page's width, which a wrapped
// label inside tabs is not asked for.
void HeapViewWindow::FitDestroyText() {
    if (!destroy_->isVisibleTo(destroyPage_)) {
        destroyText_->setMinimumHeight(0);
        destroyText_->setMaximumHeight(QWIDGETSIZE_MAX);
        destroyText_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
        return;
    }
    destroyText_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    destroyText_->setFixedHeight(destroyText_->heightForWidth(std::max(destroyPage_->width(), 1)));
}

bool HeapViewWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == destroyPage_ && event->type() == QEvent::Resize) FitDestroyText();
    return QWidget::eventFilter(watched, event);
}

// The list is written afresh, newest first.
void HeapViewWindow::UpdateHistory() {
    const QSignalBlocker quiet(historyList_);
    historyList_->clear();
    const auto& kept = model_.History();
    for (auto entry = kept.rbegin(); entry != kept.rend(); ++entry)
        historyList_->addItem(TimeText(entry->When) + QStringLiteral("  ") + OperationName(*entry->Operation));
    ChooseShown();
}

// The list's rows are the model's operations, newest first.
const HistoryEntry* HeapViewWindow::HistoryRow(int row) const {
    const auto& kept = model_.History();
    if (row < 0 || static_cast<std::size_t>(row) >= kept.size()) return nullptr;
    return &kept[kept.size() - 1 - static_cast<std::size_t>(row)];
}

// The row chosen is the operation the tab in sight replays, if it is listed.
void HeapViewWindow::ChooseShown() {
    const QSignalBlocker quiet(historyList_);
    const Replay* shown = CurrentPanel()->Shown();
    int row = -1;
    for (int r = 0; shown && HistoryRow(r); ++r)
        if (HistoryRow(r)->Operation.get() == shown) row = r;
    historyList_->setCurrentRow(row);
}

void HeapViewWindow::Choose(int row) {
    const HistoryEntry* chosen = HistoryRow(row);
    if (!chosen) return;
    const HistoryEntry& entry = *chosen;
    const QString title =
        QStringLiteral("Operace z %1: %2").arg(TimeText(entry.When), OperationName(*entry.Operation));
    if (entry.Operation->Destroys) {
        ShowDestroy(entry.Operation, title);
        tabs_->setTabVisible(kDestroyTab, true);
        tabs_->setCurrentIndex(kDestroyTab);
    } else {
        operation_->Show(entry.Operation, 0, title);
        tabs_->setCurrentIndex(0);
    }
    UpdateCommands();
}

// The list chooses what the tab in sight replays. Presenting, the
// presentation follows the tab (a destroy turns to its own); the keyboard
// follows it by itself.
void HeapViewWindow::TabChanged() {
    UpdateComparison();
    ChooseShown();
    UpdateCommands();
    if (!presenting_) return;
    ReplayPanel* current = CurrentPanel();
    (current == operation_ ? destroy_ : operation_)->SetPresenting(false);
    current->SetPresenting(true);
}

// One mode for the whole view: a destroy shown after an add is guessed too.
void HeapViewWindow::SetGuessing(bool guessing) {
    for (ReplayPanel* panel : {operation_, destroy_}) panel->SetGuessing(guessing);
    if (comparison_) comparison_->SetGuessing(guessing);
    if (const Replay* destroyed = destroy_->Shown()) {
        destroyText_->setText(guessing ? QStringLiteral("Pořadí uvolňování se při hádání neukazuje: hádejte ho.")
                                       : platform::ToQt(FreeOrderText(*destroyed)));
        FitDestroyText();
    }
}

void HeapViewWindow::Withhold(bool asking) {
    withheld_ = asking;
    lower_->setCurrentIndex(asking ? 1 : 0);
    ShowPointers();
}

// The window's pointers as they are now, after the operation a question asks about.
void HeapViewWindow::ShowPointers() {
    const std::string pointers = PointerSummary(model_.Snapshot());
    pointers_->setText(withheld_          ? QStringLiteral("Ukazatele okna: skryté, dokud je otázka otevřená")
                       : pointers.empty() ? QString()
                                          : platform::ToQt("Ukazatele okna: " + pointers));
}

void HeapViewWindow::SetPresenting(bool presenting) {
    if (presenting == presenting_ || (presenting && !isVisible())) return;
    presenting_ = presenting;
    if (presenting) {
        normalGeometry_ = saveGeometry();
        splitSizes_ = split_->sizes();
        upperSizes_ = upper_->sizes();
    }
    for (QWidget* part : {static_cast<QWidget*>(counts_), static_cast<QWidget*>(pointers_),
                          static_cast<QWidget*>(values_), historyBox_, static_cast<QWidget*>(lower_),
                          static_cast<QWidget*>(destroyText_)})
        part->setVisible(!presenting);
    tabs_->tabBar()->setVisible(!presenting);
    commands_->setVisible(!presenting);
    tabs_->setDocumentMode(presenting);
    layout()->setContentsMargins(presenting ? QMargins() : margins_);
    CurrentPanel()->SetPresenting(presenting);
    leave_->setEnabled(presenting);
    if (presenting) {
        // Also where no window manager makes a window full screen.
        if (const QScreen* on = screen()) setGeometry(on->geometry());
        showFullScreen();
        CurrentPanel()->Picture()->setFocus();
        return;
    }
    // Hidden meanwhile, it comes back as it was when next shown.
    if (isVisible())
        showNormal();
    else
        setWindowState(windowState() & ~Qt::WindowFullScreen);
    restoreGeometry(normalGeometry_);
    split_->setSizes(splitSizes_);
    upper_->setSizes(upperSizes_);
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
        ShareRoom();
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
    ShareRoom();
}

// The list of operations and the table take a share of the room; the replay
// the rest. Where the window is short, the table starts closed, to be pulled
// up by the splitter's handle.
void HeapViewWindow::ShareRoom() {
    const int list = std::clamp(width() / 6, 120, 200);
    upper_->setSizes({list, width() - list});
    const int lower = height() >= 600 ? std::clamp(height() / 5, 100, 180) : 0;
    split_->setSizes({height() - lower, lower});
}

HeapViewAttachment::HeapViewAttachment(platform::TForm& form, HeapModel::Describer describe, ComparisonSource compare)
    : QObject(form.Widget()), form_(form), describe_(std::move(describe)), compare_(std::move(compare)) {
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
        view_ = std::make_unique<HeapViewWindow>(program, describe_, form_.Widget(), compare_);
    }
    view_->Toggle();
}

// The main window closing takes the view along; the program ends with it.
bool HeapViewAttachment::eventFilter(QObject* watched, QEvent* event) {
    if (watched == form_.Widget() && event->type() == QEvent::Close && view_) view_->hide();
    return QObject::eventFilter(watched, event);
}

HeapViewAttachment& AttachHeapView(platform::TForm& form, HeapModel::Describer describe, ComparisonSource compare) {
    return *new HeapViewAttachment(form, std::move(describe), std::move(compare));
}

}  // namespace heapview
