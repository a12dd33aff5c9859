#include "heapview/window/guessing.h"

#include <vector>

#include "heapview/model/question_texts.h"
#include "platform/qt_text.h"

namespace heapview {

QString QuestionLine(Stepper& stepper) {
    const Question* question = stepper.Asked();
    return question ? platform::ToQt(QuestionText(*stepper.Reader(), *question)) : QString();
}

void OfferChoices(Stepper& stepper, HeapPictureWidget& picture, AnswerRow& row, std::function<void(Choice)> choose,
                  bool focus) {
    const Question* question = stepper.Asked();
    if (!question) return;
    ReplayReader& reader = *stepper.Reader();
    switch (FormOf(question->Kind)) {
        case AnswerForm::Option: {
            std::vector<QString> options;
            if (question->Decides)
                for (const std::string_view option : question->Decides->Options) options.push_back(platform::ToQt(option));
            row.OfferOptions(options, std::move(choose), focus);
            return;
        }
        case AnswerForm::Number:
            row.OfferNumber(QuestionLine(stepper), std::move(choose), focus);
            return;
        case AnswerForm::Place: break;
    }
    std::vector<PictureChoice> choices;
    for (const RecordId id : Choices(reader.Step(stepper.Step()), *question))
        choices.push_back({id, platform::ToQt(ChoiceName(reader, *question, id))});
    picture.SetChoices(choices, NilChoosable(*question), std::move(choose), focus);
}

void MarkAnswer(const Question& question, Choice chosen, HeapPictureWidget& picture, AnswerRow& row) {
    if (FormOf(question.Kind) == AnswerForm::Place)
        picture.MarkAnswer(chosen, question.Answer);
    else
        row.MarkAnswer(chosen, question.Answer);
}

QString HowToAnswer(const Question& question) {
    switch (FormOf(question.Kind)) {
        case AnswerForm::Option:
            return QStringLiteral("Vyberte jednu z možností u otázky, klepnutím nebo šipkami a Enterem. "
                                  "Ukaž (U) prozradí odpověď.");
        case AnswerForm::Number:
            return QStringLiteral("Napište počet do pole u otázky a potvrďte Enterem. Ukaž prozradí odpověď.");
        case AnswerForm::Place: break;
    }
    return QStringLiteral("Klepněte na záznam v obrázku, nebo ho vyberte šipkami či Tabem a potvrďte Enterem. "
                          "Ukaž (U) prozradí odpověď.");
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

QString ReviewLine(Stepper& stepper, std::size_t step) {
    const Exercise* exercise = stepper.CurrentExercise();
    const Question* question = exercise ? exercise->At(step) : nullptr;
    return question ? platform::ToQt(ReviewText(*stepper.Reader(), *exercise, *question)) : QString();
}

}  // namespace heapview
