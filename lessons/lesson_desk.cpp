/*
 * Ties lessons to the main window and the heap view: saves the presses logged so far as a lesson,
 * and opens one by playing it here or in a second process. The log starts with the desk, but the
 * menu commands and the strip come with AddTo, once a heap view is made, so strip_ and
 * heap_.View() are tested before use. Opening and saving share folder_ and texts_, so each starts
 * from where the last one left off.
 */
#include "lessons/lesson_desk.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeySequence>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QWindow>
#include <QWidget>

#include <utility>

#include "frame/value_source.h"
#include "heapview/window/attachment.h"
#include "heapview/window/results_commands.h"
#include "heapview/window/view_window.h"
#include "lessons/form_buttons.h"
#include "lessons/lesson_player.h"
#include "lessons/lesson_reader.h"
#include "lessons/lesson_strip.h"
#include "lessons/lesson_writer.h"
#include "platform/file_dialog.h"
#include "platform/form.h"
#include "platform/message_box.h"
#include "platform/qt_text.h"

namespace lessons {
namespace {

const QString kFilters = QStringLiteral("Lekce (*.lekce);;Všechny soubory (*)");
constexpr int kExposeCheckMs = 20;
constexpr int kExposeChecks = 100;

// False before the view exists and while it is hidden; the log is given this as its test.
bool Recording(const heapview::HeapViewAttachment& heap) { return heap.View() && heap.View()->isVisible(); }

// A file name from the title, without what a file name cannot hold on
// either system.
QString FileNameFor(const QString& title) {
    QString name;
    // Each forbidden or control character turns into a dash, so the title "BST: 1/2." ends up as
    // "BST- 1-2.lekce", its last dot chopped below.
    for (const QChar c : title) name += QStringLiteral("\\/:*?\"<>|").contains(c) || c < u' ' ? u'-' : c;
    name = name.trimmed();
    while (name.endsWith(u'.')) name.chop(1);
    // A title of nothing but spaces or dots leaves no name, and the file is then proposed as
    // "lekce.lekce".
    return (name.isEmpty() ? QStringLiteral("lekce") : name) + QLatin1String(kLessonSuffix);
}

void Tell(const QString& message) { platform::ShowMessage(platform::ToStd(message)); }

QString Shown(const QString& path) { return QDir::toNativeSeparators(path); }

}  // namespace

LessonDesk::LessonDesk(platform::TForm& form, heapview::HeapViewAttachment& heap, QString program)
    : QObject(form.Widget()),
      form_(form),
      heap_(heap),
      program_(std::move(program)),
      log_(form, [&heap] { return Recording(heap); }) {
    // The QPointer turns null when the desk is deleted, so a view made after that finds nothing to
    // call.
    heap_.SetOnViewMade([desk = QPointer<LessonDesk>(this)](heapview::HeapViewWindow& view) {
        if (desk) desk->AddTo(view);
    });
}

LessonDesk::~LessonDesk() = default;

QStringList LessonDesk::Buttons() const { return ButtonNames(form_); }

void LessonDesk::AddTo(heapview::HeapViewWindow& view) {
    save_ = new QAction(QStringLiteral("Uložit lekci…"), &view);
    save_->setObjectName("heapSaveLesson");
    save_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    // The tip reads the shortcut back from the action, so the shortcut has to be set first.
    save_->setToolTip(QStringLiteral("Uloží stisky od spuštění programu jako lekci pro třídu (%1)")
                          .arg(save_->shortcut().toString(QKeySequence::NativeText)));
    // The action belongs to the view and the receiver is the desk; the connection ends with
    // whichever goes first.
    QObject::connect(save_, &QAction::triggered, this, [this] { Save(); });
    open_ = new QAction(QStringLiteral("Otevřít lekci…"), &view);
    open_->setObjectName("heapOpenLesson");
    open_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    open_->setToolTip(QStringLiteral("Otevře lekci, kterou připravil učitel (%1)")
                          .arg(open_->shortcut().toString(QKeySequence::NativeText)));
    QObject::connect(open_, &QAction::triggered, this, [this] { AskToOpen(); });
    view.AddCommands(QStringLiteral("Lekce"), QStringLiteral("Uložit nebo otevřít lekci"), {save_, open_},
                     QStringLiteral("heapLessonMenu"));
    strip_ = new LessonStrip;
    view.AddStrip(strip_);
    NameInResults(view);
}

// Called from both AddTo and Play, since a lesson may be played before a view exists or after:
// whichever comes second supplies what was missing.
void LessonDesk::NameInResults(heapview::HeapViewWindow& view) const {
    view.Answers().SetProgram(program_);
    if (played_) view.Answers().SetLesson(played_->first, played_->second);
}

// A hidden view is no use as a dialog's parent, so the main window stands in for it.
QWidget* LessonDesk::DialogParent() const {
    return heap_.View() && heap_.View()->isVisible() ? static_cast<QWidget*>(heap_.View()) : form_.Widget();
}

// The folder last used comes first, if it still exists, then the user's documents, then the home
// folder.
QString LessonDesk::Folder() const {
    if (!folder_.isEmpty() && QDir(folder_).exists()) return folder_;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath();
}

void LessonDesk::Play(const Lesson& lesson, const QString& path) {
    PlayLesson(lesson, form_, heap_);
    // An empty path means the lesson has no file to name, and the file name stays empty.
    played_ = {lesson.Title, path.isEmpty() ? QString() : QFileInfo(path).fileName()};
    if (heap_.View()) NameInResults(*heap_.View());
    // Kept so that the next save offers this lesson's title and note to start from.
    texts_ = {lesson.Title, lesson.Note};
    if (strip_) strip_->ShowLesson(lesson.Title, lesson.Note);
}

void LessonDesk::PlayWhenShown(Lesson lesson, const QString& path) {
    // Where the window goes is known once it is exposed; a window that never
    // is (a display gone wrong) gets the lesson after a while all the same.
    auto* wait = new QTimer(this);
    wait->setInterval(kExposeCheckMs);
    QObject::connect(wait, &QTimer::timeout, this, [this, wait, tries = 0, lesson = std::move(lesson), path]() mutable {
        const QWindow* window = form_.Widget()->windowHandle();
        // Only checks that find the window not exposed are counted; the 100th of them falls
        // through and plays.
        if ((!window || !window->isExposed()) && ++tries < kExposeChecks) return;
        wait->stop();
        // Deleting the timer at once would destroy this lambda along with the lesson and path that
        // Play still needs; deleteLater waits for the event loop.
        wait->deleteLater();
        Play(lesson, path);
    });
    wait->start(0);
}

void LessonDesk::AskToOpen() {
    // A chooser set in chooseOpen_ takes the place of the dialog; an empty path from either means
    // nothing is opened.
    const QString path = chooseOpen_ ? chooseOpen_(Folder())
                                     : platform::AskOpenFileName(DialogParent(), QStringLiteral("Otevřít lekci"),
                                                                 Folder(), kFilters);
    if (!path.isEmpty()) Open(path);
}

void LessonDesk::Open(const QString& path) {
    // Set before the file is read, so even a refused lesson moves the folder the next dialog
    // starts in.
    folder_ = QFileInfo(path).absolutePath();
    const auto refuse = [&path](const QString& why) {
        Tell(QStringLiteral("Lekci %1 nelze otevřít: %2.").arg(Shown(path), why));
    };
    const FileReading file = ReadLessonBytes(path);
    if (!file.Text) return refuse(file.Error);
    // Read against this program's name and its buttons before anything is played, so a refusal
    // leaves the structure untouched.
    const LessonReading reading = ReadLesson(*file.Text, {program_, Buttons()});
    if (!reading.Ok()) return refuse(reading.Error);
    if (Fresh()) return Play(*reading.Read, path);
    // The structure open here stays as it is; the lesson starts afresh.
    const bool started = start_ ? start_(path)
                                : QProcess::startDetached(QCoreApplication::applicationFilePath(), {path});
    // Only a failure to start is reported here. The new process gets the path alone, not the
    // lesson already read.
    if (!started) return refuse(QStringLiteral("program %1 se nepodařilo spustit znovu").arg(program_));
    if (strip_)
        strip_->ShowNews(QStringLiteral("Lekce „%1“ se otevřela v novém okně programu %2; toto okno zůstává, jak bylo.")
                             .arg(reading.Read->Title, program_));
}

Lesson LessonDesk::Current(const LessonTexts& texts) const {
    Lesson lesson;
    lesson.Program = program_;
    lesson.Title = texts.Title;
    lesson.Note = texts.Note;
    // The generator's position and the planned values are those at the moment of saving, after the
    // presses, so that adds made after the lesson go on from the same point.
    lesson.Random = frame::CurrentPosition();
    lesson.Planned = frame::PlannedValues();
    lesson.Presses = log_.Presses();
    return lesson;
}

void LessonDesk::Save() {
    // Both checks on the log come before any dialog, so nobody types a title for a lesson that
    // cannot be saved.
    if (log_.Overflowed())
        return Tell(QStringLiteral("Lekci nelze uložit: lekce smí mít nejvýš %1 stisků a od spuštění programu jich "
                                   "bylo víc. Připravte ji znovu s méně stisky.")
                        .arg(kMaxPresses));
    // A Press has room for one value, so a press that drew two could not be replayed from the
    // file.
    if (log_.DrewTwice())
        return Tell(QStringLiteral("Lekci nelze uložit: jeden stisk vzal víc hodnot než jednu, a to lekce zapsat neumí."));
    const std::optional<LessonTexts> texts = askTexts_ ? askTexts_(texts_) : AskLessonTexts(DialogParent(), texts_);
    // Cancelling here or at the file name leaves texts_, the folder and the strip as they were.
    if (!texts) return;
    const QString proposed = QDir(Folder()).filePath(FileNameFor(texts->Title));
    QString path = chooseSave_ ? chooseSave_(proposed)
                               : platform::AskSaveFileName(DialogParent(), QStringLiteral("Uložit lekci"), proposed,
                                                           kFilters, nullptr);
    if (path.isEmpty()) return;
    // "Strom č. 1" has no suffix but " 1": a lesson's name ends as a lesson's.
    if (!path.endsWith(QLatin1String(kLessonSuffix), Qt::CaseInsensitive) &&
        !path.endsWith(QLatin1String(".json"), Qt::CaseInsensitive))
        path += QLatin1String(kLessonSuffix);
    folder_ = QFileInfo(path).absolutePath();
    // SaveLesson returns the message to show, empty on success. The texts and the strip change
    // only after that, so a failed save does not pass for a saved one.
    if (const QString failed = SaveLesson(Current(*texts), path); !failed.isEmpty()) return Tell(failed);
    texts_ = *texts;
    if (strip_) {
        strip_->ShowLesson(texts_.Title, texts_.Note);
        strip_->ShowNews(QStringLiteral("Uloženo do %1.").arg(Shown(path)));
    }
}

// The desk's parent is the form's widget, which deletes it; the reference is good only as long as
// that widget lives.
LessonDesk& AttachLessons(platform::TForm& form, heapview::HeapViewAttachment& heap, const QString& program) {
    return *new LessonDesk(form, heap, program);
}

}  // namespace lessons
