// The strip over the heap view's tabs that says which lesson is open: its
// title and the teacher's note for the class, and a line of what the last
// command did with it. It folds away with its own button.
#pragma once

#include <QFrame>
#include <QString>

class QLabel;
class QScrollArea;
class QToolButton;

namespace lessons {

class LessonStrip : public QFrame {
public:
    explicit LessonStrip(QWidget* parent = nullptr);

    // Shows the strip with the lesson's title and note.
    void ShowLesson(const QString& title, const QString& note);
    // Shows the strip with a line of news under the lesson, if any.
    void ShowNews(const QString& news);

    QLabel* Title() const { return title_; }
    QLabel* Note() const { return note_; }
    QLabel* News() const { return news_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void FitNote();

    QLabel* title_;
    QLabel* note_;
    QScrollArea* noteArea_;
    QLabel* news_;
    QToolButton* fold_;
};

}  // namespace lessons
