// The answers of a question that the picture does not hold, in a row beside
// the question: a decision's options, each a place named by its words
// ("doleva", "doprava", "sem"), or a field for a number with its button.
// Reachable by Tab and the arrow keys as the picture's places are, each named
// for screen readers; the field starts empty, so that it suggests no number,
// and what is typed that is no number is refused with a message (said where
// the view says how to answer) and stays in the field.
#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

#include "heapview/model/questions.h"

class QHBoxLayout;
class QLineEdit;
class QPushButton;

namespace heapview {

class AnswerButton;

class AnswerRow : public QWidget {
public:
    explicit AnswerRow(const QString& name, QWidget* parent = nullptr);

    // The options of a decision; the one chosen goes to `choose` by its place.
    // The first takes the keyboard when `focus`.
    void OfferOptions(const std::vector<QString>& options, std::function<void(Choice)> choose, bool focus);
    // The field for a number, named by the question for screen readers.
    void OfferNumber(const QString& question, std::function<void(Choice)> choose, bool focus);
    // Answered: the right option green and a wrong one chosen red, the
    // others gone; the field keeps the number given.
    void MarkAnswer(Choice chosen, Choice right);
    void Clear();
    // Where the keyboard goes back to when the row had it and its answers
    // are gone or closed: the picture, whose keys step on.
    void SetFocusHome(QWidget* home) { home_ = home; }
    // Told why what was typed is no number.
    void SetOnRefused(std::function<void(const QString& why)> onRefused) { onRefused_ = std::move(onRefused); }

    const std::vector<AnswerButton*>& Options() const { return options_; }
    QLineEdit* NumberField() const { return number_; }
    QPushButton* NumberButton() const { return submit_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void FitField();
    void Submit();
    void FocusOption(AnswerButton* from, int step);
    bool HasFocus() const;
    void GiveBackFocus(bool had);

    QHBoxLayout* row_;
    std::vector<AnswerButton*> options_;
    QLineEdit* number_;
    QPushButton* submit_;
    std::function<void(Choice)> choose_;
    std::function<void(const QString&)> onRefused_;
    QWidget* home_ = nullptr;
};

}  // namespace heapview
