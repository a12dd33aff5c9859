// The heap view's commands that hand in what guessing asks, in the menu
// "Výsledky" over the tabs: "Uložit výsledky…" asks the student's name, once while the program runs,
// then for the file, and writes the results (results.h) as a CSV for a
// spreadsheet and, beside it under the same name, a PDF for printing;
// "Uložit pracovní list…" writes the replay in sight as a worksheet for
// paper with its answer key. Refusing the name or the file saves nothing;
// what fails is said in a message, and nothing is left behind.
//
// Every page's answers are noted from the view's making; the results name
// what set their questions: the lesson opened, or the seed, or neither.
#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

#include "heapview/model/results.h"
#include "heapview/window/picture_commands.h"

class QAction;
class QToolButton;

namespace heapview {

class HeapViewWindow;

class ResultsCommands : public QObject {
public:
    explicit ResultsCommands(HeapViewWindow& view);

    const Results& Noted() const { return results_; }
    // The lesson the program was started with or opened: its title and
    // its file's name. Without one, the seed names the questions.
    void SetLesson(const QString& title, const QString& file);
    // The program's name, "bstpile"; the program file's by default.
    void SetProgram(const QString& program) { program_ = program; }
    // The name asked once, empty until then.
    const QString& Student() const { return student_; }
    // The program, what set the questions and the date, with the name.
    ResultsHeading Heading() const;

    void SaveResults();
    void SaveWorksheet();
    QAction* ResultsAction() const { return saveResults_; }
    QAction* WorksheetAction() const { return saveWorksheet_; }
    QToolButton* Button() const { return button_; }

    // What a test puts in place of the dialogs.
    using NameAsker = std::function<std::optional<QString>()>;
    void SetNameAsker(NameAsker ask) { askName_ = std::move(ask); }
    void SetFileChooser(PictureCommands::FileChooser choose) { choose_ = std::move(choose); }

private:
    QString ChooseFile(const QString& caption, const QString& filters, const QString& proposed);
    QString Folder() const;

    HeapViewWindow& view_;
    Results results_;
    QString lesson_;
    QString lessonFile_;
    QString program_;
    QString student_;
    QString folder_;  // where the last file was saved
    QAction* saveResults_;
    QAction* saveWorksheet_;
    QToolButton* button_;
    NameAsker askName_;
    PictureCommands::FileChooser choose_;
};

}  // namespace heapview
