#include "heapview/window/history_panel.h"

#include <QDateTime>
#include <QLabel>
#include <QListWidget>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <chrono>

#include "platform/qt_text.h"

namespace heapview {
namespace {

// "12:04:31": when an operation ended, on the local clock.
QString TimeText(std::chrono::system_clock::time_point when) {
    return QDateTime::fromMSecsSinceEpoch(
               std::chrono::duration_cast<std::chrono::milliseconds>(when.time_since_epoch()).count())
        .toString(QStringLiteral("HH:mm:ss"));
}

QString OperationName(const Replay& replay) {
    return replay.Operation.empty() ? QStringLiteral("(bez tlačítka)") : platform::ToQt(replay.Operation);
}

}  // namespace

HistoryPanel::HistoryPanel(QWidget* parent) : QWidget(parent) {
    auto* caption = new QLabel(QStringLiteral("&Operace od otevření:"), this);
    list_ = new QListWidget(this);
    // Rows of one line each: the list need not measure every row to place one.
    list_->setUniformItemSizes(true);
    list_->setObjectName("heapHistory");
    list_->setAccessibleName(QStringLiteral("Operace od otevření haldy"));
    list_->setToolTip(
        QStringLiteral("Operace stisknuté od otevření haldy, nejnovější nahoře; vybraná se přehraje od začátku. "
                       "Drží se posledních %1 operací, nejvýš %2 MB; zrušení struktury se drží i déle, "
                       "dokud se paměť vejde.")
            .arg(kHistoryOperations)
            .arg(kHistoryBytes >> 20));
    list_->setMinimumWidth(100);
    caption->setBuddy(list_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(caption);
    layout->addWidget(list_, 1);
    QObject::connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        const HistoryEntry* chosen = Row(row);
        if (!chosen || !onChoose_) return;
        onChoose_(*chosen, QStringLiteral("Operace z %1: %2").arg(TimeText(chosen->When), OperationName(*chosen->Operation)));
    });
}

void HistoryPanel::Refresh(const std::deque<HistoryEntry>& kept) {
    const QSignalBlocker quiet(list_);
    kept_ = &kept;
    list_->clear();
    for (auto entry = kept.rbegin(); entry != kept.rend(); ++entry)
        list_->addItem(TimeText(entry->When) + QStringLiteral("  ") + OperationName(*entry->Operation));
}

// The list's rows are the model's operations, newest first.
const HistoryEntry* HistoryPanel::Row(int row) const {
    if (!kept_ || row < 0 || static_cast<std::size_t>(row) >= kept_->size()) return nullptr;
    return &(*kept_)[kept_->size() - 1 - static_cast<std::size_t>(row)];
}

void HistoryPanel::Select(const Replay* shown) {
    const QSignalBlocker quiet(list_);
    int row = -1;
    for (int r = 0; shown && Row(r); ++r)
        if (Row(r)->Operation.get() == shown) row = r;
    list_->setCurrentRow(row);
}

}  // namespace heapview
