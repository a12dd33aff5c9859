#include "lessons/lesson_strip.h"

#include <QGridLayout>
#include <QResizeEvent>

#include <algorithm>
#include <QLabel>
#include <QScrollArea>
#include <QToolButton>

namespace lessons {
namespace {

constexpr int kNoteLines = 4;

}  // namespace

LessonStrip::LessonStrip(QWidget* parent) : QFrame(parent) {
    setObjectName("lessonStrip");
    setFrameShape(QFrame::StyledPanel);
    title_ = new QLabel(this);
    title_->setObjectName("lessonTitle");
    QFont bold = title_->font();
    bold.setBold(true);
    title_->setFont(bold);
    title_->setTextFormat(Qt::PlainText);
    note_ = new QLabel(this);
    note_->setObjectName("lessonNote");
    note_->setTextFormat(Qt::PlainText);
    note_->setWordWrap(true);
    note_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    news_ = new QLabel(this);
    news_->setObjectName("lessonNews");
    news_->setTextFormat(Qt::PlainText);
    news_->setWordWrap(true);
    fold_ = new QToolButton(this);
    fold_->setObjectName("lessonFold");
    fold_->setText(QStringLiteral("×"));
    fold_->setAccessibleName(QStringLiteral("Skrýt lekci"));
    fold_->setToolTip(QStringLiteral("Skrýt lekci"));
    fold_->setAutoRaise(true);
    fold_->setFocusPolicy(Qt::NoFocus);
    QObject::connect(fold_, &QToolButton::clicked, this, &QWidget::hide);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(6, 3, 3, 3);
    layout->setVerticalSpacing(2);
    layout->addWidget(title_, 0, 0);
    layout->addWidget(fold_, 0, 1, Qt::AlignRight | Qt::AlignTop);
    // A long note scrolls rather than push the picture off a small screen.
    noteArea_ = new QScrollArea(this);
    noteArea_->setWidget(note_);
    noteArea_->setWidgetResizable(true);
    noteArea_->setFrameShape(QFrame::NoFrame);
    noteArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(noteArea_, 1, 0, 1, 2);
    layout->addWidget(news_, 2, 0, 1, 2);
    layout->setColumnStretch(0, 1);
    title_->hide();
    noteArea_->hide();
    news_->hide();
    hide();  // until there is a lesson to say
}

void LessonStrip::ShowLesson(const QString& title, const QString& note) {
    title_->setText(QStringLiteral("Lekce: ") + title);
    title_->show();
    note_->setText(note);
    noteArea_->setVisible(!note.isEmpty());
    FitNote();
    news_->hide();
    show();
}

void LessonStrip::ShowNews(const QString& news) {
    news_->setText(news);
    news_->show();
    show();
}

void LessonStrip::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    FitNote();
}

// As tall as the note at the strip's width, up to a few lines; beyond, it scrolls.
void LessonStrip::FitNote() {
    const int most = kNoteLines * note_->fontMetrics().lineSpacing() + 2;
    const QMargins around = layout()->contentsMargins();
    const int width = std::max(this->width() - around.left() - around.right(), 50);
    const int wanted = note_->heightForWidth(width);
    noteArea_->setFixedHeight(std::min(wanted > 0 ? wanted : most, most));
}

}  // namespace lessons
