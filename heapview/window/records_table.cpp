#include "heapview/window/records_table.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QFontMetrics>
#include <QHeaderView>
#include <QScrollBar>

#include <algorithm>
#include <string_view>
#include <vector>

#include "heapview/model/record_texts.h"
#include "platform/qt_text.h"

namespace heapview {

class RecordsTableModel : public QAbstractTableModel {
public:
    explicit RecordsTableModel(QObject* parent) : QAbstractTableModel(parent) {}

    void Reset(const HeapSnapshot& snapshot) {
        beginResetModel();
        snapshot_ = snapshot;
        links_ = LinkNames(snapshot_);
        cursor_ = kNilId;
        for (const HeapPointer& pointer : snapshot_.Pointers)
            if (pointer.Cursor) cursor_ = pointer.Target;
        endResetModel();
    }

    int CursorRow() const {
        if (cursor_ == kNilId) return -1;
        const auto& records = snapshot_.Records;
        const auto found =
            std::find_if(records.begin(), records.end(), [&](const HeapRecord& r) { return r.Id == cursor_; });
        return found == records.end() ? -1 : static_cast<int>(found - records.begin());
    }

    int rowCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : static_cast<int>(snapshot_.Records.size());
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
        if (!index.isValid()) return {};
        const HeapRecord& record = snapshot_.Records[static_cast<std::size_t>(index.row())];
        if (role == Qt::BackgroundRole)
            return record.Id == cursor_ ? QVariant(QColor(0xFF, 0xF0, 0x9A)) : QVariant();
        if (role != Qt::DisplayRole) return {};
        const int column = index.column();
        if (column == 0) return platform::ToQt(record.Type);
        if (column == 1) return platform::ToQt(IdText(record.Id));
        if (column == 2) return record.HasValue ? QVariant(record.Value) : QVariant();
        const auto link = static_cast<std::size_t>(column - 3);
        if (link < links_.size()) return platform::ToQt(IdText(LinkTarget(record, links_[link])));
        return platform::ToQt(PointerNames(snapshot_, record.Id));
    }

private:
    HeapSnapshot snapshot_;
    std::vector<std::string_view> links_;
    RecordId cursor_ = kNilId;
};

RecordsTableWidget::RecordsTableWidget(QWidget* parent) : QTableView(parent), model_(new RecordsTableModel(this)) {
    setModel(model_);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(18);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setStretchLastSection(true);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setAccessibleName(QStringLiteral("Záznamy na haldě"));
}

// A reset would scroll back to the top and the left; the view keeps its place.
void RecordsTableWidget::SetSnapshot(const HeapSnapshot& snapshot) {
    const int down = verticalScrollBar()->value(), across = horizontalScrollBar()->value();
    model_->Reset(snapshot);
    FitColumns(snapshot);
    verticalScrollBar()->setValue(down);
    horizontalScrollBar()->setValue(across);
}

// Each column as wide as its heading or the widest text it can hold, worked
// out from the texts rather than by measuring every cell, so that a table of
// thousands of records costs no more than a short one. The pointers take the rest.
void RecordsTableWidget::FitColumns(const HeapSnapshot& snapshot) {
    const QFontMetrics metrics(font());
    const QFontMetrics heading(horizontalHeader()->font());
    RecordId widest = 0;
    for (const HeapRecord& record : snapshot.Records) widest = std::max(widest, record.Id);
    QString type;
    for (const RecordType& declared : snapshot.Types)
        if (declared.Role == RecordRole::Node && declared.Name.size() > static_cast<std::size_t>(type.size()))
            type = platform::ToQt(declared.Name);
    const QString id = platform::ToQt(IdText(std::max<RecordId>(widest, 99)));
    const QString link = std::max(id, platform::ToQt(IdText(kDanglingId)),
                                  [&](const QString& a, const QString& b) { return metrics.horizontalAdvance(a) < metrics.horizontalAdvance(b); });
    constexpr int kPadding = 14;
    auto fit = [&](int column, const QString& widestText) {
        const int text = metrics.horizontalAdvance(widestText);
        const int title = heading.horizontalAdvance(model_->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString());
        setColumnWidth(column, std::max(text, title) + kPadding);
    };
    fit(0, type);
    fit(1, id);
    fit(2, QStringLiteral("100"));
    for (int column = 3; column + 1 < model_->columnCount({}); ++column) fit(column, link);
}

}  // namespace heapview
