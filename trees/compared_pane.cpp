#include "trees/compared_pane.h"

#include <QLabel>
#include <QStringList>
#include <QVBoxLayout>

#include <vector>

#include "heapview/model/question_texts.h"
#include "heapview/model/questions.h"
#include "heapview/window/guessing.h"
#include "platform/qt_text.h"
#include "trees/compared_drawing.h"

namespace trees {
namespace {

// The lines the narration keeps room for, so that the picture over it keeps
// its size from step to step; a longer narration takes more.
constexpr int kNarrationLines = 3;

QLabel* WrappedLabel(const QString& name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

}  // namespace

ComparedPane::ComparedPane(int index, QWidget* parent) : QWidget(parent) {
    const QString name = QStringLiteral("comparisonPane%1").arg(index);
    setObjectName(name);
    title_ = new QLabel(this);
    title_->setObjectName(name + "Title");
    QFont bold = title_->font();
    bold.setBold(true);
    title_->setFont(bold);
    picture_ = new ComparedDrawing(this);
    picture_->setObjectName(name + "Picture");
    picture_->setAccessibleName(QStringLiteral("Obrázek stromu a pracovní paměti"));
    picture_->setMinimumSize(60, 60);
    picture_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    counter_ = new QLabel(this);
    counter_->setObjectName(name + "Counter");
    narration_ = WrappedLabel(name + "Narration", this);
    verdict_ = WrappedLabel(name + "Verdict", this);
    verdict_->setVisible(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    layout->addWidget(title_);
    layout->addWidget(picture_, 1);
    layout->addWidget(counter_);
    layout->addWidget(narration_);
    layout->addWidget(verdict_);
    KeepNarrationRoom();
}

void ComparedPane::Show(const ComparedStrategy& compared) {
    stepper_.Show(compared.Destroy, 0);
    figure_ = stepper_.Shown() ? FigureShape(stepper_.View().Shown, compared.Peak) : ComparedFigure{};
    operation_ = "Porovnání: " + std::string(compared.Strategy->Name);
    QString name = platform::ToQt(compared.Strategy->Name);
    if (!name.isEmpty()) name[0] = name[0].toUpper();
    title_->setText(QStringLiteral("%1 — nejvíc naráz %2").arg(name).arg(compared.Peak));
}

void ComparedPane::NoteAnswers(heapview::Results& results) {
    stepper_.SetOnAnswered([this, &results](heapview::ReplayReader& reader, const heapview::Question& question,
                                            const heapview::Exercise& exercise) {
        results.Note(reader, question, exercise, operation_);
    });
}

void ComparedPane::GoTo(std::size_t step, bool newScene) {
    stepper_.GoTo(step);
    Render(newScene);
}

void ComparedPane::Render(bool newScene) {
    if (!stepper_.Shown()) return;
    picture_->ClearChoices();
    const heapview::StepView& view = stepper_.View();
    // Only the states and the work memory change here; the places come from Show(), so the figure
    // must be of this same replay.
    ShowStep(figure_, view.Shown);
    picture_->Show(figure_, newScene);
    // The work memory is drawn; read aloud, it is listed whole.
    picture_->setAccessibleDescription(platform::ToQt(view.WorkCount + " " + view.WorkList));
    counter_->setText(platform::ToQt(view.Counter));
    narration_->setText(platform::ToQt(WithValues(view.Narration, figure_)));
}

// As tall as the label is for that many lines.
void ComparedPane::KeepNarrationRoom() {
    // Three lines of "X" are measured in the label's present font, in a rectangle wide enough that
    // none wraps. The result holds for that font only, so SetTextPixels() calls this again after
    // changing it.
    const QString lines = QStringList(kNarrationLines, QStringLiteral("X")).join(QChar('\n'));
    narration_->setMinimumHeight(narration_->fontMetrics().boundingRect(QRect(0, 0, 1000, 1000), 0, lines).height());
}

void ComparedPane::SetTextPixels(int pixels) {
    for (QLabel* label : {title_, counter_, narration_, verdict_}) {
        QFont font = label->font();
        font.setPixelSize(pixels);
        label->setFont(font);
    }
    KeepNarrationRoom();
}

void ComparedPane::SetGuessing(bool guessing) {
    // The order is hidden while guessing because it would give the answers away.
    picture_->SetOrderHidden(guessing);
    verdict_->setVisible(guessing);
    verdict_->clear();
    stepper_.SetGuessing(guessing);
    Render(false);
}

void ComparedPane::Retry() {
    verdict_->clear();
    stepper_.Retry();
    Render(false);
}

void ComparedPane::Ask(const heapview::Question& question, bool focus) {
    stepper_.Ask(question);
    // Drawn before the question is put in, since Render() would wipe both the question line and
    // the choices.
    Render(false);
    narration_->setText(heapview::QuestionLine(stepper_));
    heapview::ReplayReader& reader = *stepper_.Reader();
    std::vector<NodeChoice> choices;
    const heapview::Question& asked = *stepper_.Asked();
    for (const heapview::RecordId id : heapview::Choices(reader.Step(stepper_.Step()), asked))
        choices.push_back({id, platform::ToQt(heapview::ChoiceName(reader, asked, id))});
    picture_->SetChoices(choices, [this](heapview::RecordId chosen) { Answer(chosen); }, focus);
    verdict_->setText(QStringLiteral("Klepněte na uzel, který se uvolní."));
}

void ComparedPane::Answer(heapview::RecordId chosen) {
    const heapview::Question* question = stepper_.Asked();
    // A choice that comes when no question is open is ignored, so nothing is judged twice.
    if (!question || !Open()) return;
    const heapview::Question& asked = *question;
    const heapview::Exercise::Verdict verdict = stepper_.Answer(chosen);
    const QString text = heapview::VerdictLine(stepper_, asked, verdict);
    // A right answer draws the step again, which removes the choices; another verdict marks the
    // chosen node and the right one in the drawing as it stands.
    if (verdict == heapview::Exercise::Verdict::Correct)
        Render(false);
    else
        picture_->MarkAnswer(chosen, asked.Answer);
    verdict_->setText(text + QStringLiteral("  ") + heapview::ScoreLine(stepper_));
    // Told last, when the verdict and score are already written and the stepper knows the outcome,
    // so the listener can ask Open() for the new state.
    if (onAnswered_) onAnswered_();
}

void ComparedPane::ShowAnswer() {
    const heapview::Question* question = stepper_.Asked();
    if (!question || !Open()) return;
    stepper_.ShowAnswer();
    // The right node is passed as the chosen one too, as nobody chose another.
    picture_->MarkAnswer(question->Answer, question->Answer);
    verdict_->setText(heapview::VerdictLine(stepper_, *question, heapview::Exercise::Verdict::Shown) +
                      QStringLiteral("  ") + heapview::ScoreLine(stepper_));
    if (onAnswered_) onAnswered_();
}

}  // namespace trees
