// What guessing shows where a replay is stepped: the question in the line
// that narrates, the answers it offers (the records that can answer it in
// the picture, or a decision's options or a field for a number in the row
// beside the question), and the verdict with its reason. The replay's page
// and each pane of a comparison ask through this, each with its own stepper.
#pragma once

#include <QString>

#include <functional>

#include "heapview/model/stepper.h"
#include "heapview/window/answer_row.h"
#include "heapview/window/picture_widget.h"

namespace heapview {

// "Který uzel se uvolní jako další?": the open question.
QString QuestionLine(Stepper& stepper);
// Offers the open question's answers, in the picture of the step it stands
// over or in the row; the one chosen goes to `choose`. The first place
// takes the keyboard when `focus`.
void OfferChoices(Stepper& stepper, HeapPictureWidget& picture, AnswerRow& row, std::function<void(Choice)> choose,
                  bool focus);
// After an answer: the chosen marked red where it was wrong, the right one green.
void MarkAnswer(const Question& question, Choice chosen, HeapPictureWidget& picture, AnswerRow& row);
// How to answer the open question, under it.
QString HowToAnswer(const Question& question);
// What answering said: "Správně. …", "Ne, správně je #3, 70. …".
QString VerdictLine(Stepper& stepper, const Question& question, Exercise::Verdict verdict);
// "Napoprvé správně: 7 z 9"; empty while not guessing.
QString ScoreLine(const Stepper& stepper);
// At the end of an exercise: "Hotovo: napoprvé správně 7 z 9 otázek."
QString SummaryLine(const Stepper& stepper);
// A missed question looked at again at the step that answers it, or empty
// where no question is answered there.
QString ReviewLine(Stepper& stepper, std::size_t step);

}  // namespace heapview
