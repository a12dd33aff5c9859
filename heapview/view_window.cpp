#include "heapview/view_window.h"

#include <QAbstractTableModel>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMetaObject>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <string_view>
#include <vector>

#include "heapview/layout.h"
#include "heapview/picture_widget.h"
#include "heapview/placement.h"
#include "platform/application_title.h"
#include "platform/qt_text.h"

namespace heapview {

// The records of the snapshot, one row each, in the order they are drawn:
// type, id, value, one column per link field, and the pointers at the record.
class HeapTableModel : public QAbstractTableModel {
public:
    explicit HeapTableModel(QObject* parent) : QAbstractTableModel(parent) {}

    void Reset(const HeapSnapshot& snapshot) {
        beginResetModel();
        snapshot_ = &snapshot;
        links_ = LinkNames(snapshot);
        cursor_ = kNilId;
        for (const HeapPointer& pointer : snapshot.Pointers)
            if (pointer.Cursor) cursor_ = pointer.Target;
        endResetModel();
    }

    int CursorRow() const {
        if (!snapshot_ || cursor_ == kNilId) return -1;
        const auto& records = snapshot_->Records;
        const auto found = std::find_if(records.begin(), records.end(),
                                        [&](const HeapRecord& r) { return r.Id == cursor_; });
        return found == records.end() ? -1 : static_cast<int>(found - records.begin());
    }

    int rowCount(const QModelIndex& parent) const override {
        return parent.isValid() || !snapshot_ ? 0 : static_cast<int>(snapshot_->Records.size());
    }
    int columnCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : static_cast<int>(links_.size()) + 4;
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
        if (section == 0) return QStringLiteral("Typ");
        if (section == 1) return QStringLiteral("Číslo");
        if (section == 2) return QStringLiteral("Hodnota");
        const auto link = static_cast<std::size_t>(section - 3);
        if (link < links_.size()) return platform::ToQt(links_[link]);
        return QStringLiteral("Ukazatele");
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!snapshot_ || !index.isValid()) return {};
        const HeapRecord& record = snapshot_->Records[static_cast<std::size_t>(index.row())];
        if (role == Qt::BackgroundRole)
            return record.Id == cursor_ ? QVariant(QColor(0xFF, 0xF0, 0x9A)) : QVariant();
        if (role != Qt::DisplayRole) return {};
        const int column = index.column();
        if (column == 0) return platform::ToQt(record.Type);
        if (column == 1) return platform::ToQt(IdText(record.Id));
        if (column == 2) return record.Value;
        const auto link = static_cast<std::size_t>(column - 3);
        if (link < links_.size()) return platform::ToQt(IdText(LinkTarget(record, links_[link])));
        return platform::ToQt(PointerNames(*snapshot_, record.Id));
    }

private:
    const HeapSnapshot* snapshot_ = nullptr;
    std::vector<std::string_view> links_;
    RecordId cursor_ = kNilId;
};

namespace {

QWidget* Titled(const QString& title, QWidget* content, QWidget* parent) {
    auto* box = new QWidget(parent);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(new QLabel(title, box));
    layout->addWidget(content, 1);
    return box;
}

QScrollArea* Scrolled(HeapPictureWidget* picture, QWidget* parent) {
    auto* area = new QScrollArea(parent);
    area->setWidget(picture);
    area->setBackgroundRole(QPalette::Base);
    return area;
}

}  // namespace

