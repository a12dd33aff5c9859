#include "heapview/window/history_panel.h"

#include <QDateTime>
#include <QLabel>
#include <QListWidget>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <chrono>
#include <vector>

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

// The rows listed stay: those of operations the model let go leave, and the
// new ones come in at the top. The model only lets go and adds at the end.
void HistoryPanel::Refresh(const std::deque<HistoryEntry>& kept) {
    const QSignalBlocker quiet(list_);
    kept_ = &kept;
    std::size_t k = 0;
    std::vector<const Replay*> still;
    still.reserve(listed_.size());
    for (std::size_t l = 0; l < listed_.size(); ++l) {
        if (k < kept.size() && kept[k].Operation.get() == listed_[l]) {
            still.push_back(listed_[l]);
            ++k;
        } else {
            // Row l from the bottom: the rows above it keep their places.
            delete list_->takeItem(static_cast<int>(listed_.size() - 1 - l));
        }
    }
    listed_ = std::move(still);
    for (; k < kept.size(); ++k) {
        list_->insertItem(0, TimeText(kept[k].When) + QStringLiteral("  ") + OperationName(*kept[k].Operation));
        listed_.push_back(kept[k].Operation.get());
    }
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
