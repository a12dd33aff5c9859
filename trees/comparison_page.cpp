#include "trees/comparison_page.h"

#include <QApplication>
#include <QComboBox>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <utility>

#include "heapview/window/step_bar.h"
#include "platform/qt_text.h"
#include "trees/compared_drawing.h"
#include "trees/compared_pane.h"

namespace trees {
namespace {

// Each zoom step, and how far the pictures zoom either way from fitted.
constexpr double kZoomStep = 1.25;
constexpr double kLeastZoom = 0.2;
constexpr double kMostZoom = 8.0;
// Presented, the panes' texts are the screen's height over this, at least
// their usual size: read from the back of a room, three panes still side by
// side.
constexpr double kPresentedLines = 42;

}  // namespace

ComparisonPage::ComparisonPage(std::shared_ptr<ComparedTree> tree, QWidget* parent)
    : QWidget(parent), tree_(std::move(tree)) {
    setObjectName("heapComparison");
    peaks_ = new QLabel(this);
    peaks_->setObjectName("comparisonPeaks");
    peaks_->setWordWrap(true);
    peaks_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    panesBox_ = new QWidget(this);
    panesBox_->setObjectName("comparisonPanes");
    auto* panesLayout = new QHBoxLayout(panesBox_);
    panesLayout->setContentsMargins(0, 0, 0, 0);

    bar_ = new heapview::StepBar({.Buttons = QStringLiteral("comparison"),
                                  .Labels = QStringLiteral("comparison"),
                                  .Name = QStringLiteral("Přehrávání porovnání")},
                                 this);
    steppingBox_ = new QComboBox(bar_);
    steppingBox_->setObjectName("comparisonStepping");
    steppingBox_->setAccessibleName(QStringLiteral("Jak se krokuje"));
    steppingBox_->setToolTip(QStringLiteral("Po krocích všech tří naráz, nebo každý k dalšímu uvolněnému uzlu"));
    steppingBox_->addItem(QStringLiteral("krok po kroku"));
    steppingBox_->addItem(QStringLiteral("uzel po uzlu"));
    bar_->Insert(steppingBox_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(3);
    layout->addWidget(peaks_);
    layout->addWidget(panesBox_, 1);
    layout->addWidget(bar_);

    bar_->Drive({.First = [this] { First(); },
                 .Back = [this] { Back(); },
                 .Last = [this] { Last(); },
                 .ShowAnswer = {},
                 .Present = {},
                 .Retry = [this] { Retry(); },
                 .Forward =
                     [this] {
                         if (Asking() || position_ + 1 >= Positions(comparison_, stepping_)) return false;
                         Forward();
                         return !Asking();
                     },
                 .AtEnd = [this] { return position_ + 1 >= Positions(comparison_, stepping_); },
                 .Guess =
                     [this](bool on) {
                         SetGuessing(on);
                         GuessingTurned(on);
                     }});
    QObject::connect(steppingBox_, &QComboBox::currentIndexChanged, this,
                     [this](int index) { SetStepping(index == 1 ? Stepping::ByNode : Stepping::ByStep); });
    MakeZoomKeys();
    Show({});
}

// The keys work wherever the view has the keyboard while the page is in
// sight: a shortcut of a page out of sight does not fire.
void ComparisonPage::MakeZoomKeys() {
    const auto key = [this](const QKeySequence& keys, void (ComparisonPage::*action)()) {
        auto* shortcut = new QShortcut(keys, this);
        QObject::connect(shortcut, &QShortcut::activated, this, [this, action] { (this->*action)(); });
    };
    key(QKeySequence::ZoomIn, &ComparisonPage::ZoomIn);
    // Added beside the standard keys so that zooming in needs no Shift on keyboards where plus
    // shares its key with the equals sign.
    key(QKeySequence(Qt::CTRL | Qt::Key_Equal), &ComparisonPage::ZoomIn);
    key(QKeySequence::ZoomOut, &ComparisonPage::ZoomOut);
    key(QKeySequence(Qt::CTRL | Qt::Key_0), &ComparisonPage::Fit);
}

ComparisonPage::~ComparisonPage() = default;

std::optional<heapview::Drawing> ComparisonPage::PictureDrawing() const { return heapview::DrawingOf(*panesBox_); }

// The copies are freed only for a page in sight, and only once for each
// change of the tree.
void ComparisonPage::Shown() {
    if (!isVisible()) return;
    // Now() has to come before Made(): it is the call that remakes a stale comparison and raises
    // the number. In the other order a change would be missed until the next time.
    const FreeComparison& now = tree_->Now();
    if (tree_->Made() == shownComparison_) return;
    shownComparison_ = tree_->Made();
    Show(now);
}

void ComparisonPage::NoteAnswers(heapview::Results& results) {
    results_ = &results;
    for (ComparedPane* pane : panes_) pane->NoteAnswers(results);
}

void ComparisonPage::Show(FreeComparison comparison) {
    bar_->Stop();
    comparison_ = std::move(comparison);
    while (panes_.size() < comparison_.Strategies.size()) {
        panes_.push_back(new ComparedPane(static_cast<int>(panes_.size()), panesBox_));
        // Equal shares of the width, whatever each pane's lines say.
        panes_.back()->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        static_cast<QHBoxLayout*>(panesBox_->layout())->addWidget(panes_.back(), 1);
        panes_.back()->SetOnAnswered([this] { UpdateBar(); });
        if (results_) panes_.back()->NoteAnswers(*results_);
        panes_.back()->Picture()->SetOnWheelZoom([this](int steps) { ZoomTo(zoom_ * std::pow(kZoomStep, steps)); });
        panes_.back()->Picture()->SetZoom(zoom_);
    }
    if (presenting_) SetPresenting(true);
    const bool any = !comparison_.Strategies.empty();
    for (std::size_t p = 0; p < panes_.size(); ++p) {
        panes_[p]->setVisible(p < comparison_.Strategies.size());
        if (p < comparison_.Strategies.size()) {
            panes_[p]->Show(comparison_.Strategies[p]);
            panes_[p]->SetGuessing(guessing_);
        }
    }
    panesBox_->setVisible(any);
    bar_->setVisible(any && !presenting_);
    peaks_->setText(any ? platform::ToQt(PeaksLine(comparison_)) : QStringLiteral("Strom je prázdný, není co porovnat."));
    peaks_->setAlignment(any ? Qt::AlignLeft | Qt::AlignTop : Qt::AlignCenter);
    // One short line over the panes; alone on the page it may wrap.
    peaks_->setWordWrap(!any);
    peaks_->setSizePolicy(QSizePolicy::Preferred, any ? QSizePolicy::Fixed : QSizePolicy::Expanding);
    GoTo(0, true);
}

// The new position is worked out from the panes' steps before anything moves. Going over to nodes
// with 2, 3 and 1 freed gives position 3; going back with the panes at steps 4, 9 and 6 gives 9.
// GoTo() then lines all the panes up at that position.
void ComparisonPage::SetStepping(Stepping stepping) {
    if (stepping == stepping_) return;
    // The control keeps its place as near as the other way of counting allows:
    // the furthest pane's step, or the most nodes any pane has freed.
    std::size_t position = 0;
    for (std::size_t p = 0; p < comparison_.Strategies.size(); ++p)
        position = std::max(position, stepping == Stepping::ByStep ? PaneStep(p)
                                                                   : FreedBy(comparison_.Strategies[p], PaneStep(p)));
    stepping_ = stepping;
    // The box is set to match without its signal, since this may have been called from elsewhere
    // than the box.
    const QSignalBlocker quiet(steppingBox_);
    steppingBox_->setCurrentIndex(stepping == Stepping::ByNode ? 1 : 0);
    GoTo(position);
}

// A pane that does not exist counts as standing at step 0; the other lookups by pane give null for
// it.
std::size_t ComparisonPage::PaneStep(std::size_t pane) const { return pane < panes_.size() ? panes_[pane]->Step() : 0; }

bool ComparisonPage::Playing() const { return bar_->Playing(); }

ComparedDrawing* ComparisonPage::Picture(std::size_t pane) const {
    return pane < panes_.size() ? panes_[pane]->Picture() : nullptr;
}

void ComparisonPage::ZoomIn() { ZoomTo(zoom_ * kZoomStep); }

void ComparisonPage::ZoomOut() { ZoomTo(zoom_ / kZoomStep); }

void ComparisonPage::Fit() { ZoomTo(1.0); }

void ComparisonPage::ZoomTo(double zoom) {
    // The limits apply to the keys and the wheel alike, since both come through here. All the
    // panes share one zoom, which later panes are given when made.
    zoom_ = std::clamp(zoom, kLeastZoom, kMostZoom);
    // Steps back to where it started come back to fitted exactly.
    if (std::abs(zoom_ - 1.0) < 1e-6) zoom_ = 1.0;
    for (ComparedPane* pane : panes_) pane->Picture()->SetZoom(zoom_);
}

// Presented, the pictures take what their panes offer, the texts are large,
// and the bar gives its room to them: the view's keys still step.
void ComparisonPage::SetPresenting(bool presenting) {
    // May be called again with the same value, as Show() does, since everything is set afresh from
    // the page's font and screen.
    presenting_ = presenting;
    const int usual = QFontInfo(font()).pixelSize();
    const double screenHeight = screen() ? screen()->geometry().height() : 768;
    // A screen 1080 pixels high gives 1080 / 42, cut to 25. A low screen cannot make the texts
    // smaller than usual, and without a screen a height of 768 is assumed.
    const int pixels = presenting ? std::max(usual, static_cast<int>(screenHeight / kPresentedLines)) : usual;
    for (ComparedPane* pane : panes_) {
        pane->SetTextPixels(pixels);
        pane->Picture()->SetMostPixels(presenting ? kMostPixels : kUsualPixels);
    }
    QFont peaks = peaks_->font();
    peaks.setPixelSize(pixels);
    peaks_->setFont(peaks);
    const int margin = presenting ? 12 : 4;
    layout()->setContentsMargins(margin, margin, margin, margin);
    bar_->setVisible(!presenting && !comparison_.Strategies.empty());
}

// Positions past the end are brought back to the last one, so callers may pass too much: Forward()
// at the end stays there, and Last() passes the count itself. An empty comparison gives position 0
// and touches no pane.
void ComparisonPage::GoTo(std::size_t position, bool newScene) {
    const std::size_t positions = Positions(comparison_, stepping_);
    position_ = positions == 0 ? 0 : std::min(position, positions - 1);
    for (std::size_t p = 0; p < comparison_.Strategies.size(); ++p)
        panes_[p]->GoTo(StepAt(comparison_.Strategies[p], stepping_, position_), newScene);
    UpdateBar();
}

void ComparisonPage::UpdateBar() {
    const std::size_t positions = Positions(comparison_, stepping_);
    const bool asking = Asking();
    heapview::StepBar::State state;
    state.Back = position_ > 0;
    state.Forward = position_ + 1 < positions && !asking;
    state.Play = positions > 1 && !asking;
    state.Retry = guessing_ && !asking && std::any_of(panes_.begin(), panes_.end(), [](const ComparedPane* pane) {
                      return pane->CurrentExercise() && pane->CurrentExercise()->Answered() > 0;
                  });
    state.Counter = platform::ToQt(PositionText(comparison_, stepping_, position_));
    bar_->Show(state);
}

void ComparisonPage::First() { GoTo(0); }

void ComparisonPage::Back() {
    if (position_ > 0) GoTo(position_ - 1);
}

void ComparisonPage::Forward() {
    // When a pane has a question ahead, it is asked and the position stays. Once all are answered,
    // the next call finds none of them ahead and moves on.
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
            for (std::size_t p = 0; p < comparison_.Strategies.size(); ++p)
                if (panes_[p]->Ahead(StepAt(comparison_.Strategies[p], stepping_, position))) {
                    // Stops one position short, because AskAhead() looks just one further. From
                    // position 2 with the nearest question at 7 it goes to 6 and asks there; with
                    // the question at 3 it asks without moving.
                    if (position - 1 != position_) GoTo(position - 1);
                    AskAhead();
                    return;
                }
    GoTo(end);
}

// Opens the questions of all panes that have one within the next position, so several may be
// waiting at once. Returns whether there was any, and leaves the position alone.
bool ComparisonPage::AskAhead() {
    const std::size_t next = position_ + 1;
    if (next >= Positions(comparison_, stepping_)) return false;
    const QWidget* focus = QApplication::focusWidget();
    // The keyboard is given to the first pane that asks, and only if it is already somewhere
    // within the page. Otherwise focusGiven starts as true and no pane takes it from another part
    // of the window.
    bool focusGiven = !(focus && isAncestorOf(focus));
    bool asked = false;
    for (std::size_t p = 0; p < comparison_.Strategies.size(); ++p) {
        const heapview::Question* question = panes_[p]->Ahead(StepAt(comparison_.Strategies[p], stepping_, next));
        if (!question) continue;
        panes_[p]->Ask(*question, !focusGiven);
        focusGiven = true;
        asked = true;
    }
    if (asked) {
        // Playing must not run on past a question, and the bar has to show that going forward is
        // blocked.
        bar_->Stop();
        UpdateBar();
    }
    return asked;
}

bool ComparisonPage::Asking() const {
    // Looks only at panes in use, since a hidden one might still hold a question from an earlier
    // comparison. Relies on there being at least as many panes as strategies, which Show() sees
    // to.
    return std::any_of(panes_.begin(), panes_.begin() + static_cast<std::ptrdiff_t>(comparison_.Strategies.size()),
                       [](const ComparedPane* pane) { return pane->Open(); });
}

const heapview::Question* ComparisonPage::Asked(std::size_t pane) const {
    return pane < panes_.size() ? panes_[pane]->Asked() : nullptr;
}

const heapview::Exercise* ComparisonPage::PaneExercise(std::size_t pane) const {
    return pane < panes_.size() ? panes_[pane]->CurrentExercise() : nullptr;
}

void ComparisonPage::SetGuessing(bool guessing) {
    // Besides saving work, this keeps a repeated call from drawing the panes again and clearing
    // their verdicts.
    if (guessing == guessing_) return;
    guessing_ = guessing;
    bar_->SetGuessing(guessing);
    for (std::size_t p = 0; p < comparison_.Strategies.size(); ++p) panes_[p]->SetGuessing(guessing);
    UpdateBar();
}

void ComparisonPage::Retry() {
    if (!guessing_) return;
    bar_->Stop();
    for (std::size_t p = 0; p < comparison_.Strategies.size(); ++p) panes_[p]->Retry();
    GoTo(0);
}

void ComparisonPage::ShowAnswer() {
    // Panes without an open question ignore the call, so it reveals just the answers still
    // awaited.
    for (std::size_t p = 0; p < comparison_.Strategies.size(); ++p) panes_[p]->ShowAnswer();
}

void ComparisonPage::TogglePlay() {
    // With fewer than two positions there is nothing to play.
    if (Positions(comparison_, stepping_) >= 2) bar_->TogglePlay();
}

}  // namespace trees
