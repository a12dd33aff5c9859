// Lessons in a program: the presses noted since it started, and in the heap
// view, beside the picture's commands, "Uložit lekci…" (Ctrl+Shift+S), which
// saves them with a title and a note as a lesson file, and "Otevřít lekci…"
// (Ctrl+O), which opens one; the strip over the view's tabs shows the
// lesson's title and note.
//
// A lesson opens only into a program that has had no press yet, where it
// comes out exactly as the teacher had it, record numbers too: a program
// with a structure of its own starts again, in a window of its own, with
// the lesson, and keeps its own window as it is. A lesson is read and
// checked whole before anything changes; a bad one is refused with a
// message and changes nothing.
#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "lessons/lesson.h"
#include "lessons/lesson_texts_dialog.h"
#include "lessons/press_log.h"

class QAction;

namespace heapview {
class HeapViewAttachment;
class HeapViewWindow;
}  // namespace heapview
namespace platform {
class TForm;
}

namespace lessons {

class LessonStrip;

class LessonDesk : public QObject {
public:
    // For the program named `program` (its file's name, "bstpile").
    LessonDesk(platform::TForm& form, heapview::HeapViewAttachment& heap, QString program);
    ~LessonDesk() override;

    const QString& Program() const { return program_; }
    const PressLog& Log() const { return log_; }
    // The lesson this program is for, its buttons: what a file must fit.
    QStringList Buttons() const;
    // No press has been made yet: a lesson opens here.
    bool Fresh() const { return log_.Empty(); }

    // Plays a lesson read and checked for this program, and shows it; its
    // title and the name of its file, where it came from one, name the
    // questions in the results a student saves.
    void Play(const Lesson& lesson, const QString& path = {});
    // Plays it once the main window is on the screen, so that the heap view
    // opens beside it, as after F2 (a lesson on the command line).
    void PlayWhenShown(Lesson lesson, const QString& path = {});
    // Reads the file and plays it here if fresh, else in a new window;
    // refused, says why in a message.
    void Open(const QString& path);
    // Asks for the title and the note, then the file, and saves the presses.
    void Save();
    // The lesson as it would be saved now, with these texts.
    Lesson Current(const LessonTexts& texts) const;

    // What a test puts in place of the dialogs and of a new process.
    using TextsAsker = std::function<std::optional<LessonTexts>(const LessonTexts& proposed)>;
    using SaveChooser = std::function<QString(const QString& proposed)>;
    using OpenChooser = std::function<QString(const QString& folder)>;
    using Starter = std::function<bool(const QString& path)>;
    void SetTextsAsker(TextsAsker ask) { askTexts_ = std::move(ask); }
    void SetSaveChooser(SaveChooser choose) { chooseSave_ = std::move(choose); }
    void SetOpenChooser(OpenChooser choose) { chooseOpen_ = std::move(choose); }
    void SetStarter(Starter start) { start_ = std::move(start); }

    // Made with the view: its commands and its strip.
    QAction* SaveAction() const { return save_; }
    QAction* OpenAction() const { return open_; }
    LessonStrip* Strip() const { return strip_; }

private:
    void AddTo(heapview::HeapViewWindow& view);
    void NameInResults(heapview::HeapViewWindow& view) const;
    void AskToOpen();
    QWidget* DialogParent() const;
    QString Folder() const;

    platform::TForm& form_;
    heapview::HeapViewAttachment& heap_;
    QString program_;
    PressLog log_;
    LessonTexts texts_;  // of the lesson opened or saved last
    std::optional<std::pair<QString, QString>> played_;  // the title and file name of the lesson played
    QString folder_;     // where the last lesson was opened or saved
    QAction* save_ = nullptr;
    QAction* open_ = nullptr;
    LessonStrip* strip_ = nullptr;
    TextsAsker askTexts_;
    SaveChooser chooseSave_;
    OpenChooser chooseOpen_;
    Starter start_;
};

// Attaches lessons to the form, owned by its window, as the program body
// does right after giving the form its heap view.
LessonDesk& AttachLessons(platform::TForm& form, heapview::HeapViewAttachment& heap, const QString& program);

}  // namespace lessons
