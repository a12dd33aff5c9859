/*
 * Replays one operation step by step: a picture, a sentence, the code with its lit lines and the
 * work memory, and while guessing also questions to answer. stepper_ holds the position and the
 * question; the step methods move it and then call ShowStep, which copies its current StepView
 * into the widgets. Without a replay, ShowSnapshot fills the same widgets from a bare structure.
 * While guessing, ShowStep overwrites the verdict, so a method with a verdict of its own sets it
 * afterwards. A step reached behind another page is put off until showEvent.
 */
#include "heapview/window/replay_view.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

#include "heapview/model/step_texts.h"
#include "heapview/window/answer_row.h"
#include "heapview/window/code_listing.h"
#include "heapview/window/exercise_end.h"
#include "heapview/window/guessing.h"
#include "heapview/window/measured_label.h"
#include "heapview/window/picture_widget.h"
#include "heapview/window/step_bar.h"
#include "platform/qt_text.h"

namespace heapview {
namespace {

// Made without a parent: the layout that takes the label in gives it one.
QLabel* WrappedLabel(const QString& name) {
    auto* label = new MeasuredLabel;
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

}  // namespace

// Builds the widgets first, then the layouts, then the callbacks. ShowSnapshot comes last because
// it writes to nearly all of them, and it leaves the view in a defined state before any replay
// arrives.
ReplayView::ReplayView(const QString& pictureName, QWidget* parent) : QWidget(parent) {
    title_ = new QLabel(this);
    // The children's names start with pictureName, so that the views of two pages can be told
    // apart by object name.
    title_->setObjectName(pictureName + "Title");

    picture_ = new HeapPictureWidget;
    picture_->setObjectName(pictureName);
    picture_->setAccessibleName(QStringLiteral("Obrázek struktury"));
    picture_->setFocusPolicy(Qt::StrongFocus);

    narration_ = WrappedLabel(pictureName + "Narration");
    verdict_ = WrappedLabel(pictureName + "Verdict");
    verdict_->setVisible(false);
    answers_ = new AnswerRow(pictureName + "Answers");
    answers_->SetFocusHome(picture_);
    answers_->SetOnRefused([this](const QString& why) { ShowVerdict(why); });
    end_ = new ExerciseEnd(pictureName + "End");
    end_->SetOnGoTo([this](std::size_t step) { Review(step); });
    end_->SetOnRetry([this] { Retry(); });

    codeTitle_ = new QLabel;
    codeTitle_->setObjectName(pictureName + "CodeTitle");
    // Presenting, the bar is gone: the step counter goes before the code.
    presentedStep_ = new QLabel;
    presentedStep_->setObjectName(pictureName + "PresentedStep");
    presentedStep_->setVisible(false);
    values_ = new MeasuredLabel;
    values_->setObjectName(pictureName + "Values");
    values_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    values_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    values_->setToolTip(QStringLiteral("Hodnoty, se kterými operace v tomto kroku pracuje"));
    code_ = new CodeListingWidget;
    code_->setObjectName(pictureName + "Code");
    code_->setAccessibleName(QStringLiteral("Kód operace"));

    work_ = WrappedLabel(pictureName + "Work");
    workList_ = WrappedLabel(pictureName + "WorkList");

    bar_ = new StepBar({.Buttons = QStringLiteral("replay"),
                        .Labels = pictureName,
                        .Name = QStringLiteral("Přehrávání operace"),
                        .Speed = true,
                        .ShowAnswer = true,
                        .Score = true,
                        .Present = true});

    // The code with its title and the operation's values above it; the work
    // memory in words beside it, for screen readers as much as for the eye.
    codeBox_ = new QWidget;
    auto* codeLayout = new QVBoxLayout(codeBox_);
    codeLayout->setContentsMargins(0, 0, 0, 0);
    codeLayout->setSpacing(2);
    auto* codeHeader = new QHBoxLayout;
    codeHeader->setSpacing(24);
    codeHeader->addWidget(presentedStep_);
    codeHeader->addWidget(codeTitle_);
    codeHeader->addStretch(1);
    codeHeader->addWidget(values_);
    codeLayout->addLayout(codeHeader);
    codeLayout->addWidget(code_, 1);
    side_ = new QWidget;
    auto* sideLayout = new QVBoxLayout(side_);
    sideLayout->setContentsMargins(0, 0, 0, 0);
    sideLayout->addWidget(work_);
    sideLayout->addWidget(workList_);
    sideLayout->addStretch(1);
    side_->setMinimumWidth(120);
    auto* codeRow = new QHBoxLayout;
    // Four parts to one: of 1000 pixels about 800 go to the code and 200 to the work memory. When
    // side_ is hidden the code takes the whole row.
    codeRow->addWidget(codeBox_, 4);
    codeRow->addWidget(side_, 1);

    // The picture takes what room the code, at its whole height, leaves.
    picture_->setMinimumSize(120, 50);
    picture_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(3);
    layout->addWidget(title_);
    layout->addWidget(picture_, 1);
    // A decision's options or the field for a number right after the question.
    askedLine_ = new QHBoxLayout;
    askedLine_->addWidget(narration_, 1);
    askedLine_->addWidget(answers_);
    askedLine_->addStretch(0);
    layout->addLayout(askedLine_);
    layout->addWidget(verdict_);
    layout->addWidget(end_);
    layout->addLayout(codeRow);
    layout->addWidget(bar_);

    bar_->Drive({.First = [this] { First(); },
                 .Back = [this] { Back(); },
                 .Last = [this] { Last(); },
                 .ShowAnswer = [this] { ShowAnswer(); },
                 .Present =
                     [this] {
                         if (onPresent_) onPresent_();
                     },
                 .Retry = [this] { Retry(); },
                 .Forward =
                     [this] {
                         // False when there is no step to take, and also when the step taken ends
                         // at a question that waits for its answer. A question at the last step
                         // still counts as something ahead, hence the test of Asked beside AtEnd.
                         if (!Shown() || stepper_.Waiting() || (!stepper_.Asked() && stepper_.AtEnd())) return false;
                         Forward();
                         return !stepper_.Waiting();
                     },
                 .AtEnd = [this] { return stepper_.AtEnd() && !stepper_.Asked(); },
                 .Guess =
                     [this](bool on) {
                         SetGuessing(on);
                         if (onGuessing_) onGuessing_(on);
                     }});
    picture_->SetOnZoom([this](double) { FollowZoom(); });
    picture_->viewport()->installEventFilter(this);

    ApplyFonts();
    ShowSnapshot({});
}

// Shares ownership with the stepper, so the caller may keep the replay after the view has gone on
// to another; null when a bare structure is shown.
std::shared_ptr<const Replay> ReplayView::SharedReplay() const {
    const std::shared_ptr<const Replay>* shared = stepper_.SharedReplay();
    return shared ? *shared : nullptr;
}

bool ReplayView::Playing() const { return bar_->Playing(); }

QString ReplayView::Title() const { return title_->text(); }

Drawing ReplayView::PictureDrawing() const { return picture_->WholeDrawing(); }

// A null or empty replay falls back to an empty structure, so past that point there is at least
// one step. An empty title is replaced by one made from the operation's name, or by a general one
// when that is empty too.
void ReplayView::Show(std::shared_ptr<const Replay> replay, std::size_t step, const QString& title) {
    bar_->Stop();
    if (!replay || replay->Size() == 0) {
        ShowSnapshot({});
        return;
    }
    // Read here because the replay is moved into the stepper below.
    const QString operation = platform::ToQt(replay->Operation);
    if (!title.isEmpty())
        title_->setText(title);
    else
        title_->setText(operation.isEmpty() ? QStringLiteral("Poslední operace")
                                            : QStringLiteral("Poslední operace: ") + operation);
    stepper_.Show(std::move(replay), step);
    ShowStep(true);
    if (presenting_) FillArea();
}

void ReplayView::ShowSnapshot(const HeapSnapshot& snapshot, const QString& note) {
    bar_->Stop();
    stepper_.Show(nullptr, 0);
    // Forgets a step put off while out of sight, as its replay is gone.
    waiting_ = waitingScene_ = false;
    if (asking_ && onAsking_) onAsking_(false);
    asking_ = false;
    picture_->ClearChoices();
    answers_->Clear();
    end_->hide();
    title_->setText(QStringLiteral("Struktura, jak je teď"));
    picture_->SetSnapshot(snapshot);
    narration_->setText(note);
    narration_->setAccessibleName(note);
    codeTitle_->clear();
    values_->clear();
    code_->Clear();
    // Must go with the clearing of the listing: ShowStep loads lines only when the code pointer
    // differs, so a kept pointer would leave the listing empty if the same code came next.
    shownCode_ = nullptr;
    work_->clear();
    workList_->clear();
    ShowParts();
    UpdateBar();
    FollowZoom();
    if (presenting_) FillArea();
}

// Brings the widgets into line with the stepper's current step, without moving it. With newScene
// the picture is fitted afresh; otherwise its scale and wrapping stay.
void ReplayView::ShowStep(bool newScene) {
    if (!Shown()) return;
    // Behind another page, the step waits: a press answers without filling
    // a view nobody sees.
    if (!isVisible() && window()->isVisible()) {
        waiting_ = true;
        // Once set, the flag outlasts later steps: a new replay shown out of sight and then
        // stepped forward twice is laid out once, at its third step, and still as a new scene.
        waitingScene_ = waitingScene_ || newScene;
        return;
    }
    waiting_ = false;
    // The exchange stands first so that it runs whatever newScene is; the other way round, a true
    // newScene would skip it and leave the flag set for a later step.
    newScene = std::exchange(waitingScene_, false) || newScene;
    picture_->ClearChoices();
    answers_->Clear();
    const StepView& view = stepper_.View();
    picture_->SetStep(view.Shown, SceneOf(*Shown()), newScene);
    narration_->setText(platform::ToQt(view.Narration));
    narration_->setAccessibleName(narration_->text());
    // The code changes only when the step is in another operation's code.
    if (view.Code != shownCode_) {
        shownCode_ = view.Code;
        codeTitle_->setText(view.Code ? QStringLiteral("Kód: ") + platform::ToQt(view.Code->Title) : QString());
        if (view.Code)
            code_->SetLines(view.Code->Lines);
        else
            code_->Clear();
    }
    // Done at each step, also when the listing stays, since the lit lines change within the same
    // code.
    code_->Light(view.Lit);
    presentedStep_->setText(platform::ToQt(StepCounter(*Shown(), stepper_.Step())));
    values_->setText(platform::ToQt(view.Values));
    values_->setAccessibleName(values_->text());
    work_->setText(platform::ToQt(view.WorkCount));
    workList_->setText(platform::ToQt(view.WorkList));
    // Clears the verdict of the step before, or sums up the exercise at its end when it had
    // questions.
    if (stepper_.Guessing()) ShowVerdict(stepper_.AtEnd() && stepper_.CurrentExercise() &&
                                                 !stepper_.CurrentExercise()->Questions().empty()
                                             ? SummaryLine(stepper_)
                                             : QString());
    end_->Show(stepper_);
    // Comes after the narration and the verdict are set, because Ask replaces both with the
    // question and how to answer it; ShowParts follows, as it looks at whether the answer row is
    // showing.
    if (stepper_.Asked()) Ask();
    const bool asking = stepper_.Asked() != nullptr;
    // Told only when asking starts or stops, not at each step.
    if (asking != asking_ && onAsking_) onAsking_(asking);
    asking_ = asking;
    ShowParts();
    UpdateBar();
    FollowZoom();
}

// Needs a question: Asked() is dereferenced here, and ShowStep calls this only when there is one.
// Playing stops, so that the question waits for the user.
void ReplayView::Ask() {
    bar_->Stop();
    narration_->setText(QuestionLine(stepper_));
    narration_->setAccessibleName(narration_->text());
    // The keyboard goes to the places when it was in this view.
    const QWidget* focus = QApplication::focusWidget();
    OfferChoices(stepper_, *picture_, *answers_, [this](Choice chosen) { Answer(chosen); }, focus && isAncestorOf(focus));
    ShowVerdict(HowToAnswer(*stepper_.Asked()));
}

// Asked and Waiting differ: a question answered wrongly or shown is still asked but no longer
// waits. So in a replay of three steps, an answered question at the last one leaves Forward
// enabled although AtEnd is true, while an unanswered one disables Forward and Play. A replay of
// one step has Back, Forward and Play all disabled.
void ReplayView::UpdateBar() {
    const std::size_t size = stepper_.Size();
    StepBar::State state;
    state.Back = size > 1 && (!stepper_.AtStart() || stepper_.Asked());
    state.Forward = size > 1 && !stepper_.Waiting() && (!stepper_.AtEnd() || stepper_.Asked());
    state.Play = size > 1 && !stepper_.Waiting();
    state.ShowAnswerVisible = stepper_.Guessing() && stepper_.Asked();
    state.ShowAnswer = stepper_.Waiting();
    state.Retry = stepper_.Guessing() && !stepper_.Asked() && stepper_.CurrentExercise() &&
                  stepper_.CurrentExercise()->Answered() > 0;
    state.Counter = Shown() ? platform::ToQt(stepper_.View().Counter) : QString();
    state.Score = stepper_.Guessing() && Shown() ? ScoreLine(stepper_) : QString();
    bar_->Show(state);
}

void ReplayView::First() {
    stepper_.First();
    ShowStep();
}

void ReplayView::Back() {
    stepper_.Back();
    ShowStep();
}

void ReplayView::Forward() {
    // Redraws only when the stepper accepts the move; otherwise the places offered and the marks
    // on them stay.
    if (stepper_.Forward()) ShowStep();
}

void ReplayView::Last() {
    stepper_.Last();
    ShowStep();
}

void ReplayView::TogglePlay() {
    // The same limit as for the bar's Play button, for callers that do not come through the bar.
    if (Shown() && Shown()->Size() >= 2) bar_->TogglePlay();
}

// The bar's own switch leads here and the bar is told in turn; the first test ends such a round
// when nothing changes. The stepper changes first, since ShowStep and UpdateBar read the mode from
// it.
void ReplayView::SetGuessing(bool guessing) {
    if (guessing == stepper_.Guessing()) return;
    stepper_.SetGuessing(guessing);
    bar_->SetGuessing(guessing);
    picture_->SetOrderHidden(guessing);
    verdict_->setVisible(guessing);
    if (Shown())
        ShowStep();
    else
        UpdateBar();
}

// Ignored unless a question waits, so a second click after the answer changes nothing. A right
// answer redraws the step the stepper then stands at; any other leaves the picture as it is and
// only marks the places, as ShowStep would clear them.
void ReplayView::Answer(Choice chosen) {
    const Question* question = stepper_.Asked();
    if (!question || !stepper_.Waiting()) return;
    // Held from before the answer is given, because the verdict is about this question, whatever
    // the stepper asks afterwards.
    const Question& asked = *question;
    const Exercise::Verdict verdict = stepper_.Answer(chosen);
    const QString text = VerdictLine(stepper_, asked, verdict);
    if (verdict == Exercise::Verdict::Correct) {
        ShowStep();
        // Set after ShowStep, which would overwrite it; when another question follows at once,
        // this verdict takes the place of the advice on how to answer.
        ShowVerdict(stepper_.AtEnd() ? text + ' ' + SummaryLine(stepper_) : text);
        return;
    }
    MarkAnswer(asked, chosen, *picture_, *answers_);
    ShowVerdict(text);
    end_->Show(stepper_);
    UpdateBar();
}

void ReplayView::ShowAnswer() {
    const Question* question = stepper_.Asked();
    if (!question || !stepper_.Waiting()) return;
    stepper_.ShowAnswer();
    // The right answer is passed as the chosen one too, since the user chose nothing that could be
    // marked wrong.
    MarkAnswer(*question, question->Answer, *picture_, *answers_);
    ShowVerdict(VerdictLine(stepper_, *question, Exercise::Verdict::Shown));
    end_->Show(stepper_);
    UpdateBar();
}

void ReplayView::Retry() {
    if (!Shown() || !stepper_.Guessing()) return;
    bar_->Stop();
    stepper_.Retry();
    ShowStep();
}

// Goes to a step picked from the end of the exercise. The review line comes after ShowStep so that
// it is not overwritten.
void ReplayView::Review(std::size_t step) {
    if (!Shown()) return;
    bar_->Stop();
    stepper_.GoTo(step);
    ShowStep();
    ShowVerdict(ReviewLine(stepper_, step));
}

void ReplayView::ShowVerdict(const QString& text) {
    verdict_->setText(text);
    verdict_->setAccessibleName(text);
    // The verdict's lines take height from the code, so the code's limit is worked out again for
    // each text.
    LimitCode();
    FollowZoom();  // a longer verdict may leave the larger text no room
}

// The code where there is code; the work memory where the operation uses
// any; presenting, neither the title, the work memory nor the bar.
void ReplayView::ShowParts() {
    title_->setVisible(!presenting_);
    bar_->setVisible(!presenting_);
    presentedStep_->setVisible(presenting_);
    // Goes by the lines now in the listing, so this has to run after they are set or cleared.
    codeBox_->setVisible(code_->LineCount() > 0);
    side_->setVisible(!presenting_ && Shown() && Shown()->Work);
    // Answering beside it, the question keeps its one line where there is room.
    const bool answering = answers_->isVisibleTo(this);
    // Items 0 and 2 of the line are the narration and the empty stretch at its end. While
    // answering, the stretch takes the spare width, which keeps the answers right beside the
    // question.
    askedLine_->setStretch(0, answering ? 0 : 1);
    askedLine_->setStretch(2, answering ? 1 : 0);
    // In a view 1000 pixels wide, a question of 300 pixels gets at least 304 and stays on one
    // line; one of 900 gets at least 500 and may wrap.
    narration_->setMinimumWidth(
        answering ? std::min(narration_->fontMetrics().horizontalAdvance(narration_->text()) + 4, width() / 2) : 0);
    // Out of sight, the code box is sized when the view comes into sight.
    if (isVisible()) LimitCode();
}

void ReplayView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The view already counts as visible here, so ShowStep lays the step out instead of putting it
    // off again.
    if (waiting_) ShowStep();
    LimitCode();
}

}  // namespace heapview