HeapViewWindow::HeapViewWindow(const std::string& programTitle, HeapModel::Describer describe, QWidget* mainWindow)
    : model_(std::move(describe)), mainWindow_(mainWindow) {
    setWindowTitle(platform::ToQt("Halda — " + programTitle));
    setObjectName("heapView");
    // The main window keeps the keyboard, and closing it alone ends the program.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_QuitOnClose, false);

    counts_ = new QLabel(this);
    counts_->setObjectName("heapCounts");
    pointers_ = new QLabel(this);
    pointers_->setObjectName("heapPointers");

    picture_ = new HeapPictureWidget;
    picture_->setObjectName("heapPicture");
    tabs_ = new QTabWidget(this);
    pictureArea_ = Scrolled(picture_, tabs_);
    tabs_->addTab(pictureArea_, QStringLiteral("Struktura"));

    disposalPage_ = new QWidget(tabs_);
    disposalText_ = new QLabel(disposalPage_);
    disposalText_->setObjectName("heapDisposal");
    disposalText_->setWordWrap(true);
    disposalText_->setText(QStringLiteral("Strom zatím nebyl zrušen."));
    disposalPicture_ = new HeapPictureWidget;
    disposalPicture_->setObjectName("heapDisposalPicture");
    disposalArea_ = Scrolled(disposalPicture_, disposalPage_);
    auto* disposalLayout = new QVBoxLayout(disposalPage_);
    disposalLayout->addWidget(disposalText_);
    disposalLayout->addWidget(disposalArea_, 1);
    tabs_->addTab(disposalPage_, QStringLiteral("Zrušený strom"));
    tabs_->setTabVisible(1, false);

    tableModel_ = new HeapTableModel(this);
    table_ = new QTableView;
    table_->setObjectName("heapTable");
    table_->setModel(tableModel_);
    table_->verticalHeader()->hide();
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->verticalHeader()->setDefaultSectionSize(18);
    table_->horizontalHeader()->setDefaultSectionSize(56);
    table_->horizontalHeader()->setMinimumSectionSize(40);
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);

    log_ = new QPlainTextEdit;
    log_->setObjectName("heapLog");
    log_->setReadOnly(true);
    log_->setMaximumBlockCount(10000);
    if (frame::RecordHeap::AllocationCount() > 0)
        log_->appendPlainText(QStringLiteral("(Události se zapisují od otevření haldy.)"));

    auto* lower = new QSplitter(Qt::Horizontal);
    lower->addWidget(Titled(QStringLiteral("Záznamy na haldě"), table_, lower));
    lower->addWidget(Titled(QStringLiteral("Události"), log_, lower));
    auto* split = new QSplitter(Qt::Vertical, this);
    split->addWidget(tabs_);
    split->addWidget(lower);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);
    split->setSizes({290, 190});

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(counts_);
    layout->addWidget(pointers_);
    layout->addWidget(split, 1);
    resize(kHeapViewWidth, kHeapViewHeight);

    auto* toggle = new QShortcut(QKeySequence(Qt::Key_F2), this);
    QObject::connect(toggle, &QShortcut::activated, this, [this] { Toggle(); });

    // Whatever handler allocated or freed, the view catches up once it is done.
    model_.SetOnEvent([this] {
        if (dirty_) return;
        dirty_ = true;
        QMetaObject::invokeMethod(this, [this] { if (dirty_) Refresh(); }, Qt::QueuedConnection);
    });
}

HeapViewWindow::~HeapViewWindow() = default;

void HeapViewWindow::Toggle() {
    if (isVisible()) {
        hide();
        return;
    }
    Refresh();
    UpdateWidgets();
    PlaceFirstTime();
    // Not every platform honours showing without activation; the main window
    // keeps the keyboard either way.
    const bool mainActive = mainWindow_->isActiveWindow();
    show();
    if (mainActive) mainWindow_->activateWindow();
}

void HeapViewWindow::Refresh() {
    dirty_ = false;
    model_.Refresh();
    if (isVisible()) UpdateWidgets();
}

void HeapViewWindow::UpdateWidgets() {
    const HeapSnapshot& snapshot = model_.Snapshot();
    std::string counts = CountsLine(HeapModel::Counts());
    const auto outside = HeapModel::Counts().Live - static_cast<long>(snapshot.Records.size());
    if (outside > 0) counts += "   (mimo strukturu: " + std::to_string(outside) + ")";
    counts_->setText(platform::ToQt(counts));
    const std::string pointers = PointerSummary(snapshot);
    pointers_->setText(platform::ToQt(pointers.empty() ? std::string() : "Ukazatele okna: " + pointers));

    tableModel_->Reset(snapshot);
    table_->horizontalHeader()->resizeSection(0, 84);  // the longest type name
    if (const int row = tableModel_->CursorRow(); row >= 0) table_->scrollTo(tableModel_->index(row, 0));

    picture_->SetPicture(LayOutHeap(snapshot), snapshot);
    if (const HeapBox* cursor = picture_->Picture().CursorBox())
        pictureArea_->ensureVisible(cursor->Rect.CentreX(), cursor->Rect.Y + cursor->Rect.Height / 2,
                                    cursor->Rect.Width * 2, cursor->Rect.Height * 2);

    UpdateDisposal();
    AppendLog();
}

void HeapViewWindow::UpdateDisposal() {
    tabs_->setTabVisible(1, model_.Snapshot().Shape == HeapShape::Tree);
    const auto& disposal = model_.LastDisposal();
    if (!disposal || disposal->FreedOrder.front() == disposalShown_) return;
    disposalShown_ = disposal->FreedOrder.front();
    disposalText_->setText(platform::ToQt(DisposalLine(*disposal)));
    disposalPicture_->SetPicture(LayOutHeap(disposal->Tree, disposal->Order), disposal->Tree);
}

// Only the events since the last time are added, in one go.
void HeapViewWindow::AppendLog() {
    const auto& log = model_.Log();
    const std::size_t fresh = static_cast<std::size_t>(std::min<std::uint64_t>(model_.EventsSeen() - logShown_, log.size()));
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
    // are: only the size is ours to choose there. (The platform's name is read
    // as the application's property, QGuiApplication::platformName.)
    const QString platform = QCoreApplication::instance()->property("platformName").toString();
    if (platform.startsWith(QLatin1String("wayland"))) {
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
    form.AddHandlerHooks({{}, [this](const platform::TControl&) {
                              if (view_) view_->Refresh();
                          }});
    form.Widget()->installEventFilter(this);
}

HeapViewAttachment::~HeapViewAttachment() = default;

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
