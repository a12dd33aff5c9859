/*
 * Shows a recorded operation one step at a time, as a picture with its narration, code, values and
 * work memory, driven by buttons or a timer, and can quiz the user on what comes next. Show and
 * ShowSnapshot choose what is on view, and moves between steps end in GoTo, which fills the parts
 * from replay_ and step_. While guessing, Advance and Last stop before a step with an open
 * question and hand over to Ask; Answer or ShowAnswer then settles it. Text sizes follow the
 * picture's zoom, and LimitCode shares out the height whenever text, fonts or visible parts
 * change.
 */
#include "heapview/replay_panel_widget.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QResizeEvent>
#include <QScreen>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string_view>

#include "heapview/code_listing_widget.h"
#include "heapview/picture_widget.h"
#include "heapview/texts.h"
#include "platform/look.h"
#include "platform/qt_text.h"

namespace heapview {
namespace {

struct Speed {
    const char* Name;
    int Milliseconds;  // per step
};
// The speed box lists these in this order, so its index is an index here; the clamp to 0 to 3
// where the speed changes has to follow the array's size.
constexpr std::array<Speed, 4> kSpeeds{{
    {"2 s", 2000},
    {"1 s", 1000},
    {"0,4 s", 400},
    {"0,1 s", 100},
}};
// An index into kSpeeds, not a time: 1 stands for one second a step.
constexpr int kDefaultSpeed = 1;

// Text sizes in pixels, normally and, for a screen of that many pixels'
// height, when presenting: read from the back of a lecture room.
constexpr double kNarrationPixels = 13;
constexpr double kCodePixels = 12;
// On a screen 1080 pixels high the narration is 1080 / 30 = 36 pixels, and the code 1080 / 42,
// rounded to 26.
constexpr double kPresentedNarrationLines = 30;  // the narration's size: the screen's height over this
constexpr double kPresentedCodeLines = 42;
// Presenting, the picture is zoomed to fill its area, up to this scale.
constexpr double kMostPresentedScale = 2.5;
// The picture (with its legend) keeps at least this share of the panel's height; the code, at
// most its whole height, takes what is left beside the fixed lines.
constexpr double kLeastPictureShare = 0.5;
// Takes over from the share in a panel less than 120 pixels high, where half the height would be
// under 60.
constexpr int kLeastPictureHeight = 60;
// The text follows the picture's zoom this far only.
constexpr double kLeastTextScale = 0.6;
constexpr double kMostTextScale = 4.0;

int Pixels(double pixels) { return std::max(6, static_cast<int>(std::lround(pixels))); }

}  // namespace

// Widgets made here without a parent get one when their layout is set into the panel's, and are
// then deleted with it. Object names start with pictureName, except for a few controls of the bar,
// whose names are fixed.
ReplayPanel::ReplayPanel(const QString& pictureName, QWidget* parent) : QWidget(parent) {
    title_ = new QLabel(this);
    title_->setObjectName(pictureName + "Title");

    picture_ = new HeapPictureWidget;
    picture_->setObjectName(pictureName);
    picture_->setAccessibleName(QStringLiteral("Obrázek struktury"));
    picture_->setFocusPolicy(Qt::StrongFocus);

    narration_ = new QLabel;
    narration_->setObjectName(pictureName + "Narration");
    narration_->setWordWrap(true);
    narration_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    verdict_ = new QLabel;
    verdict_->setObjectName(pictureName + "Verdict");
    verdict_->setWordWrap(true);
    verdict_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Stays hidden until guessing is turned on; SetGuessing shows and hides it.
    verdict_->setVisible(false);

    codeTitle_ = new QLabel;
    codeTitle_->setObjectName(pictureName + "CodeTitle");
    values_ = new QLabel;
    values_->setObjectName(pictureName + "Values");
    values_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    values_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    values_->setToolTip(QStringLiteral("Hodnoty, se kterými operace v tomto kroku pracuje"));
    code_ = new CodeListingWidget;
    code_->setObjectName(pictureName + "Code");
    code_->setAccessibleName(QStringLiteral("Kód operace"));

    counter_ = new QLabel;
    counter_->setObjectName(pictureName + "Counter");
    work_ = new QLabel;
    work_->setObjectName(pictureName + "Work");
    workList_ = new QLabel;
    workList_->setObjectName(pictureName + "WorkList");
    workList_->setWordWrap(true);
    work_->setWordWrap(true);
    workList_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    bar_ = new QWidget;
    bar_->setObjectName(pictureName + "Bar");
    bar_->setAccessibleName(QStringLiteral("Přehrávání operace"));
    speed_ = new QComboBox(bar_);
    speed_->setObjectName("replaySpeed");
    speed_->setAccessibleName(QStringLiteral("Rychlost přehrávání"));
    speed_->setToolTip(QStringLiteral("Jak dlouho trvá jeden krok přehrávání"));
    for (const Speed& speed : kSpeeds) speed_->addItem(QString::fromUtf8(speed.Name));
    speed_->setCurrentIndex(kDefaultSpeed);
    auto* speedLabel = new QLabel(QStringLiteral("Krok:"), bar_);
    speedLabel->setBuddy(speed_);
    present_ = BarButton(bar_, QStyle::SP_TitleBarMaxButton, QStringLiteral("Prezentace na celou obrazovku"),
                         QStringLiteral("F11, zpět F11 nebo Esc"), "replayPresent");
    present_->setText(QStringLiteral("Prezentace"));
    present_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    show_ = new QToolButton(bar_);
    show_->setObjectName("replayShowAnswer");
    show_->setText(QStringLiteral("Ukaž"));
    show_->setAccessibleName(QStringLiteral("Ukaž odpověď"));
    show_->setToolTip(QStringLiteral("Ukáže správnou odpověď na otázku (U)"));
    show_->setVisible(false);
    score_ = new QLabel(bar_);
    score_->setObjectName(pictureName + "Score");
    auto* barLayout = new QHBoxLayout(bar_);
    barLayout->setContentsMargins(0, 0, 0, 0);
    steps_.emplace(bar_, barLayout, QStringLiteral("replay"));
    barLayout->addSpacing(8);
    barLayout->addWidget(speedLabel);
    barLayout->addWidget(speed_);
    barLayout->addSpacing(12);
    barLayout->addWidget(counter_);
    barLayout->addSpacing(12);
    barLayout->addWidget(steps_->Guess);
    barLayout->addWidget(show_);
    barLayout->addWidget(score_);
    barLayout->addStretch(1);
    barLayout->addWidget(present_);

    // The code with its title and the operation's values above it; the work
    // memory in words beside it, for screen readers as much as for the eye.
    codeBox_ = new QWidget;
    auto* codeLayout = new QVBoxLayout(codeBox_);
    codeLayout->setContentsMargins(0, 0, 0, 0);
    codeLayout->setSpacing(2);
    auto* codeHeader = new QHBoxLayout;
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
    codeRow->addWidget(codeBox_, 4);
    codeRow->addWidget(side_, 1);

    // The picture takes what room the code, at its whole height, leaves.
    picture_->setMinimumSize(120, 50);
    picture_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(3);
    layout->addWidget(title_);
    // The only stretch in this column is the picture's, so it takes the height the other rows
    // leave; the code's share is held down by the maximum LimitCode sets.
    layout->addWidget(picture_, 1);
    layout->addWidget(narration_);
    layout->addWidget(verdict_);
    layout->addLayout(codeRow);
    layout->addWidget(bar_);

    steps_->Drive(this);
    // The signal comes from a click and also from setChecked in SetGuessing. In the second case
    // the inner SetGuessing finds nothing to change and returns, so onGuessing_ is told once for
    // each change either way.
    QObject::connect(steps_->Guess, &QToolButton::toggled, this, [this](bool on) {
        SetGuessing(on);
        if (onGuessing_) onGuessing_(on);
    });
    QObject::connect(show_, &QToolButton::clicked, this, [this] { ShowAnswer(); });
    QObject::connect(present_, &QToolButton::clicked, this, [this] {
        if (onPresent_) onPresent_();
    });
    QObject::connect(speed_, &QComboBox::currentIndexChanged, this, [this](int index) {
        timer_.setInterval(kSpeeds[static_cast<std::size_t>(std::clamp(index, 0, 3))].Milliseconds);
    });
    // Set by hand, because the box took its default index before its signal was connected.
    timer_.setInterval(kSpeeds[kDefaultSpeed].Milliseconds);
    QObject::connect(&timer_, &QTimer::timeout, this, [this] {
        // The tick after the last step stops the timer, so the last step also stands for its full
        // time before the button shows that playing is over.
        if (!replay_ || step_ + 1 >= replay_->Size()) {
            timer_.stop();
            UpdateBar();
            return;
        }
        Advance();
    });
    picture_->SetOnZoom([this](double) { FollowZoom(); });
    // The viewport is watched rather than the picture widget, as its size is the area the picture
    // has to fit.
    picture_->viewport()->installEventFilter(this);

    // Starts the panel with no replay: an empty snapshot, cleared texts and the buttons disabled.
    ApplyFonts();
    ShowSnapshot({});
}

// Showing the same replay again keeps its exercise and the answers given; another one starts a new
// exercise. A null or empty replay falls back to an empty snapshot, and a step past the end
// becomes the last.
void ReplayPanel::Show(std::shared_ptr<const Replay> replay, std::size_t step, const QString& title) {
    timer_.stop();
    // The replay put aside keeps none of what showing it rebuilt.
    if (replay_ && replay_ != replay) replay_->ForgetRebuilt();
    // A new replay is a new exercise, taken from its start.
    if (replay != replay_) {
        // Closed before the exercise goes, because asked_ points at one of its questions.
        CloseQuestion();
        exercise_.reset();
        exerciseOf_ = nullptr;
        if (guessing_) step = 0;
    }
    replay_ = std::move(replay);
    // Clearing the title along with the lines makes GoTo load the code again; it compares titles,
    // and an unchanged one would leave the listing empty.
    code_->Clear();
    codeTitle_->clear();
    if (!replay_ || replay_->Size() == 0) {
        replay_.reset();
        ShowSnapshot({});
        return;
    }
    const QString operation = platform::ToQt(replay_->Operation);
    if (!title.isEmpty())
        title_->setText(title);
    else
        title_->setText(operation.isEmpty() ? QStringLiteral("Poslední operace")
                                            : QStringLiteral("Poslední operace: ") + operation);
    step_ = std::min(step, replay_->Size() - 1);
    // Must come before GoTo, which reads the score from the exercise.
    if (guessing_) StartExercise();
    GoTo(step_, true);
    // The new picture may have another size, so the zoom that fills the area is sought again.
    if (presenting_) FillArea();
}

// Leaves replaying altogether: the replay, the exercise and the texts of the step are dropped, and
// the note, which may be empty, stands in place of the narration.
void ReplayPanel::ShowSnapshot(const HeapSnapshot& snapshot, const QString& note) {
    timer_.stop();
    CloseQuestion();
    // The replay may live on with its other owners, so the state it rebuilt for this panel is let
    // go of explicitly.
    if (replay_) replay_->ForgetRebuilt();
    replay_.reset();
    exercise_.reset();
    exerciseOf_ = nullptr;
    step_ = 0;
    title_->setText(QStringLiteral("Struktura, jak je teď"));
    picture_->SetSnapshot(snapshot);
    narration_->setText(note);
    narration_->setAccessibleName(note);
    codeTitle_->clear();
    values_->clear();
    code_->Clear();
    counter_->clear();
    work_->clear();
    workList_->clear();
    ShowParts();
    UpdateBar();
    FollowZoom();
    if (presenting_) FillArea();
}

// Goes to the step without asking anything: a question on the way is the business of Advance and
// Last. Any question being asked is closed first, even when the step stays the same, and a step
// past the end becomes the last.
void ReplayPanel::GoTo(std::size_t step, bool newScene) {
    if (!replay_) return;
    CloseQuestion();
    step_ = std::min(step, replay_->Size() - 1);
    const ReplayStep& shown = replay_->Steps[step_];
    picture_->SetReplayStep(*replay_, step_, newScene);
    narration_->setText(platform::ToQt(Narration(*replay_, step_)));
    narration_->setAccessibleName(narration_->text());

    // The code changes only when the step is in another operation's code.
    if (const frame::OperationCode* code = CodeShown(*replay_, step_)) {
        const QString title = QStringLiteral("Kód: ") + platform::ToQt(code->Title);
        // The title stands for the listing: while it stays the same, the lines are not set again.
        if (codeTitle_->text() != title) {
            codeTitle_->setText(title);
            code_->SetLines(code->Lines);
        }
    }
    // Before the first step mark and after the last, the code is shown for orientation only, so 0
    // is passed for no line.
    code_->Light(shown.Code ? shown.Line : 0);
    values_->setText(platform::ToQt(ValuesText(replay_->Values(step_))));
    values_->setAccessibleName(values_->text());
    counter_->setText(platform::ToQt(StepCounter(*replay_, step_)));
    work_->setText(platform::ToQt(WorkText(*replay_, step_)));
    workList_->setText(platform::ToQt(WorkListText(*replay_, step_)));
    if (exercise_) {
        score_->setText(platform::ToQt(ScoreText(*exercise_)));
        // Away from the last step this empties the verdict, so a caller with a verdict of its own
        // has to write it after GoTo.
        const bool end = step_ + 1 >= replay_->Size() && !exercise_->Questions().empty();
        ShowVerdict(end ? platform::ToQt(SummaryText(*exercise_)) : QString());
    }
    ShowParts();
    UpdateBar();
    FollowZoom();
}

// Sets the buttons from the replay, the step, the question and the timer, and so has to run after
// a change to any of them. A replay of a single step has nowhere to go, and its step buttons stay
// disabled.
void ReplayPanel::UpdateBar() {
    const bool any = replay_ && replay_->Size() > 1;
    const bool atStart = !replay_ || step_ == 0;
    const bool atEnd = !replay_ || step_ + 1 >= replay_->Size();
    steps_->First->setEnabled(any && !atStart);
    steps_->Back->setEnabled(any && !atStart);
    steps_->Forward->setEnabled(any && !atEnd);
    steps_->Last->setEnabled(any && !atEnd);
    steps_->Play->setEnabled(any);
    // An open question is answered or shown before the replay goes on.
    const bool open = asked_ && exercise_->VerdictOf(*asked_) == Exercise::Verdict::Open;
    if (open) {
        steps_->Forward->setEnabled(false);
        steps_->Last->setEnabled(false);
        steps_->Play->setEnabled(false);
    }
    // Stays visible once the question is settled, but disabled, until the question is closed.
    show_->setVisible(guessing_ && asked_);
    show_->setEnabled(open);
    score_->setVisible(guessing_ && exercise_);
    steps_->ShowPlaying(timer_.isActive());
}

QWidget* ReplayPanel::PictureWidget() const { return picture_; }

Drawing ReplayPanel::PictureDrawing() const { return DrawingOf(*picture_); }

QString ReplayPanel::StepsTitle() const { return title_->text(); }

void ReplayPanel::First() { GoTo(0); }

// Back from a question to the step it stood over.
void ReplayPanel::Back() {
    // Going to the step already shown closes the question and brings the step's own narration
    // back.
    if (replay_ && asked_)
        GoTo(step_);
    else if (replay_ && step_ > 0)
        GoTo(step_ - 1);
}

void ReplayPanel::Forward() { Advance(); }

// Shared by the Forward button and the timer. An open question blocks it; a settled one leads on
// to the step it was about.
void ReplayPanel::Advance() {
    if (!replay_) return;
    if (asked_) {
        if (exercise_->VerdictOf(*asked_) != Exercise::Verdict::Open) GoTo(asked_->Step);
        return;
    }
    if (step_ + 1 >= replay_->Size()) return;
    // The question is put while the step before is still shown: one about step 5 is asked over
    // step 4, so the picture does not yet show the result.
    if (const Question* question = exercise_ ? exercise_->At(step_ + 1) : nullptr;
        question && exercise_->VerdictOf(*question) == Exercise::Verdict::Open) {
        Ask(*question);
        return;
    }
    GoTo(step_ + 1);
}

// To the end, or to the first question ahead not answered yet.
void ReplayPanel::Last() {
    if (!replay_ || (asked_ && exercise_->VerdictOf(*asked_) == Exercise::Verdict::Open)) return;
    // Questions behind the current step are passed over, answered or not. From step 6, with open
    // questions about steps 4 and 9, this goes to step 8 and asks about 9.
    if (exercise_)
        for (const Question& question : exercise_->Questions())
            if (question.Step > step_ && exercise_->VerdictOf(question) == Exercise::Verdict::Open) {
                // GoTo is skipped when the right step is already on view with no question over it.
                // A settled question still has to be closed before the next is asked. The
                // subtraction cannot wrap, as the question's step is above step_.
                if (question.Step - 1 != step_ || asked_) GoTo(question.Step - 1);
                Ask(question);
                return;
            }
    GoTo(replay_->Size() - 1);
}

void ReplayPanel::SetGuessing(bool guessing) {
    // Also ends the second entry that comes through the button's toggled signal.
    if (guessing == guessing_) return;
    guessing_ = guessing;
    steps_->Guess->setChecked(guessing);
    picture_->SetOrderHidden(guessing);
    verdict_->setVisible(guessing);
    if (guessing) {
        StartExercise();
    } else {
        // asked_ may still point at a question here; GoTo closes it before UpdateBar uses asked_
        // and the exercise together.
        exercise_.reset();
        exerciseOf_ = nullptr;
    }
    if (replay_)
        GoTo(step_);
    else
        UpdateBar();
}

void ReplayPanel::StartExercise() {
    // Answers survive as long as the replay is the same. exerciseOf_ is only compared, never
    // followed, and is cleared with the exercise, so a later replay at the same address does not
    // pass for the old one.
    if (!replay_ || exerciseOf_ == replay_.get()) return;
    exercise_.emplace(MakeQuestions(*replay_));
    exerciseOf_ = replay_.get();
}

// Needs a replay and an exercise. Only the question's address is kept, so the exercise must not be
// replaced while the question is asked. The question's text stands in the narration until the next
// GoTo.
void ReplayPanel::Ask(const Question& question) {
    timer_.stop();
    asked_ = &question;
    narration_->setText(platform::ToQt(QuestionText(*replay_, question)));
    narration_->setAccessibleName(narration_->text());
    std::vector<PictureChoice> choices;
    for (const RecordId id : Choices(*replay_, question))
        choices.push_back({id, platform::ToQt(ChoiceName(*replay_, question, id))});
    // The keyboard goes to the places when it was in this panel.
    const QWidget* focus = QApplication::focusWidget();
    picture_->SetChoices(
        choices, NilChoosable(question), [this](RecordId chosen) { Answer(chosen); },
        focus && isAncestorOf(focus));
    ShowVerdict(QStringLiteral("Klepněte na záznam v obrázku, nebo ho vyberte šipkami či Tabem a potvrďte Enterem. "
                               "Ukaž (U) prozradí odpověď."));
    ShowParts();
    UpdateBar();
    if (onAsking_) onAsking_(true);
}

void ReplayPanel::CloseQuestion() {
    // Without a question nothing is reported, so onAsking_(false) comes only after an
    // onAsking_(true).
    if (!asked_) return;
    asked_ = nullptr;
    picture_->ClearChoices();
    if (onAsking_) onAsking_(false);
}

void ReplayPanel::Answer(RecordId chosen) {
    // Once the verdict is no longer open, further choices in the picture change nothing.
    if (!asked_ || exercise_->VerdictOf(*asked_) != Exercise::Verdict::Open) return;
    // Holds on to the question itself, since GoTo below sets asked_ to null but leaves the
    // exercise in place.
    const Question& question = *asked_;
    const Exercise::Verdict verdict = exercise_->Answer(question, chosen);
    const QString text = platform::ToQt(VerdictText(*replay_, question, verdict));
    // A right answer moves on to the step at once, and the verdict is written after GoTo, which
    // would have replaced it. At the last step the summary is joined to it, so that both can be
    // read.
    if (verdict == Exercise::Verdict::Right) {
        GoTo(question.Step);
        const bool end = step_ + 1 >= replay_->Size();
        ShowVerdict(end ? text + ' ' + platform::ToQt(SummaryText(*exercise_)) : text);
        return;
    }
    // Any other verdict stays over the question with the chosen and the correct record marked; the
    // user moves on with Forward when ready.
    picture_->MarkAnswer(chosen, question.Answer);
    score_->setText(platform::ToQt(ScoreText(*exercise_)));
    ShowVerdict(text);
    UpdateBar();
}

void ReplayPanel::ShowAnswer() {
    if (!asked_ || exercise_->VerdictOf(*asked_) != Exercise::Verdict::Open) return;
    exercise_->Show(*asked_);
    // The answer is passed as both the chosen and the correct record, so no choice is marked as
    // wrong. The step does not change.
    picture_->MarkAnswer(asked_->Answer, asked_->Answer);
    score_->setText(platform::ToQt(ScoreText(*exercise_)));
    ShowVerdict(platform::ToQt(VerdictText(*replay_, *asked_, Exercise::Verdict::Shown)));
    UpdateBar();
}

void ReplayPanel::ShowVerdict(const QString& text) {
    verdict_->setText(text);
    verdict_->setAccessibleName(text);
    // A longer or shorter verdict takes another height, which is taken from or given back to the
    // code.
    LimitCode();
}

void ReplayPanel::SetBarVisible(bool visible) {
    // Kept apart from what is visible now, so that the bar comes back as it was when presenting
    // ends.
    barShown_ = visible;
    ShowParts();
}

// Playing from the end starts again from the beginning.
void ReplayPanel::TogglePlay() {
    // Playing needs at least two steps, as with one there is nothing to move to.
    if (!replay_ || replay_->Size() < 2) return;
    if (timer_.isActive()) {
        timer_.stop();
    } else {
        if (step_ + 1 >= replay_->Size()) GoTo(0);
        timer_.start();
    }
    UpdateBar();
}

void ReplayPanel::SetPresenting(bool presenting) {
    if (presenting == presenting_) return;
    presenting_ = presenting;
    ShowParts();
    const int margin = presenting ? 12 : 4;
    layout()->setContentsMargins(margin, margin, margin, margin);
    // Presenting, the picture is zoomed to fill its area; scroll bars coming
    // and going while it is would resize the area once more.
    const Qt::ScrollBarPolicy bars = presenting ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded;
    picture_->setHorizontalScrollBarPolicy(bars);
    picture_->setVerticalScrollBarPolicy(bars);
    if (presenting) {
        // The large fonts are set before the queued call, so that the area FillArea measures
        // already allows for the larger text.
        ApplyFonts();
        // Once the window is full screen and laid out anew.
        QMetaObject::invokeMethod(
            this,
            [this] {
                // Presenting may have been switched off again before the queued call runs.
                if (presenting_) FillArea();
            },
            Qt::QueuedConnection);
    } else {
        // Undoes the presenting zoom; FollowZoom then takes the new scale as its base and sets the
        // normal text sizes.
        picture_->Fit();
        FollowZoom();
    }
}

// The picture as large as its area allows, up to a limit, in the picture's
// own zoom steps; the text keeps its presenting size at that zoom.
void ReplayPanel::FillArea() {
    const QSize area = picture_->viewport()->size();
    const auto fits = [&] {
        const QSize drawn = picture_->widget()->size();
        return drawn.width() <= area.width() && drawn.height() <= area.height() &&
               picture_->Scale() <= kMostPresentedScale;
    };
    // Keeps FollowZoom from scaling the text while zooms are being tried out.
    filling_ = true;
    picture_->Fit();
    // Starts from the fitted picture and zooms in until a step is too large, then takes that one
    // step back. The limit of 12 ends the loop even if the picture stops growing.
    for (int zoom = 0; zoom < 12 && fits(); ++zoom) {
        picture_->ZoomIn();
        if (!fits()) {
            picture_->ZoomOut();
            break;
        }
    }
    filling_ = false;
    // The filled scale becomes the base for the text: zoomed by hand from 2.0 to 3.0, the text
    // grows by 1.5.
    fitted_ = picture_->Scale();
    textScale_ = 1.0;
    ApplyFonts();
}

// The code where there is code; the work memory where the operation uses
// any; presenting, neither the title, the work memory nor the bar.
void ReplayPanel::ShowParts() {
    title_->setVisible(!presenting_);
    bar_->setVisible(!presenting_ && barShown_);
    // Judged by the lines loaded, so the listing has to be set or cleared before this is called.
    codeBox_->setVisible(code_->LineCount() > 0);
    side_->setVisible(!presenting_ && replay_ && replay_->Work != frame::WorkMemory::None);
    LimitCode();
}

// Zoomed, the text grows or shrinks with the picture; fitting again, or
// fitting anew for a new scene, it is back to its own size.
void ReplayPanel::FollowZoom() {
    if (filling_) return;
    if (picture_->Fitting()) {
        fitted_ = picture_->Scale();
        textScale_ = 1.0;
    } else if (fitted_ > 0) {
        // With a fitted scale of 0.8, zooming to 1.2 gives text of 1.5 times the size; zooming out
        // to 0.4 would give 0.5 and is held at 0.6.
        textScale_ = std::clamp(picture_->Scale() / fitted_, kLeastTextScale, kMostTextScale);
    }
    ApplyFonts();
}

void ReplayPanel::ApplyFonts() {
    // Falls back to 768 pixels when the widget has no screen.
    const double screenHeight = screen() ? screen()->geometry().height() : 768;
    const double narration =
        presenting_ ? std::max(kNarrationPixels, screenHeight / kPresentedNarrationLines) : kNarrationPixels;
    // Presenting never makes the text smaller than normal, however low the screen is.
    const double code = presenting_ ? std::max(kCodePixels, screenHeight / kPresentedCodeLines) : kCodePixels;
    QFont bold = platform::WindowFont();
    bold.setBold(true);
    bold.setPixelSize(Pixels(narration * textScale_));
    // Here and below, a font is set only when it differs, which spares a new layout at each step.
    if (narration_->font() != bold) narration_->setFont(bold);
    QFont plain = bold;
    plain.setBold(false);
    if (verdict_->font() != plain) verdict_->setFont(plain);
    bold.setPixelSize(Pixels(code * 1.1 * textScale_));
    if (values_->font() != bold) values_->setFont(bold);
    QFont title = platform::WindowFont();
    // At the normal code size, 12 * 0.9 = 10.8 is raised to 11 before the zoom is applied.
    title.setPixelSize(Pixels(std::max(11.0, code * 0.9) * textScale_));
    if (codeTitle_->font() != title) codeTitle_->setFont(title);
    code_->SetPixelSize(Pixels(code * textScale_));
    LimitCode();
}

void ReplayPanel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    LimitCode();
}

