// The view's lower panel: the records on the heap as a table and the log of
// every event, or, while a question is open, why they are kept back.
#pragma once

#include <QStackedWidget>

#include <cstdint>

#include "heapview/model/model.h"

class QPlainTextEdit;
class QTabWidget;

namespace heapview {

class RecordsTableWidget;

class LowerPanel : public QStackedWidget {
public:
    explicit LowerPanel(QWidget* parent = nullptr);

    void ShowRecords(const HeapSnapshot& snapshot);
    // Adds the events since the last time, in one go; while the log is out
    // of sight, once it comes into sight.
    void AppendLog(const HeapModel& model);
    // The view was hidden (it records nothing then) or shown again.
    void NoteHidden(const HeapModel& model);
    void NoteShown();
    // While a question is open, the table and the log would answer it.
    void Withhold(bool withhold);

    QPlainTextEdit* Log() const { return log_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void WriteLog();

    const HeapModel* model_ = nullptr;
    QTabWidget* tabs_;
    RecordsTableWidget* table_;
    QPlainTextEdit* log_;
    std::uint64_t logShown_ = 0;
};

}  // namespace heapview
