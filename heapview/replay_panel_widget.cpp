#include "heapview/replay_panel_widget.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QShortcut>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

#include "heapview/picture_widget.h"
#include "heapview/texts.h"
#include "platform/qt_text.h"

namespace heapview {
namespace {

struct Speed {
    const char* Name;
    int Milliseconds;  // per step
};
constexpr std::array<Speed, 4> kSpeeds{{
    {"2 s", 2000},
    {"1 s", 1000},
    {"0,4 s", 400},
    {"0,1 s", 100},
}};
constexpr int kDefaultSpeed = 1;

QToolButton* BarButton(QWidget* parent, QStyle::StandardPixmap icon, const QString& name, const QString& key,
                       const char* objectName) {
    auto* button = new QToolButton(parent);
    button->setObjectName(objectName);
    button->setIcon(parent->style()->standardIcon(icon));
    button->setAccessibleName(name);
    button->setToolTip(name + " (" + key + ")");
    button->setFocusPolicy(Qt::StrongFocus);
    button->setAutoRaise(false);
    return button;
}

}  // namespace

ReplayPanel::ReplayPanel(const QString& pictureName, QWidget* parent) : QWidget(parent) {
    title_ = new QLabel(this);
    title_->setObjectName(pictureName + "Title");

    picture_ = new HeapPictureWidget;
    picture_->setObjectName(pictureName);
    picture_->setAccessibleName(QStringLiteral("Obrázek struktury"));

    narration_ = new QLabel;
    narration_->setObjectName(pictureName + "Narration");
    narration_->setWordWrap(true);
    QFont bold = narration_->font();
    bold.setBold(true);
    narration_->setFont(bold);
    narration_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    codeTitle_ = new QLabel;
    code_ = new QListWidget;
    code_->setObjectName(pictureName + "Code");
    code_->setAccessibleName(QStringLiteral("Kód operace"));
    code_->setSelectionMode(QAbstractItemView::SingleSelection);
    code_->setFocusPolicy(Qt::NoFocus);
    code_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    counter_ = new QLabel;
    counter_->setObjectName(pictureName + "Counter");
    work_ = new QLabel;
    work_->setObjectName(pictureName + "Work");
    workList_ = new QLabel;
    workList_->setObjectName(pictureName + "WorkList");
    workList_->setWordWrap(true);
    work_->setWordWrap(true);
    workList_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* bar = new QWidget;
    bar->setObjectName(pictureName + "Bar");
    bar->setAccessibleName(QStringLiteral("Přehrávání operace"));
    first_ = BarButton(bar, QStyle::SP_MediaSkipBackward, QStringLiteral("Na začátek"), QStringLiteral("Home"),
                       "replayFirst");
    back_ = BarButton(bar, QStyle::SP_MediaSeekBackward, QStringLiteral("Krok zpět"), QStringLiteral("←"),
                      "replayBack");
    play_ = BarButton(bar, QStyle::SP_MediaPlay, QStringLiteral("Přehrát"), QStringLiteral("P"), "replayPlay");
    playIcon_ = style()->standardIcon(QStyle::SP_MediaPlay);
    pauseIcon_ = style()->standardIcon(QStyle::SP_MediaPause);
    forward_ = BarButton(bar, QStyle::SP_MediaSeekForward, QStringLiteral("Krok vpřed"), QStringLiteral("→"),
                         "replayForward");
    last_ = BarButton(bar, QStyle::SP_MediaSkipForward, QStringLiteral("Na konec"), QStringLiteral("End"),
                      "replayLast");
    speed_ = new QComboBox(bar);
    speed_->setObjectName("replaySpeed");
    speed_->setAccessibleName(QStringLiteral("Rychlost přehrávání"));
    speed_->setToolTip(QStringLiteral("Jak dlouho trvá jeden krok přehrávání"));
    for (const Speed& speed : kSpeeds) speed_->addItem(QString::fromUtf8(speed.Name));
    speed_->setCurrentIndex(kDefaultSpeed);
    auto* speedLabel = new QLabel(QStringLiteral("Krok:"), bar);
    speedLabel->setBuddy(speed_);
    auto* barLayout = new QHBoxLayout(bar);
    barLayout->setContentsMargins(0, 0, 0, 0);
    for (QWidget* w : {static_cast<QWidget*>(first_), static_cast<QWidget*>(back_), static_cast<QWidget*>(play_),
                       static_cast<QWidget*>(forward_), static_cast<QWidget*>(last_)})
        barLayout->addWidget(w);
    barLayout->addSpacing(8);
    barLayout->addWidget(speedLabel);
    barLayout->addWidget(speed_);
    barLayout->addStretch(1);

    auto* codeBox = new QWidget;
    auto* codeLayout = new QVBoxLayout(codeBox);
    codeLayout->setContentsMargins(0, 0, 0, 0);
    codeLayout->setSpacing(2);
    codeLayout->addWidget(codeTitle_);
    codeLayout->addWidget(code_, 1);
    auto* side = new QWidget;
    auto* sideLayout = new QVBoxLayout(side);
    sideLayout->setContentsMargins(0, 0, 0, 0);
    sideLayout->addWidget(counter_);
    sideLayout->addWidget(work_);
    sideLayout->addWidget(workList_, 1);
    auto* lower = new QWidget;
    auto* lowerLayout = new QVBoxLayout(lower);
    lowerLayout->setContentsMargins(0, 0, 0, 0);
    lowerLayout->setSpacing(3);
    lowerLayout->addWidget(narration_);
    auto* codeRow = new QHBoxLayout;
    codeRow->addWidget(codeBox, 3);
    codeRow->addWidget(side, 2);
    lowerLayout->addLayout(codeRow, 1);
    lowerLayout->addWidget(bar);

    // The picture takes what room there is; the code shows up to six lines,
    // and down to three where the view is squeezed beside a main window.
    const int line = code_->fontMetrics().lineSpacing(), border = 2 * code_->frameWidth() + 4;
    code_->setMinimumHeight(line * 3 + border);
    code_->setMaximumHeight(line * 6 + border);
    code_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    picture_->setMinimumSize(120, 60);
    lower->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(3);
    layout->addWidget(title_);
    layout->addWidget(picture_, 1);
    layout->addWidget(lower);

    QObject::connect(first_, &QToolButton::clicked, this, [this] { First(); });
    QObject::connect(back_, &QToolButton::clicked, this, [this] { Back(); });
    QObject::connect(play_, &QToolButton::clicked, this, [this] { TogglePlay(); });
    QObject::connect(forward_, &QToolButton::clicked, this, [this] { Forward(); });
    QObject::connect(last_, &QToolButton::clicked, this, [this] { Last(); });
    QObject::connect(speed_, &QComboBox::currentIndexChanged, this, [this](int index) {
        timer_.setInterval(kSpeeds[static_cast<std::size_t>(std::clamp(index, 0, 3))].Milliseconds);
    });
    timer_.setInterval(kSpeeds[kDefaultSpeed].Milliseconds);
    QObject::connect(&timer_, &QTimer::timeout, this, [this] {
        if (!replay_ || step_ + 1 >= replay_->Size()) {
            timer_.stop();
            UpdateBar();
            return;
        }
        GoTo(step_ + 1);
    });
    auto key = [this](const QKeySequence& keys, auto action) {
        auto* shortcut = new QShortcut(keys, this);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        QObject::connect(shortcut, &QShortcut::activated, this, action);
    };
    key(QKeySequence(Qt::Key_Home), [this] { First(); });
    key(QKeySequence(Qt::Key_Left), [this] { Back(); });
    key(QKeySequence(Qt::Key_P), [this] { TogglePlay(); });
    key(QKeySequence(Qt::Key_Right), [this] { Forward(); });
    key(QKeySequence(Qt::Key_End), [this] { Last(); });

    ShowSnapshot({});
}

void ReplayPanel::Show(std::shared_ptr<const Replay> replay, std::size_t step) {
    timer_.stop();
    replay_ = std::move(replay);
    code_->clear();
    codeTitle_->clear();
    if (!replay_ || replay_->Size() == 0) {
        replay_.reset();
        ShowSnapshot({});
        return;
    }
    const QString operation = platform::ToQt(replay_->Operation);
    title_->setText(operation.isEmpty() ? QStringLiteral("Poslední operace")
                                        : QStringLiteral("Poslední operace: ") + operation);
    step_ = std::min(step, replay_->Size() - 1);
    GoTo(step_, true);
}

void ReplayPanel::ShowSnapshot(const HeapSnapshot& snapshot, const QString& note) {
    timer_.stop();
    replay_.reset();
    step_ = 0;
    title_->setText(QStringLiteral("Struktura, jak je teď"));
    picture_->SetSnapshot(snapshot);
    narration_->setText(note);
    narration_->setAccessibleName(note);
    codeTitle_->clear();
    code_->clear();
    counter_->clear();
    work_->clear();
    workList_->clear();
    UpdateBar();
}

void ReplayPanel::GoTo(std::size_t step, bool newScene) {
    if (!replay_) return;
    step_ = std::min(step, replay_->Size() - 1);
    const ReplayStep& shown = replay_->Steps[step_];
    picture_->SetSnapshot(replay_->At(step_), newScene);
    narration_->setText(platform::ToQt(Narration(*replay_, step_)));
    narration_->setAccessibleName(narration_->text());

    // The code changes only when the step is in another operation's code.
    // Before the first step and after the last, the nearest step's code is
    // shown with no line lit.
    const frame::OperationCode* code = shown.Code;
    for (std::size_t k = step_ + 1; !code && k < replay_->Size(); ++k) code = replay_->Steps[k].Code;
    for (std::size_t k = step_; !code && k-- > 0;) code = replay_->Steps[k].Code;
    if (code) {
        const QString title = QStringLiteral("Kód: ") + platform::ToQt(code->Title);
        if (codeTitle_->text() != title) {
            codeTitle_->setText(title);
            code_->clear();
            for (std::string_view line : code->Lines) code_->addItem(platform::ToQt(line));
        }
    }
    if (shown.Code) {
        const int row = shown.Line - 1;
        if (row >= 0 && row < code_->count()) {
            code_->setCurrentRow(row);
            code_->scrollToItem(code_->item(row));
            code_->setAccessibleDescription(QStringLiteral("Řádek %1: %2").arg(shown.Line).arg(code_->item(row)->text()));
        }
    } else {
        code_->clearSelection();
        code_->setAccessibleDescription({});
    }
    counter_->setText(platform::ToQt(StepCounter(*replay_, step_)));
    work_->setText(platform::ToQt(WorkText(*replay_, step_)));
    workList_->setText(platform::ToQt(WorkListText(*replay_, step_)));
    UpdateBar();
}

void ReplayPanel::UpdateBar() {
    const bool any = replay_ && replay_->Size() > 1;
    const bool atStart = !replay_ || step_ == 0;
    const bool atEnd = !replay_ || step_ + 1 >= replay_->Size();
    first_->setEnabled(any && !atStart);
    back_->setEnabled(any && !atStart);
    forward_->setEnabled(any && !atEnd);
    last_->setEnabled(any && !atEnd);
    play_->setEnabled(any);
    const bool playing = timer_.isActive();
    play_->setIcon(playing ? pauseIcon_ : playIcon_);
    const QString name = playing ? QStringLiteral("Pozastavit") : QStringLiteral("Přehrát");
    play_->setAccessibleName(name);
    play_->setToolTip(name + " (P)");
}

void ReplayPanel::First() { GoTo(0); }

void ReplayPanel::Back() {
    if (replay_ && step_ > 0) GoTo(step_ - 1);
}

void ReplayPanel::Forward() {
    if (replay_ && step_ + 1 < replay_->Size()) GoTo(step_ + 1);
}

void ReplayPanel::Last() {
    if (replay_) GoTo(replay_->Size() - 1);
}

// Playing from the end starts again from the beginning.
void ReplayPanel::TogglePlay() {
    if (!replay_ || replay_->Size() < 2) return;
    if (timer_.isActive()) {
        timer_.stop();
    } else {
        if (step_ + 1 >= replay_->Size()) GoTo(0);
        timer_.start();
    }
    UpdateBar();
}

}  // namespace heapview
