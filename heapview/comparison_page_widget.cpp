#include "heapview/comparison_page_widget.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "heapview/picture_widget.h"
#include "heapview/texts.h"
#include "platform/qt_text.h"

namespace heapview {
namespace {

constexpr int kPlayMilliseconds = 1000;
// A queue of cells over a large tree is hundreds long: the pane shows its
// head and tells the whole to screen readers.
constexpr int kWorkListCharacters = 240;

QLabel* WrappedLabel(const QString& name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

}  // namespace

// One way of freeing: its title with its peak, its picture, where it stands,
// what its step does and the work memory it holds then.
class ComparedPane : public QWidget {
public:
    ComparedPane(int index, QWidget* parent) : QWidget(parent) {
        const QString name = QStringLiteral("comparisonPane%1").arg(index);
        setObjectName(name);
        title_ = new QLabel(this);
        title_->setObjectName(name + "Title");
        QFont bold = title_->font();
        bold.setBold(true);
        title_->setFont(bold);
        picture_ = new HeapPictureWidget(this);
        picture_->setObjectName(name + "Picture");
        picture_->setAccessibleName(QStringLiteral("Obrázek struktury"));
        picture_->setMinimumSize(80, 80);
        picture_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        counter_ = new QLabel(this);
        counter_->setObjectName(name + "Counter");
        narration_ = WrappedLabel(name + "Narration", this);
        work_ = WrappedLabel(name + "Work", this);
        workList_ = WrappedLabel(name + "WorkList", this);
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
        layout->addWidget(work_);
        layout->addWidget(workList_);
    }

    void Show(const ComparedWay& way) {
        way_ = &way;
        exercise_.reset();
        QString name = platform::ToQt(way.Name);
        if (!name.isEmpty()) name[0] = name[0].toUpper();
        title_->setText(QStringLiteral("%1 — nejvíc naráz %2").arg(name).arg(way.Peak));
    }

    void GoTo(std::size_t step, bool newScene) {
        const Replay& replay = *way_->Destroy;
        if (asked_) {
            asked_ = nullptr;
            picture_->ClearChoices();
        }
        step_ = std::min(step, replay.Size() - 1);
        picture_->SetReplayStep(replay, step_, newScene);
        counter_->setText(platform::ToQt(StepCounter(replay, step_)));
        narration_->setText(platform::ToQt(Narration(replay, step_)));
        work_->setText(platform::ToQt(WorkText(replay, step_)));
        const QString list = platform::ToQt(WorkListText(replay, step_));
        workList_->setAccessibleName(list);
        workList_->setText(list.size() > kWorkListCharacters ? list.left(kWorkListCharacters) + QStringLiteral(" …")
                                                             : list);
    }

    // Guessing: only which node goes next, the question that sets the ways apart.
    void SetGuessing(bool guessing) {
        picture_->SetOrderHidden(guessing);
        verdict_->setVisible(guessing);
        verdict_->clear();
        exercise_.reset();
        if (!guessing || !way_) return GoTo(step_, false);
        std::vector<Question> frees;
        for (const Question& question : MakeQuestions(*way_->Destroy))
            if (question.Kind == QuestionKind::Free) frees.push_back(question);
        exercise_.emplace(std::move(frees));
        GoTo(step_, false);
    }

    // The first question not answered yet after this step, up to `until`.
    const Question* Ahead(std::size_t until) const {
        if (!exercise_) return nullptr;
        for (const Question& question : exercise_->Questions())
            if (question.Step > step_ && question.Step <= until &&
                exercise_->VerdictOf(question) == Exercise::Verdict::Open)
                return &question;
        return nullptr;
    }

