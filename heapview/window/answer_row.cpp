/*
 * Offers the answers to a question as a row of option buttons or as a number field with a submit
 * button, and passes the one given to a callback as a Choice: the option's place counted from 0,
 * or the number typed. OfferOptions and OfferNumber both begin with Clear, so the row holds one
 * question at a time and the callback of the one before is dropped. MarkAnswer then closes the row
 * to further answers but leaves the result in sight until the next Clear. Methods that hide or
 * disable children note first whether the row had the keyboard, and hand it to home_ afterwards.
 */
#include "heapview/window/answer_row.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

#include "heapview/model/question_texts.h"
#include "heapview/window/answer_button.h"
#include "platform/qt_text.h"

namespace heapview {
namespace {

// More digits than any count of records the view can hold.
constexpr int kMostDigits = 9;

}  // namespace

AnswerRow::AnswerRow(const QString& name, QWidget* parent) : QWidget(parent) {
    setObjectName(name);
    row_ = new QHBoxLayout(this);
    row_->setContentsMargins(0, 0, 0, 0);
    number_ = new QLineEdit(this);
    number_->setObjectName(name + "Number");
    number_->setPlaceholderText(QStringLiteral("počet"));
    // Longer than the accepted digits, so that spaces around a count fit and a number too long is
    // refused in Submit with a message instead of being cut short unnoticed.
    number_->setMaxLength(kMostDigits + 4);
    FitField();
    submit_ = new QPushButton(QStringLiteral("Odpovědět"), this);
    submit_->setObjectName(name + "Submit");
    submit_->setAccessibleName(QStringLiteral("Odpovědět počtem"));
    // Enter in the field already submits through returnPressed; in a dialog an auto-default button
    // could be pressed by the same key.
    submit_->setAutoDefault(false);
    row_->addWidget(number_);
    row_->addWidget(submit_);
    QObject::connect(number_, &QLineEdit::returnPressed, this, [this] { Submit(); });
    QObject::connect(submit_, &QPushButton::clicked, this, [this] { Submit(); });
    Clear();
}

// True for a focused child, not for the row itself, as isAncestorOf does not count a widget as its
// own ancestor.
bool AnswerRow::HasFocus() const {
    const QWidget* focus = QApplication::focusWidget();
    return focus && isAncestorOf(focus);
}

void AnswerRow::GiveBackFocus(bool had) {
    if (had && home_) home_->setFocus(Qt::OtherFocusReason);
}

// As wide as a count of seven digits, in the row's font, which grows when presenting.
void AnswerRow::FitField() {
    number_->setFixedWidth(number_->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 16);
}

void AnswerRow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) FitField();
}

void AnswerRow::Clear() {
    // Read before anything is hidden: Qt moves the focus away from a hidden widget, and the answer
    // would then be false.
    const bool had = HasFocus();
    for (AnswerButton* option : options_) {
        option->hide();
        // Deleted later, not at once, since Clear can be reached from the click of one of these
        // very buttons.
        option->deleteLater();
    }
    options_.clear();
    choose_ = nullptr;
    number_->clear();
    number_->setEnabled(true);
    submit_->setEnabled(true);
    number_->hide();
    submit_->hide();
    hide();
    GiveBackFocus(had);
}

void AnswerRow::OfferOptions(const std::vector<QString>& options, std::function<void(Choice)> choose, bool focus) {
    Clear();
    // Set after Clear, which empties choose_.
    choose_ = std::move(choose);
    for (std::size_t k = 0; k < options.size(); ++k) {
        auto* option = new AnswerButton(static_cast<RecordId>(k), options[k], this);
        option->SetShowsName(true);
        option->setToolTip(options[k]);
        option->SetOnArrow([this, option](int step) { FocusOption(option, step); });
        QObject::connect(option, &AnswerButton::clicked, this, [this, k] {
            if (choose_) choose_(static_cast<Choice>(k));
        });
        // Places from 0 put the options in order ahead of the number field and its button, which
        // stay in the layout hidden.
        row_->insertWidget(static_cast<int>(k), option);
        options_.push_back(option);
    }
    show();
    if (focus && !options_.empty()) options_.front()->setFocus(Qt::OtherFocusReason);
}

void AnswerRow::OfferNumber(const QString& question, std::function<void(Choice)> choose, bool focus) {
    Clear();
    choose_ = std::move(choose);
    number_->setAccessibleName(QStringLiteral("Počet: ") + question);
    number_->show();
    submit_->show();
    show();
    if (focus) number_->setFocus(Qt::OtherFocusReason);
}

void AnswerRow::Submit() {
    // MarkAnswer disables the field, so a question already answered takes no second number.
    if (!choose_ || !number_->isEnabled()) return;
    const QString typed = number_->text().trimmed();
    // Plain digits 0 to 9 only: " 12 " is trimmed and gives 12, while "-3", "1 000" and an empty
    // field are refused. At most nine digits also means that toULongLong below cannot overflow.
    const bool digits = !typed.isEmpty() && typed.size() <= kMostDigits &&
                        std::all_of(typed.begin(), typed.end(), [](QChar c) { return c >= '0' && c <= '9'; });
    if (!digits) {
        if (onRefused_) onRefused_(platform::ToQt(NotANumberText(platform::ToStd(number_->text()))));
        number_->setFocus(Qt::OtherFocusReason);
        return;
    }
    choose_(typed.toULongLong());
}

void AnswerRow::MarkAnswer(Choice chosen, Choice right) {
    const bool had = HasFocus();
    for (AnswerButton* option : options_) {
        option->setEnabled(false);
        option->setFocusPolicy(Qt::NoFocus);
        const auto id = static_cast<Choice>(option->Id());
        // The right option is tested first, so one both chosen and right is marked Correct; with 2
        // chosen and 0 right, 0 turns Correct, 2 Wrong and 1 is hidden.
        if (id == right)
            option->SetMark(AnswerButton::Mark::Correct);
        else if (id == chosen)
            option->SetMark(AnswerButton::Mark::Wrong);
        else
            option->hide();
    }
    number_->setEnabled(false);
    submit_->setEnabled(false);
    GiveBackFocus(had);
}

void AnswerRow::FocusOption(AnswerButton* from, int step) {
    const auto at = std::find(options_.begin(), options_.end(), from);
    if (at == options_.end()) return;
    const auto count = static_cast<std::ptrdiff_t>(options_.size());
    // Goes round at both ends. Adding count keeps the remainder from being negative: of three
    // options, step -1 from the first gives (0 - 1 + 3) % 3 = 2, the last.
    options_[static_cast<std::size_t>((at - options_.begin() + step + count) % count)]->setFocus(Qt::TabFocusReason);
}

}  // namespace heapview
