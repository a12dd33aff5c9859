#include "heapview/window/guessing.h"

#include <vector>

#include "heapview/model/question_texts.h"
#include "platform/qt_text.h"

namespace heapview {

QString QuestionLine(Stepper& stepper) {
    const Question* question = stepper.Asked();
    return question ? platform::ToQt(QuestionText(*stepper.Reader(), *question)) : QString();
}

void OfferChoices(Stepper& stepper, HeapPictureWidget& picture, std::function<void(RecordId)> choose, bool focus) {
    const Question* question = stepper.Asked();
    if (!question) return;
    ReplayReader& reader = *stepper.Reader();
    std::vector<PictureChoice> choices;
    for (const RecordId id : Choices(reader.Step(stepper.Step()), *question))
        choices.push_back({id, platform::ToQt(ChoiceName(reader, *question, id))});
    picture.SetChoices(choices, NilChoosable(*question), std::move(choose), focus);
}

QString VerdictLine(Stepper& stepper, const Question& question, Exercise::Verdict verdict) {
    return platform::ToQt(VerdictText(*stepper.Reader(), question, verdict));
}

QString ScoreLine(const Stepper& stepper) {
    const Exercise* exercise = stepper.CurrentExercise();
    return exercise ? platform::ToQt(ScoreText(*exercise)) : QString();
}

QString SummaryLine(const Stepper& stepper) {
    const Exercise* exercise = stepper.CurrentExercise();
    return exercise ? platform::ToQt(SummaryText(*exercise)) : QString();
}

}  // namespace heapview
