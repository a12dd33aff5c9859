// What guessing shows where a replay is stepped: the question in the line
// that narrates, the records that can answer it offered in the picture, and
// the verdict with its reason. The replay's page and each pane of a
// comparison ask through this, each with its own stepper.
#pragma once

#include <QString>

#include <functional>

#include "heapview/model/stepper.h"
#include "heapview/window/picture_widget.h"

namespace heapview {

// "Který uzel se uvolní jako další?": the open question.
QString QuestionLine(Stepper& stepper);
// Offers the open question's choices in the picture of the step it stands
// over; the one chosen goes to `choose`. The first place takes the keyboard
// when `focus`.
void OfferChoices(Stepper& stepper, HeapPictureWidget& picture, std::function<void(RecordId)> choose, bool focus);
// What answering said: "Správně. …", "Ne, správně je #3, 70. …".
QString VerdictLine(Stepper& stepper, const Question& question, Exercise::Verdict verdict);
// "Napoprvé správně: 7 z 9"; empty while not guessing.
QString ScoreLine(const Stepper& stepper);
// At the end of an exercise: "Hotovo: napoprvé správně 7 z 9 otázek."
QString SummaryLine(const Stepper& stepper);

}  // namespace heapview
