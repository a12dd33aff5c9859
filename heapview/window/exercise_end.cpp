/*
 * Shows the closing row of an exercise: a heading, links to the questions missed, a count of those
 * left out and a retry button. Show rebuilds the links from the stepper, and Fit then decides how
 * many of them are visible, again after each resize. Clicks go out through the goTo_ and retry_
 * callbacks; the row itself does not move the stepper.
 */
#include "heapview/window/exercise_end.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "heapview/model/question_texts.h"
#include "platform/qt_text.h"

namespace heapview {
namespace {

// The links made at most; a row holds fewer, the rest are counted.
constexpr std::size_t kMostLinks = 24;

}  // namespace

ExerciseEnd::ExerciseEnd(const QString& name, QWidget* parent) : QWidget(parent) {
    setObjectName(name);
    setAccessibleName(QStringLiteral("Konec cvičení"));
    row_ = new QHBoxLayout(this);
    row_->setContentsMargins(0, 0, 0, 0);
    heading_ = new QLabel(this);
    heading_->setObjectName(name + "Heading");
    more_ = new QLabel(this);
    more_->setObjectName(name + "More");
    retryButton_ = new QPushButton(QStringLiteral("Zkusit znovu"), this);
    retryButton_->setObjectName(name + "Retry");
    retryButton_->setAccessibleName(QStringLiteral("Zkusit znovu: stejné otázky od začátku"));
    retryButton_->setToolTip(QStringLiteral("Položí stejné otázky znovu od začátku, skóre od nuly"));
    retryButton_->setAutoDefault(false);
    row_->addWidget(heading_);
    row_->addWidget(more_);
    row_->addStretch(1);
    row_->addWidget(retryButton_);
    QObject::connect(retryButton_, &QPushButton::clicked, this, [this] {
        if (retry_) retry_();
    });
    hide();
}

void ExerciseEnd::Show(Stepper& stepper) {
    const Exercise* exercise = stepper.CurrentExercise();
    // An exercise without questions does not count as done here, so no empty result is shown.
    const bool done = stepper.Guessing() && exercise && !exercise->Questions().empty() && exercise->Done();
    for (QToolButton* link : links_) {
        link->hide();
        // Deleted later because a link's own click can lead back to Show through goTo_.
        link->deleteLater();
    }
    links_.clear();
    missed_ = 0;
    setVisible(done);
    if (!done) return;
    heading_->setText(platform::ToQt(MissedHeading(*exercise)));
    const std::vector<const Question*> missed = exercise->Missed();
    // The full number, not capped by kMostLinks: with 30 missed, 24 links are made and Fit counts
    // at least 6 as the rest.
    missed_ = missed.size();
    for (std::size_t k = 0; k < missed.size() && k < kMostLinks; ++k) {
        const Question& question = *missed[k];
        auto* link = new QToolButton(this);
        link->setText(platform::ToQt(MissedLink(question)));
        link->hide();  // until Fit finds it room
        link->setObjectName(objectName() + "Link");
        link->setAutoRaise(true);
        link->setFocusPolicy(Qt::StrongFocus);
        link->setCursor(Qt::PointingHandCursor);
        const QString name = platform::ToQt(MissedName(*stepper.Reader(), question));
        link->setAccessibleName(name);
        link->setToolTip(name);
        // A link's look: the palette's link colour, underlined.
        QFont font = link->font();
        font.setUnderline(true);
        link->setFont(font);
        QPalette palette = link->palette();
        palette.setColor(QPalette::ButtonText, palette.color(QPalette::Link));
        link->setPalette(palette);
        // The step is copied, so a later click does not depend on the Question still existing.
        QObject::connect(link, &QToolButton::clicked, this, [this, step = question.Step] {
            if (goTo_) goTo_(step);
        });
        // Place 0 is the heading; the links follow in the order missed, before the count.
        row_->insertWidget(1 + static_cast<int>(k), link);
        links_.push_back(link);
    }
    // Needed even when the width is unchanged, as no resize event would then come to show the new
    // links.
    Fit();
}

void ExerciseEnd::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Fit();
}

// Takes links from the first until one does not fit, keeping room for the count unless the link is
// the last one missed. With room 300, counted 100 and links of 90 including spacing, three missed
// all show (270). Of four, the third would need 180 + 90 + 100 = 370, so two show and the label
// says "a další 2".
void ExerciseEnd::Fit() {
    const int spacing = row_->spacing();
    const int room = width() - heading_->sizeHint().width() - retryButton_->sizeHint().width() - 3 * spacing;
    // The count of the rest at its widest, unless every link fits.
    const int counted = fontMetrics().horizontalAdvance(QStringLiteral("a dalších 00000")) + spacing;
    std::size_t shown = 0;
    int used = 0;
    for (const QToolButton* link : links_) {
        const int width = link->sizeHint().width() + spacing;
        // Compared with missed_, not with the links made: when the cap left some out, no link is
        // the last and the count keeps its room.
        const bool last = shown + 1 == missed_;
        if (used + width + (last ? 0 : counted) > room) break;
        used += width;
        ++shown;
    }
    for (std::size_t k = 0; k < links_.size(); ++k) links_[k]->setVisible(k < shown);
    // Cannot wrap below zero, since shown is at most the number of links, which is at most
    // missed_.
    const std::size_t more = missed_ - shown;
    // Czech takes "dalších" from five up and "další" for fewer; at 0 the label is hidden.
    more_->setText(more >= 5 ? QStringLiteral("a dalších %1").arg(more) : QStringLiteral("a další %1").arg(more));
    more_->setVisible(more > 0);
}

}  // namespace heapview