    void Ask(const Question& question, bool focus) {
        const Replay& replay = *way_->Destroy;
        if (question.Step - 1 != step_) GoTo(question.Step - 1, false);
        asked_ = &question;
        narration_->setText(platform::ToQt(QuestionText(replay, question)));
        std::vector<PictureChoice> choices;
        for (const RecordId id : Choices(replay, question))
            choices.push_back({id, platform::ToQt(ChoiceName(replay, question, id))});
        picture_->SetChoices(choices, NilChoosable(question), [this](RecordId chosen) { Answer(chosen); }, focus);
        verdict_->setText(QStringLiteral("Klepněte na uzel, který se uvolní."));
    }

    bool Open() const { return asked_ && exercise_->VerdictOf(*asked_) == Exercise::Verdict::Open; }
    const Question* Asked() const { return asked_; }
    const Exercise* CurrentExercise() const { return exercise_ ? &*exercise_ : nullptr; }

    void Answer(RecordId chosen) {
        if (!Open()) return;
        const Question& question = *asked_;
        const Exercise::Verdict verdict = exercise_->Answer(question, chosen);
        const QString text = platform::ToQt(VerdictText(*way_->Destroy, question, verdict));
        if (verdict == Exercise::Verdict::Right)
            GoTo(question.Step, false);
        else
            picture_->MarkAnswer(chosen, question.Answer);
        verdict_->setText(text + QStringLiteral("  ") + platform::ToQt(ScoreText(*exercise_)));
        if (onAnswered_) onAnswered_();
    }

    void ShowAnswer() {
        if (!Open()) return;
        exercise_->Show(*asked_);
        picture_->MarkAnswer(asked_->Answer, asked_->Answer);
        verdict_->setText(platform::ToQt(VerdictText(*way_->Destroy, *asked_, Exercise::Verdict::Shown)) +
                          QStringLiteral("  ") + platform::ToQt(ScoreText(*exercise_)));
        if (onAnswered_) onAnswered_();
    }

    void SetOnAnswered(std::function<void()> onAnswered) { onAnswered_ = std::move(onAnswered); }

    // Puts down what showing the replay rebuilt, once it is no longer shown.
    void Forget() {
        if (way_ && way_->Destroy) way_->Destroy->ForgetRebuilt();
        way_ = nullptr;
    }

