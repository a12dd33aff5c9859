// The records of the structure, one row each in the order they are drawn:
// type, id, value, one column per link field of the structure's record types
// (kept while nothing is alive), and the pointers at the record, the cursor's
// row highlighted. Its scroll position survives every refresh.
#pragma once

#include <QTableView>

#include "heapview/model/snapshot.h"

namespace heapview {

class RecordsTableModel;

class RecordsTableWidget : public QTableView {
public:
    explicit RecordsTableWidget(QWidget* parent = nullptr);

    void SetSnapshot(const HeapSnapshot& snapshot);

private:
    void FitColumns(const HeapSnapshot& snapshot);

    RecordsTableModel* model_;
};

}  // namespace heapview
