#include "heapview/window/lower_panel.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStringList>
#include <QTabWidget>

#include <algorithm>

#include "frame/record_heap.h"
#include "heapview/model/record_texts.h"
#include "heapview/window/records_table.h"
#include "platform/qt_text.h"

namespace heapview {

LowerPanel::LowerPanel(QWidget* parent) : QStackedWidget(parent) {
    setObjectName("heapLower");
    table_ = new RecordsTableWidget;
    table_->setObjectName("heapTable");
    log_ = new QPlainTextEdit;
    log_->setObjectName("heapLog");
    log_->setAccessibleName(QStringLiteral("Události"));
    log_->setReadOnly(true);
    log_->setMaximumBlockCount(10000);
    tabs_ = new QTabWidget;
    tabs_->setObjectName("heapLowerTabs");
    tabs_->addTab(table_, QStringLiteral("Záznamy na haldě"));
    tabs_->addTab(log_, QStringLiteral("Události"));
    tabs_->setMinimumHeight(40);
    auto* withheld = new QLabel(QStringLiteral("Záznamy na haldě a události se ukážou, až bude otázka zodpovězena."));
    withheld->setObjectName("heapWithheld");
    withheld->setAlignment(Qt::AlignCenter);
    withheld->setWordWrap(true);
    addWidget(tabs_);
    addWidget(withheld);
    QObject::connect(tabs_, &QTabWidget::currentChanged, this, [this] {
        if (model_ && log_->isVisible()) WriteLog();
    });
}

void LowerPanel::ShowRecords(const HeapSnapshot& snapshot) { table_->SetSnapshot(snapshot); }

void LowerPanel::AppendLog(const HeapModel& model) {
    model_ = &model;
    if (log_->isVisible()) WriteLog();
}

void LowerPanel::showEvent(QShowEvent* event) {
    QStackedWidget::showEvent(event);
    if (model_ && log_->isVisible()) WriteLog();
}

void LowerPanel::WriteLog() {
    const HeapModel& model = *model_;
    const LogEntries log = model.Log();
    const std::size_t fresh = static_cast<std::size_t>(std::min<std::uint64_t>(model.EventsSeen() - logShown_, log.size()));
    QStringList lines;
    for (std::size_t i = log.size() - fresh; i < log.size(); ++i) lines << platform::ToQt(LogLine(log[i]));
    logShown_ = model.EventsSeen();
    if (lines.isEmpty()) return;
    log_->appendPlainText(lines.join('\n'));
    log_->verticalScrollBar()->setValue(log_->verticalScrollBar()->maximum());
}

void LowerPanel::NoteHidden(const HeapModel& model) {
    if (model_) WriteLog();
    log_->appendPlainText(QStringLiteral("(Halda skryta: události se nezapisují.)"));
    logShown_ = model.EventsSeen();
}

void LowerPanel::NoteShown() {
    if (frame::RecordHeap::AllocationCount() > 0 && log_->document()->isEmpty())
        log_->appendPlainText(QStringLiteral("(Události se zapisují, jen když je halda otevřená.)"));
}

void LowerPanel::Withhold(bool withhold) { setCurrentIndex(withhold ? 1 : 0); }

}  // namespace heapview