    std::size_t Step() const { return step_; }
    HeapPictureWidget* Picture() const { return picture_; }

private:
    const ComparedWay* way_ = nullptr;
    std::size_t step_ = 0;
    std::optional<Exercise> exercise_;
    const Question* asked_ = nullptr;
    std::function<void()> onAnswered_;
    QLabel* verdict_;
    QLabel* title_;
    HeapPictureWidget* picture_;
    QLabel* counter_;
    QLabel* narration_;
    QLabel* work_;
    QLabel* workList_;
};

ComparisonPage::ComparisonPage(QWidget* parent) : QWidget(parent) {
    peaks_ = new QLabel(this);
    peaks_->setObjectName("comparisonPeaks");
    peaks_->setWordWrap(true);
    peaks_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    panesBox_ = new QWidget(this);
    panesBox_->setObjectName("comparisonPanes");
    auto* panesLayout = new QHBoxLayout(panesBox_);
    panesLayout->setContentsMargins(0, 0, 0, 0);

    bar_ = new QWidget(this);
    bar_->setObjectName("comparisonBar");
    bar_->setAccessibleName(QStringLiteral("Přehrávání porovnání"));
    steppingBox_ = new QComboBox(bar_);
    steppingBox_->setObjectName("comparisonStepping");
    steppingBox_->setAccessibleName(QStringLiteral("Jak se krokuje"));
    steppingBox_->setToolTip(QStringLiteral("Po krocích všech tří naráz, nebo každý k dalšímu uvolněnému uzlu"));
    steppingBox_->addItem(QStringLiteral("krok po kroku"));
    steppingBox_->addItem(QStringLiteral("uzel po uzlu"));
    counter_ = new QLabel(bar_);
    counter_->setObjectName("comparisonCounter");
    auto* barLayout = new QHBoxLayout(bar_);
    barLayout->setContentsMargins(0, 0, 0, 0);
    steps_.emplace(bar_, barLayout, QStringLiteral("comparison"));
    barLayout->addSpacing(8);
    barLayout->addWidget(steppingBox_);
    barLayout->addSpacing(12);
    barLayout->addWidget(counter_);
    barLayout->addSpacing(12);
    barLayout->addWidget(steps_->Guess);
    barLayout->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(3);
    layout->addWidget(peaks_);
    layout->addWidget(panesBox_, 1);
    layout->addWidget(bar_);

    steps_->Drive(this);
    QObject::connect(steps_->Guess, &QToolButton::toggled, this, [this](bool on) {
        SetGuessing(on);
        if (onGuessing_) onGuessing_(on);
    });
    QObject::connect(steppingBox_, &QComboBox::currentIndexChanged, this,
                     [this](int index) { SetStepping(index == 1 ? Stepping::ByNode : Stepping::ByStep); });
    timer_.setInterval(kPlayMilliseconds);
    QObject::connect(&timer_, &QTimer::timeout, this, [this] {
        if (position_ + 1 >= Positions(comparison_, stepping_)) {
            timer_.stop();
            UpdateBar();
            return;
        }
        Forward();
        if (Asking()) timer_.stop();
    });
    Show({});
}

ComparisonPage::~ComparisonPage() = default;

void ComparisonPage::Show(Comparison comparison) {
    timer_.stop();
    for (ComparedPane* pane : panes_) pane->Forget();
    comparison_ = std::move(comparison);
    while (panes_.size() < comparison_.Ways.size()) {
        panes_.push_back(new ComparedPane(static_cast<int>(panes_.size()), panesBox_));
        // Equal shares of the width, whatever each pane's lines say.
        panes_.back()->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        static_cast<QHBoxLayout*>(panesBox_->layout())->addWidget(panes_.back(), 1);
    }
    const bool any = !comparison_.Ways.empty();
    for (std::size_t p = 0; p < panes_.size(); ++p) {
        panes_[p]->setVisible(p < comparison_.Ways.size());
        if (p < comparison_.Ways.size()) {
            panes_[p]->Show(comparison_.Ways[p]);
            panes_[p]->SetOnAnswered([this] { UpdateBar(); });
            panes_[p]->SetGuessing(guessing_);
        }
    }
    panesBox_->setVisible(any);
    bar_->setVisible(any);
    peaks_->setText(any ? platform::ToQt(comparison_.PeaksLine)
                        : QStringLiteral("Strom je prázdný, není co porovnat."));
    peaks_->setAlignment(any ? Qt::AlignLeft | Qt::AlignTop : Qt::AlignCenter);
    // One short line over the panes; alone on the page it may wrap.
    peaks_->setWordWrap(!any);
    peaks_->setSizePolicy(QSizePolicy::Preferred, any ? QSizePolicy::Fixed : QSizePolicy::Expanding);
    GoTo(0, true);
}

void ComparisonPage::SetStepping(Stepping stepping) {
    if (stepping == stepping_) return;
    // The control keeps its place as near as the other way of counting allows:
    // the furthest pane's step, or the most nodes any pane has freed.
    std::size_t position = 0;
    for (std::size_t p = 0; p < comparison_.Ways.size(); ++p)
        position = std::max(
            position, stepping == Stepping::ByStep ? PaneStep(p) : FreedBy(*comparison_.Ways[p].Destroy, PaneStep(p)));
    stepping_ = stepping;
    steppingBox_->setCurrentIndex(stepping == Stepping::ByNode ? 1 : 0);
    GoTo(position);
}

std::size_t ComparisonPage::PaneStep(std::size_t pane) const { return pane < panes_.size() ? panes_[pane]->Step() : 0; }

HeapPictureWidget* ComparisonPage::Picture(std::size_t pane) const {
    return pane < panes_.size() ? panes_[pane]->Picture() : nullptr;
}

void ComparisonPage::GoTo(std::size_t position, bool newScene) {
    const std::size_t positions = Positions(comparison_, stepping_);
    position_ = positions == 0 ? 0 : std::min(position, positions - 1);
    for (std::size_t p = 0; p < comparison_.Ways.size(); ++p)
        panes_[p]->GoTo(StepAt(*comparison_.Ways[p].Destroy, stepping_, position_), newScene);
    counter_->setText(platform::ToQt(PositionText(comparison_, stepping_, position_)));
    UpdateBar();
}

void ComparisonPage::UpdateBar() {
    const std::size_t positions = Positions(comparison_, stepping_);
    const bool atStart = position_ == 0;
    const bool atEnd = position_ + 1 >= positions;
    steps_->First->setEnabled(!atStart);
    steps_->Back->setEnabled(!atStart);
    const bool asking = Asking();
    steps_->Forward->setEnabled(!atEnd && !asking);
    steps_->Last->setEnabled(!atEnd && !asking);
    steps_->Play->setEnabled(positions > 1 && !asking);
    steps_->ShowPlaying(timer_.isActive());
}

void ComparisonPage::First() { GoTo(0); }

void ComparisonPage::Back() {
    if (position_ > 0) GoTo(position_ - 1);
}

void ComparisonPage::Forward() {
    if (Asking() || (guessing_ && AskAhead())) return;
    GoTo(position_ + 1);
}

// Guessing, the end is the place of the next question any pane asks: found
// from the recordings, not by stepping the panes there one by one.
void ComparisonPage::Last() {
    const std::size_t end = Positions(comparison_, stepping_);
    if (Asking()) return;
    if (guessing_)
        for (std::size_t position = position_ + 1; position < end; ++position)
            for (std::size_t p = 0; p < comparison_.Ways.size(); ++p)
                if (panes_[p]->Ahead(StepAt(*comparison_.Ways[p].Destroy, stepping_, position))) {
                    if (position - 1 != position_) GoTo(position - 1);
                    AskAhead();
                    return;
                }
    GoTo(end);
}

bool ComparisonPage::AskAhead() {
    const std::size_t next = position_ + 1;
    if (next >= Positions(comparison_, stepping_)) return false;
    const QWidget* focus = QApplication::focusWidget();
    bool focusGiven = !(focus && isAncestorOf(focus));
    bool asked = false;
    for (std::size_t p = 0; p < comparison_.Ways.size(); ++p) {
        const Question* question = panes_[p]->Ahead(StepAt(*comparison_.Ways[p].Destroy, stepping_, next));
        if (!question) continue;
        panes_[p]->Ask(*question, !focusGiven);
        focusGiven = true;
        asked = true;
    }
    if (asked) {
        timer_.stop();
        UpdateBar();
    }
    return asked;
}

bool ComparisonPage::Asking() const {
    return std::any_of(panes_.begin(), panes_.end(), [](const ComparedPane* pane) { return pane->Open(); });
}

const Question* ComparisonPage::Asked(std::size_t pane) const {
    return pane < panes_.size() ? panes_[pane]->Asked() : nullptr;
}

const Exercise* ComparisonPage::PaneExercise(std::size_t pane) const {
    return pane < panes_.size() ? panes_[pane]->CurrentExercise() : nullptr;
}

void ComparisonPage::SetGuessing(bool guessing) {
    if (guessing == guessing_) return;
    guessing_ = guessing;
    steps_->Guess->setChecked(guessing);
    for (std::size_t p = 0; p < comparison_.Ways.size(); ++p) panes_[p]->SetGuessing(guessing);
    UpdateBar();
}

void ComparisonPage::ShowAnswers() {
    for (ComparedPane* pane : panes_) pane->ShowAnswer();
}

// Playing from the end starts again from the beginning.
void ComparisonPage::TogglePlay() {
    if (Positions(comparison_, stepping_) < 2) return;
    if (timer_.isActive()) {
        timer_.stop();
    } else {
        if (position_ + 1 >= Positions(comparison_, stepping_)) GoTo(0);
        timer_.start();
    }
    UpdateBar();
}

}  // namespace heapview
