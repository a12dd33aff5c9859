#include "lessons/lesson_strip.h"

#include <QGridLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QScrollArea>
#include <QToolButton>

#include <algorithm>

namespace lessons {
namespace {

// The most lines the title and the note take before they scroll.
constexpr int kTextLines = 3;

}  // namespace

LessonStrip::LessonStrip(QWidget* parent) : QFrame(parent) {
    setObjectName("lessonStrip");
    setFrameShape(QFrame::StyledPanel);
    text_ = new QLabel;
    text_->setObjectName("lessonText");
    text_->setTextFormat(Qt::RichText);
    text_->setWordWrap(true);
    text_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    textArea_ = new QScrollArea(this);
    textArea_->setWidget(text_);
    textArea_->setWidgetResizable(true);
    textArea_->setFrameShape(QFrame::NoFrame);
    textArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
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
    layout->setContentsMargins(6, 2, 2, 2);
    layout->setVerticalSpacing(2);
    layout->addWidget(textArea_, 0, 0);
    layout->addWidget(fold_, 0, 1, Qt::AlignRight | Qt::AlignTop);
    layout->addWidget(news_, 1, 0, 1, 2);
    layout->setColumnStretch(0, 1);
    news_->hide();
    hide();  // until there is a lesson to say
}

void LessonStrip::ShowLesson(const QString& title, const QString& note) {
    QString text = QStringLiteral("<b>Lekce: %1</b>").arg(title.toHtmlEscaped());
    if (!note.isEmpty())
        text += QStringLiteral("&nbsp;&nbsp; ") + note.toHtmlEscaped().replace(u'\n', QStringLiteral("<br>"));
    text_->setText(text);
    news_->hide();
    show();
    FitText();
}

void LessonStrip::ShowNews(const QString& news) {
    news_->setText(news);
    news_->show();
    show();
}

void LessonStrip::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    FitText();
}

// As tall as the text at the strip's width, up to a few lines; beyond, it scrolls.
void LessonStrip::FitText() {
    const int most = kTextLines * text_->fontMetrics().lineSpacing() + 2;
    const int width = std::max(textArea_->width() - 2, 50);
    const int wanted = text_->heightForWidth(width);
    textArea_->setFixedHeight(std::min(wanted > 0 ? wanted : most, most));
}

}  // namespace lessons
