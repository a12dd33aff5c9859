/*
 * Builds the row where values are typed and hands them to the frame's plan. Return and the button
 * both lead to Apply, which reads the text, then either shows the error or passes the values on
 * and calls Refresh. The widget keeps no copy of the plan: Refresh asks the frame for it, so the
 * status is only as fresh as the last Refresh.
 */
#include "heapview/window/planned_values.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

#include <string>
#include <utility>
#include <vector>

#include "frame/value_list.h"
#include "frame/value_source.h"
#include "platform/qt_text.h"

namespace heapview {
namespace {

// An empty plan gets its own sentence; 50 and 30 still to come read "Další přidání použijí: 50 30,
// pak náhodné."
QString PlanText(const std::vector<int>& planned) {
    if (planned.empty()) return QStringLiteral("Přidané hodnoty jsou náhodné.");
    QStringList values;
    for (int value : planned) values << QString::number(value);
    return QStringLiteral("Další přidání použijí: %1, pak náhodné.").arg(values.join(' '));
}

}  // namespace

PlannedValuesWidget::PlannedValuesWidget(QWidget* parent) : QWidget(parent) {
    auto* caption = new QLabel(QStringLiteral("&Hodnoty:"), this);
    field_ = new QLineEdit(this);
    field_->setObjectName("plannedValues");
    field_->setAccessibleName(QStringLiteral("Hodnoty dalších přidání"));
    field_->setPlaceholderText(QStringLiteral("50 30 70 20 40"));
    field_->setToolTip(QStringLiteral("Celá čísla od 1 do 100 oddělená mezerami nebo čárkami; "
                                      "použijí je další stisky tlačítka pro přidání, pak jsou hodnoty opět náhodné. "
                                      "Prázdné pole plán zruší."));
    // The ampersand in the caption works as a keyboard shortcut to the field only because of the
    // buddy; without one it would be shown as a plain character.
    caption->setBuddy(field_);
    // The example stays readable in a narrow window. The keyboard comes here
    // when clicked or reached by Tab; the view opens with it in its picture,
    // since here the replay's keys would type.
    field_->setMinimumWidth(field_->fontMetrics().horizontalAdvance(field_->placeholderText() + "  ") +
                            field_->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) * 2 + 8);
    field_->setFocusPolicy(Qt::StrongFocus);
    auto* apply = new QPushButton(QStringLiteral("Použít"), this);
    apply->setObjectName("plannedValuesApply");
    status_ = new QLabel(this);
    status_->setObjectName("plannedValuesStatus");
    status_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    status_->setWordWrap(true);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(caption);
    row->addWidget(field_, 1);
    row->addWidget(apply);
    row->addWidget(status_, 2);

    QObject::connect(field_, &QLineEdit::returnPressed, this, [this] { Apply(); });
    QObject::connect(apply, &QPushButton::clicked, this, [this] { Apply(); });
    Refresh();
}

void PlannedValuesWidget::Refresh() {
    // Takes away the red a refused list may have left.
    status_->setStyleSheet(QString());
    status_->setText(PlanText(frame::PlannedValues()));
    status_->setAccessibleName(status_->text());
}

void PlannedValuesWidget::Apply() {
    frame::ValueListReading reading = frame::ReadValueList(platform::ToStd(field_->text()));
    if (!reading.Ok()) {
        // The text stays to be mended; the plan stays as it was.
        status_->setStyleSheet(QStringLiteral("color: #b00000"));
        status_->setText(platform::ToQt(reading.Error));
        status_->setAccessibleName(status_->text());
        return;
    }
    // The values are moved out, so the reading must not be used for them below. Planning comes
    // before Refresh, which reads the plan back.
    frame::PlanValues(std::move(reading.Values));
    field_->clear();
    Refresh();
}

}  // namespace heapview