// Gives the code at most the height left once the picture has its share and the other rows are
// counted. In a panel 600 pixels high with 120 of them fixed, the picture keeps 300 and the code
// gets up to 180.
void ReplayPanel::LimitCode() {
    const QLayout* lines = layout();
    const QMargins margins = lines->contentsMargins();
    // Four gaps part the five rows: title, picture, narration, code and bar. The verdict adds its
    // own gap when it is shown.
    int fixed = margins.top() + margins.bottom() + 4 * lines->spacing();
    // isVisibleTo tells whether a part would show together with the panel, so the sum is right
    // even before the panel is on screen.
    for (const QWidget* part : {static_cast<QWidget*>(title_), static_cast<QWidget*>(bar_)})
        if (part->isVisibleTo(this)) fixed += part->sizeHint().height();
    const int width = std::max(this->width() - margins.left() - margins.right(), 1);
    if (verdict_->isVisibleTo(this)) fixed += verdict_->heightForWidth(width) + lines->spacing();
    // The narration wraps, so its height depends on the width. The code's header is as high as the
    // taller of its two labels.
    fixed += narration_->heightForWidth(width) + std::max(codeTitle_->sizeHint().height(), values_->sizeHint().height());
    const int picture = std::max(kLeastPictureHeight, static_cast<int>(height() * kLeastPictureShare));
    // The listing's own minimum comes first, so in a very low panel it is the picture that gets
    // less than its share.
    code_->setMaximumHeight(std::max(code_->minimumSizeHint().height(), height() - fixed - picture));
}

// The picture's area resized: fitting, its scale changes; the text follows
// once the picture has been laid out anew.
bool ReplayPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == picture_->viewport() && event->type() == QEvent::Resize)
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (presenting_)
                    FillArea();
                else
                    FollowZoom();
            },
            Qt::QueuedConnection);
    // The resize is only watched and passed on, so the picture still handles it.
    return QWidget::eventFilter(watched, event);
}

}  // namespace heapview
