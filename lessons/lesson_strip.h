// The strip over the heap view's tabs that says which lesson is open: its
// title in bold and the teacher's note for the class after it, as one text
// that wraps and, where long, scrolls; and a line of what the last command
// did with a lesson. It folds away with its own button.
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


protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void FitText();

    QLabel* text_;
    QScrollArea* textArea_;
    QLabel* news_;
    QToolButton* fold_;
};

}  // namespace lessons
