/*
 * Turns the answers gathered while guessing, and the replay in sight, into files the user picks.
 * The constructor puts two actions, with their keys, into the view and a menu button, and has the
 * view's pages note their answers into one shared set of results. Both save commands first check
 * that there is something to write, then choose a path, build a heading at that moment and hand
 * over to the file writers, whose returned text is shown when it is not empty. The student's name
 * and the last folder are kept between saves.
 */
#include "heapview/window/results_commands.h"

#include <QAction>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QKeySequence>
#include <QLocale>
#include <QMenu>
#include <QStandardPaths>
#include <QToolButton>

#include <utility>

#include "frame/value_source.h"
#include "heapview/model/questions.h"
#include "heapview/picture/results_files.h"
#include "heapview/picture/worksheet_pdf.h"
#include "heapview/window/menu_button.h"
#include "heapview/window/page.h"
#include "heapview/window/student_name_dialog.h"
#include "heapview/window/view_window.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "platform/qt_text.h"

namespace heapview {
namespace {

// Both suffixes are also measured when a path is cut, so the dot belongs to them.
const QString kCsvSuffix = QStringLiteral(".csv");
const QString kPdfSuffix = QStringLiteral(".pdf");

// Returns void, so a command can report and leave in one statement, "return Tell(...)".
void Tell(const QString& message) { platform::ShowMessage(platform::ToStd(message)); }

// A file name from a text, without what a file name cannot hold on either system.
QString FileNameOf(const QString& text) {
    // Each forbidden or control character becomes one dash, so "a/b: c" gives "a-b- c". Only the
    // proposed name passes through here; the path the user picks is not changed this way.
    QString name;
    for (const QChar c : text) name += QStringLiteral("\\/:*?\"<>|").contains(c) || c < u' ' ? u'-' : c;
    name = name.trimmed();
    while (name.endsWith(u'.')) name.chop(1);
    return name;
}

// The results' two files: the CSV as chosen, ".csv" added where it is not
// there, and the PDF beside it under the same name.
std::pair<QString, QString> ResultsPaths(QString path) {
    // A ".pdf" ending is cut first, so that "x.pdf" gives "x.csv" and "x.pdf" rather than
    // "x.pdf.csv". An ending in other case, "x.CSV", is kept as typed, and its PDF is "x.pdf".
    if (path.endsWith(kPdfSuffix, Qt::CaseInsensitive)) path.chop(kPdfSuffix.size());
    if (!path.endsWith(kCsvSuffix, Qt::CaseInsensitive)) path += kCsvSuffix;
    return {path, path.chopped(kCsvSuffix.size()) + kPdfSuffix};
}

// Adds the suffix instead of replacing what follows the last dot: "list.v2" becomes "list.v2.pdf".
QString WithPdfSuffix(const QString& path) {
    return path.endsWith(kPdfSuffix, Qt::CaseInsensitive) ? path : path + kPdfSuffix;
}

}  // namespace

// The view is the QObject parent and so deletes this object. The program's name loses only its
// last suffix here, and SetProgram can replace it later.
ResultsCommands::ResultsCommands(HeapViewWindow& view)
    : QObject(&view), view_(view), program_(QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName()) {
    saveResults_ = new QAction(QStringLiteral("Uložit výsledky…"), &view);
    saveResults_->setObjectName("heapSaveResults");
    saveResults_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    // The tooltip reads the shortcut back from the action, so the shortcut has to be set before
    // it.
    saveResults_->setToolTip(QStringLiteral("Uloží odpovědi při hádání od spuštění programu, první pokus u každé "
                                            "otázky, jako tabulku CSV a vedle ní PDF k tisku (%1)")
                                 .arg(saveResults_->shortcut().toString(QKeySequence::NativeText)));
    QObject::connect(saveResults_, &QAction::triggered, this, [this] { SaveResults(); });
    saveWorksheet_ = new QAction(QStringLiteral("Uložit pracovní list…"), &view);
    saveWorksheet_->setObjectName("heapSaveWorksheet");
    saveWorksheet_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    saveWorksheet_->setToolTip(QStringLiteral("Uloží otázky přehrávané operace do PDF k vyplnění na papíře, s "
                                              "řešením na poslední stránce (%1)")
                                   .arg(saveWorksheet_->shortcut().toString(QKeySequence::NativeText)));
    QObject::connect(saveWorksheet_, &QAction::triggered, this, [this] { SaveWorksheet(); });
    view.addActions({saveResults_, saveWorksheet_});  // their keys work anywhere in the view
    // Over the tabs, where it never folds: the row beside the tabs is full
    // on a view of a tree program 1200 pixels wide already.
    auto* menu = new QMenu(&view);
    menu->addActions({saveResults_, saveWorksheet_});
    button_ = NewMenuButton(&view, QStringLiteral("Výsledky"), menu);
    button_->setObjectName("heapResultsMenu");
    button_->setToolTip(QStringLiteral("Uložit výsledky hádání, nebo pracovní list přehrávané operace"));
    // Clicking the button leaves the keyboard focus where it was.
    button_->setFocusPolicy(Qt::NoFocus);
    view.AddTopButton(button_);
    // The worksheet is of the replay in sight, where there is one.
    view.Commands().AddOnUpdate(
        [this](const ViewPage* page) { saveWorksheet_->setEnabled(page && page->StepsReplay()); });
    // Only the pages the view has at this moment are connected, so this object must be made after
    // them.
    for (ViewPage* page : view.Pages()) page->NoteAnswers(results_);
}

void ResultsCommands::SetLesson(const QString& title, const QString& file) {
    lesson_ = title;
    lessonFile_ = file;
}

// Built anew for each save, so the date is that of the saving. It is written in the Czech form
// whatever the system's language, and the student is empty until a name has been given.
ResultsHeading ResultsCommands::Heading() const {
    ResultsHeading heading;
    heading.Student = platform::ToStd(student_);
    heading.Program = platform::ToStd(program_);
    heading.Source = SourceText(platform::ToStd(lesson_), platform::ToStd(lessonFile_), frame::FixedSeed());
    heading.Date = platform::ToStd(
        QLocale(QLocale::Czech).toString(QDateTime::currentDateTime(), QStringLiteral("d. M. yyyy H:mm")));
    return heading;
}

// The remembered folder may have been deleted or unplugged since, so it is checked each time
// before the documents folder and then the home folder are tried.
QString ResultsCommands::Folder() const {
    if (!folder_.isEmpty() && QDir(folder_).exists()) return folder_;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath();
}

// Returns an empty path when the choice is cancelled, and the remembered folder then stays as it
// was. Otherwise the folder is remembered at once, before anything is written, and both commands
// share it.
QString ResultsCommands::ChooseFile(const QString& caption, const QString& filters, const QString& proposed) {
    const QString start = QDir(Folder()).filePath(proposed);
    QString filter;
    const QString path = choose_ ? choose_(caption, filters, start, &filter)
                                 : platform::AskSaveFileName(&view_, caption, start, filters, &filter);
    if (!path.isEmpty()) folder_ = QFileInfo(path).absolutePath();
    return path;
}

void ResultsCommands::SaveResults() {
    if (results_.Empty())
        return Tell(QStringLiteral("Zatím není co uložit: výsledky jsou odpovědi na otázky při hádání. Zapněte Hádej "
                                   "(H), přehrajte operaci krok po kroku a odpovídejte."));
    // The name is stored before the file is chosen, so cancelling the file dialog does not make
    // the next save ask again. A refused or blank name stores nothing, and the next save asks
    // anew.
    if (student_.isEmpty()) {
        const std::optional<QString> name = askName_ ? askName_() : AskStudentName(&view_);
        if (!name || name->trimmed().isEmpty()) return;
        // Trimmed before it is cut, so leading spaces do not use up the allowed length.
        student_ = name->trimmed().left(kMaxStudentName);
    }
    const QString chosen = ChooseFile(QStringLiteral("Uložit výsledky"), QStringLiteral("Tabulka CSV (*.csv)"),
                                      QStringLiteral("výsledky ") + FileNameOf(student_) + kCsvSuffix);
    if (chosen.isEmpty()) return;
    const auto [csv, pdf] = ResultsPaths(chosen);
    if (const QString failed = SaveResultsFiles(results_, Heading(), csv, pdf); !failed.isEmpty()) Tell(failed);
}

void ResultsCommands::SaveWorksheet() {
    const ViewPage* page = view_.CurrentPage();
    // Holding a share of the replay keeps it alive while the dialog is open, even if the page
    // moves on to another one.
    std::shared_ptr<const Replay> replay = page ? page->StepsReplay() : nullptr;
    // The action is disabled without a replay, but this method is public and can be called
    // directly.
    if (!replay) return;
    if (MakeQuestions(*replay).empty())
        return Tell(QStringLiteral("Operace „%1“ se na nic neptá, pracovní list by byl prázdný. Vyberte v seznamu "
                                   "Operace jinou.")
                        .arg(platform::ToQt(replay->Operation)));
    const QString chosen =
        ChooseFile(QStringLiteral("Uložit pracovní list"), QStringLiteral("Dokument PDF (*.pdf)"),
                   QStringLiteral("pracovní list ") + FileNameOf(platform::ToQt(replay->Operation)) + kPdfSuffix);
    if (chosen.isEmpty()) return;
    ResultsHeading heading = Heading();
    // The heading is shared with the results, but a worksheet is filled in by hand, so a name
    // given earlier must not be printed on it.
    heading.Student.clear();
    if (const QString failed = SaveWorksheetPdf(std::move(replay), heading, WithPdfSuffix(chosen)); !failed.isEmpty())
        Tell(failed);
}

}  // namespace heapview
