// Results and worksheets as a student and a teacher meet them in the heap
// view, driven by the real controls: the menu "Výsledky" and its keys, the
// student's name asked once in its real dialog, the CSV read back and the
// PDF's pages and text; what refuses to save and leaves nothing behind; the
// comparison's panes noted under their ways; and the worksheet of the replay
// in sight with its answer key last.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <string>
#include <vector>

#include "frame/record_heap.h"
#include "frame/value_source.h"
#include "heapview/model/results.h"
#include "heapview/picture/results_files.h"
#include "heapview/window/answer_button.h"
#include "heapview/window/answer_row.h"
#include "heapview/window/picture_widget.h"
#include "heapview/window/replay_view.h"
#include "heapview/window/results_commands.h"
#include "heapview/window/view_window.h"
#include "tests/support/guessing_driver.h"
#include "tests/support/modal_answers.h"
#include "tests/support/pdf_text.h"
#include "tests/support/scripted_values.h"
#include "tests/support/window_driver.h"
#include "tests/support/with_view.h"
#include "trees/comparison_page.h"
#include "trees/free_tree.h"
#include "trees/tree_window.h"

namespace {

using heapview::Question;
using heapview::ReplayView;
using heapview::ResultsCommands;
using testing_support::Click;
using testing_support::ClickTimes;
using testing_support::Flowing;
using testing_support::ForwardToQuestion;
using testing_support::ModalAnswers;
using testing_support::PdfPageCount;
using testing_support::PdfText;
using testing_support::ScriptedValues;

using Tree = testing_support::WithView<treeview::TForm1>;

QString Native(const QString& path) { return QDir::toNativeSeparators(path); }

// Answers the open question by its real control, rightly or not.
void AnswerBy(ReplayView* replayView, bool right) {
    const Question& question = *replayView->Asked();
    auto* row = static_cast<heapview::AnswerRow*>(
        replayView->findChild<QWidget*>(replayView->Picture()->objectName() + "Answers"));
    switch (heapview::FormOf(question.Kind)) {
        case heapview::AnswerForm::Number:
            QTest::keyClicks(row->NumberField(), QString::number(question.Answer + (right ? 0 : 1)));
            QTest::keyClick(row->NumberField(), Qt::Key_Return);
            return;
        case heapview::AnswerForm::Option: {
            const std::size_t option = right ? question.Answer : question.Answer == 0 ? 1 : 0;
            QTest::mouseClick(row->Options()[option], Qt::LeftButton);
            return;
        }
        case heapview::AnswerForm::Place: break;
    }
    for (heapview::AnswerButton* place : replayView->Picture()->ChoicePlaces())
        if ((place->Id() == question.Answer) == right) {
            QTest::mouseClick(place, Qt::LeftButton);
            return;
        }
    FAIL() << "no place to answer with";
}

// Runs a command of the menu "Výsledky" by its key, pressed where the view
// has the keyboard, as a user does. (Offscreen, a menu popped up warns that
// it cannot take the keyboard: the menu's items are checked apart.)
void Choose(heapview::HeapViewWindow* view, QAction* item) {
    ASSERT_TRUE(view->Answers().Button()->isVisible());
    ASSERT_TRUE(view->Answers().Button()->menu()->actions().contains(item));
    ASSERT_FALSE(item->shortcut().isEmpty());
    QApplication::setActiveWindow(view);
    QApplication::processEvents();
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    const QKeyCombination keys = item->shortcut()[0];
    QTest::keyClick(focus, keys.key(), keys.keyboardModifiers());
}

// The name dialog's answer: the name typed, then "Dál…"; or "Zrušit".
ModalAnswers::Answer TypeName(const QString& name) {
    return [name](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Uložit výsledky"));
        auto* field = dialog.findChild<QLineEdit*>("studentNameField");
        ASSERT_NE(field, nullptr);
        QPushButton* next = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
        EXPECT_EQ(next->text(), QStringLiteral("Dál…"));
        EXPECT_FALSE(next->isEnabled()) << "results need a name";
        QTest::keyClicks(field, QStringLiteral("   "));
        EXPECT_FALSE(next->isEnabled()) << "spaces are no name";
        field->clear();
        field->insert(name);  // as a keyboard layout's letters come
        EXPECT_TRUE(next->isEnabled());
        QTest::mouseClick(next, Qt::LeftButton);
    };
}
ModalAnswers::Answer Cancel() {
    return [](QDialog& dialog) {
        QTest::mouseClick(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    };
}

// The rows of a CSV as this program writes it: after the byte order mark,
// ";" between fields, quoted fields with doubled quotes, CR LF line ends.
std::vector<QStringList> ReadCsv(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF")) << "a byte order mark";
    const QString text = QString::fromUtf8(bytes.mid(3));
    std::vector<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted && c == u'"' && i + 1 < text.size() && text[i + 1] == u'"') {
            field += c;
            ++i;
        } else if (c == u'"') {
            quoted = !quoted;
        } else if (!quoted && c == u';') {
            row << field;
            field.clear();
        } else if (!quoted && c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            row << field;
            rows.push_back(row);
            row.clear();
            field.clear();
            ++i;
        } else {
            field += c;
        }
    }
    EXPECT_TRUE(row.isEmpty() && field.isEmpty()) << "every line ends with CR LF";
    return rows;
}

// bstline's tree of seven freed with guessing on; the file chooser answers
// with a path in a folder of the test's own.
struct Guessed : Tree {
    Guessed() : Tree(trees::FreeByQueue) {
        frame::ForgetSeed();
        ClickTimes(form->Button1, 7);
        view->findChild<QToolButton*>("replayGuess")->click();
        Click(form->Button2);  // "Zruš strom"
        replayView = view->DestroyView();
        commands().SetFileChooser([this](const QString& caption, const QString& filters, const QString& proposed,
                                         QString*) {
            asked.push_back({caption, filters, QFileInfo(proposed).fileName()});
            return chosen;
        });
    }
    ResultsCommands& commands() const { return view->Answers(); }
    // The first question answered wrongly, the second shown, the rest rightly;
    // then all of them again, rightly, after "Zkusit znovu".
    int AnswerTwice() {
        int questions = 0;
        for (int k = 0; ForwardToQuestion(replayView); ++k, ++questions) {
            if (k == 1)
                QTest::mouseClick(replayView->findChild<QToolButton*>("replayShowAnswer"), Qt::LeftButton);
            else
                AnswerBy(replayView, k != 0);
            if (replayView->Asked()) replayView->Forward();
        }
        QTest::mouseClick(replayView->findChild<QToolButton*>("replayRetry"), Qt::LeftButton);
        while (ForwardToQuestion(replayView)) AnswerBy(replayView, true);
        return questions;
    }

    ScriptedValues values{50, 30, 70, 20, 40, 60, 80};
    ReplayView* replayView = nullptr;
    QTemporaryDir folder;
    QString chosen = folder.filePath(QStringLiteral("Třída 2.B/výsledky"));
    struct Asked {
        QString Caption, Filters, Proposed;
    };
    std::vector<Asked> asked;
};

TEST(ResultsView, SaveTheFirstTriesAsACsvAndAPageOfPdfUnderTheNameAskedOnce) {
    Guessed w;
    const int questions = w.AnswerTwice();
    ASSERT_GE(questions, 4);
    ASSERT_TRUE(QDir(w.folder.path()).mkdir(QStringLiteral("Třída 2.B")));
    {
        ModalAnswers answers({TypeName(QStringLiteral("Jana Nováková"))});
        Choose(w.view, w.commands().ResultsAction());
    }
    ASSERT_EQ(w.asked.size(), 1u);
    EXPECT_EQ(w.asked[0].Caption, QStringLiteral("Uložit výsledky"));
    EXPECT_EQ(w.asked[0].Filters, QStringLiteral("Tabulka CSV (*.csv)"));
    EXPECT_EQ(w.asked[0].Proposed, QStringLiteral("výsledky Jana Nováková.csv"));
    const QString csv = w.chosen + ".csv";
    const QString pdf = w.chosen + ".pdf";
    ASSERT_TRUE(QFileInfo::exists(csv) && QFileInfo::exists(pdf)) << "both, under the name chosen";

    const std::vector<QStringList> rows = ReadCsv(csv);
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(questions) + 2) << "the header, a row a question, the summary";
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    const heapview::Exercise& exercise = *w.replayView->CurrentExercise();
    for (int k = 0; k < questions; ++k) {
        const QStringList& row = rows[static_cast<std::size_t>(k) + 1];
        ASSERT_EQ(row.size(), 10);
        EXPECT_EQ(row.mid(0, 5), (QStringList{QStringLiteral("Jana Nováková"), QStringLiteral("náhodné hodnoty"),
                                              program, QString::number(k + 1), QStringLiteral("Zruš strom")}));
        EXPECT_EQ(row[5], QString::number(exercise.Questions()[static_cast<std::size_t>(k)].Step + 1));
        EXPECT_EQ(row[9], k < 2 ? QStringLiteral("ne") : QStringLiteral("ano")) << "the first try, not the second";
    }
    EXPECT_NE(rows[1][7], rows[1][8]) << "the wrong answer given first";
    EXPECT_EQ(rows[2][7], QStringLiteral("(ukázáno)"));
    EXPECT_EQ(rows[3][7], rows[3][8]);
    EXPECT_EQ(rows.back()[3], QStringLiteral("celkem"));
    EXPECT_EQ(rows.back()[9], QStringLiteral("%1 z %2").arg(questions - 2).arg(questions));

    EXPECT_EQ(PdfPageCount(pdf), 1);
    if (testing_support::HavePdfToText()) {
        const QString text = Flowing(PdfText(pdf).value_or(QString()));
        EXPECT_TRUE(text.startsWith(QStringLiteral("Výsledky: Jana Nováková"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Program %1, náhodné hodnoty, uloženo").arg(program)));
        EXPECT_TRUE(text.contains(QStringLiteral("Který uzel je teď na začátku fronty?")));
        EXPECT_TRUE(text.contains(QStringLiteral("(ukázáno)")));
        EXPECT_TRUE(
            text.contains(QStringLiteral("Celkem napoprvé správně %1 z %2 otázek.").arg(questions - 2).arg(questions)));
    }

    // Saved again, under the same name: nobody asks it twice.
    w.chosen = w.folder.filePath(QStringLiteral("znovu.csv"));
    Choose(w.view, w.commands().ResultsAction());
    EXPECT_EQ(w.asked.size(), 2u);
    EXPECT_TRUE(QFileInfo::exists(w.folder.filePath(QStringLiteral("znovu.pdf"))));
    EXPECT_EQ(ReadCsv(w.chosen), rows) << "the same results";
}

// The menu stands over the tabs beside the panels' buttons and keeps its
// place however narrow the view: the commands beside the tabs fold, it does
// not. Its items say their keys.
TEST(ResultsView, TheMenuStaysOverTheTabsWhateverTheWidth) {
    Tree w{trees::FreeByStack};
    QToolButton* button = w.view->Answers().Button();
    EXPECT_EQ(button->text(), QStringLiteral("Výsledky"));
    EXPECT_EQ(button->menu()->actions(),
              (QList<QAction*>{w.view->Answers().ResultsAction(), w.view->Answers().WorksheetAction()}));
    EXPECT_EQ(w.view->Answers().ResultsAction()->text(), QStringLiteral("Uložit výsledky…"));
    EXPECT_EQ(w.view->Answers().WorksheetAction()->text(), QStringLiteral("Uložit pracovní list…"));
    EXPECT_TRUE(w.view->Answers().ResultsAction()->toolTip().endsWith(QStringLiteral("(Ctrl+R)")));
    EXPECT_TRUE(w.view->Answers().WorksheetAction()->toolTip().endsWith(QStringLiteral("(Ctrl+Shift+P)")));
    const QWidget* panels = w.view->findChild<QToolButton*>("heapShowHistory");
    for (const int width : {1200, 560}) {
        SCOPED_TRACE(width);
        w.view->resize(width, 700);
        QApplication::processEvents();
        EXPECT_TRUE(button->isVisible());
        EXPECT_LT(button->mapTo(w.view, QPoint()).x(), panels->mapTo(w.view, QPoint()).x()) << "before the panels'";
        EXPECT_EQ(button->mapTo(w.view, QPoint()).y(), panels->mapTo(w.view, QPoint()).y()) << "in their row";
    }
}

// Refusing the name saves nothing and asks nothing more; the name is asked
// again next time. Refusing the file saves nothing either.
TEST(ResultsView, RefusingTheNameOrTheFileSavesNothing) {
    Guessed w;
    w.AnswerTwice();
    {
        ModalAnswers answers({Cancel()});
        Choose(w.view, w.commands().ResultsAction());
    }
    EXPECT_TRUE(w.asked.empty()) << "no file asked for";
    EXPECT_EQ(w.commands().Student(), QString());
    w.chosen.clear();
    {
        ModalAnswers answers({TypeName(QStringLiteral("Petr"))});
        Choose(w.view, w.commands().ResultsAction());
    }
    EXPECT_EQ(w.asked.size(), 1u);
    EXPECT_EQ(QDir(w.folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden), QStringList());
}

TEST(ResultsView, WithNothingAnsweredSayWhyAndAskNothing) {
    Tree w{trees::FreeByStack};
    testing_support::MessageRecorder messages;
    int asked = 0;
    w.view->Answers().SetNameAsker([&] {
        ++asked;
        return QStringLiteral("Jana");
    });
    QApplication::setActiveWindow(w.view);
    QApplication::processEvents();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::ControlModifier);
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].Text,
              "Zatím není co uložit: výsledky jsou odpovědi na otázky při hádání. Zapněte Hádej (H), přehrajte operaci "
              "krok po kroku a odpovídejte.");
    EXPECT_EQ(asked, 0);
}

// A path that cannot be written is refused with why, and neither file is
// left behind, the CSV neither where only the PDF could not be written.
TEST(ResultsView, RefusedPathsSayWhyAndLeaveNothing) {
    Guessed w;
    w.AnswerTwice();
    w.commands().SetNameAsker([] { return QStringLiteral("Jana"); });
    const QString missing = w.folder.filePath(QStringLiteral("chybí"));
    const QString locked = w.folder.filePath(QStringLiteral("zamčeno"));
    ASSERT_TRUE(QDir(w.folder.path()).mkdir(QStringLiteral("zamčeno")));
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner);
    const bool lockHolds = !QFileInfo(locked).isWritable();  // not for root
    ASSERT_TRUE(QDir(w.folder.path()).mkdir(QStringLiteral("list.pdf")));
    struct Case {
        QString Chosen;
        QString Message;
    };
    const std::vector<Case> cases{
        {missing + "/výsledky.csv", QStringLiteral("Soubor %1 nelze zapsat: složka %2 neexistuje.")
                                        .arg(Native(missing + "/výsledky.csv"), Native(missing))},
        {locked + "/výsledky.csv", QStringLiteral("Soubor %1 nelze zapsat: do složky %2 nemáte právo zapisovat.")
                                       .arg(Native(locked + "/výsledky.csv"), Native(locked))},
        {w.folder.filePath("list.csv"),
         QStringLiteral("Soubor %1 nelze zapsat: je to složka.").arg(Native(w.folder.filePath("list.pdf")))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Chosen.toStdString());
        if (c.Chosen.startsWith(locked) && !lockHolds) continue;
        testing_support::MessageRecorder messages;
        w.chosen = c.Chosen;
        Choose(w.view, w.commands().ResultsAction());
        ASSERT_EQ(messages.Messages().size(), 1u);
        EXPECT_EQ(QString::fromStdString(messages.Messages()[0].Text), c.Message);
    }
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(QDir(w.folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
              QStringList({"list.pdf", "zamčeno"}));
    EXPECT_TRUE(QDir(locked).isEmpty());
}

// A long session shrinks the type to fit its page; a longer one goes on over
// more pages, each with the table's header, and leaves no row out.
TEST(ResultsPdf, ShrinksToOnePageThenGoesOnOverMore) {
    QTemporaryDir folder;
    const heapview::ResultsHeading heading{"Jana Nováková", "bstpile", "semínko 7", "14. 3. 2025 10:42"};
    const auto session = [](int size) {
        heapview::Results results;
        for (int k = 1; k <= size; ++k)
            results.Add({"Zruš strom", static_cast<std::size_t>(k), "Otázka číslo " + std::to_string(k) + "?", "#3, 70",
                         "#4, 20", k % 2 == 0});
        return results;
    };
    struct Case {
        int Size;
        int Pages;  // at least
        bool One;
    };
    for (const Case& c : {Case{3, 1, true}, Case{30, 1, true}, Case{40, 2, false}, Case{1000, 10, false}}) {
        SCOPED_TRACE(c.Size);
        const QString path = folder.filePath(QStringLiteral("v%1.pdf").arg(c.Size));
        ASSERT_EQ(heapview::SaveResultsPdf(session(c.Size), heading, path), QString());
        const int pages = PdfPageCount(path);
        if (c.One)
            EXPECT_EQ(pages, 1);
        else
            EXPECT_GE(pages, c.Pages);
        if (!testing_support::HavePdfToText()) continue;
        const QString text = Flowing(PdfText(path).value_or(QString()));
        for (int k = 1; k <= c.Size; ++k)
            ASSERT_TRUE(text.contains(QStringLiteral("Otázka číslo %1?").arg(k))) << "row " << k;
        EXPECT_TRUE(
            text.contains(QStringLiteral("Celkem napoprvé správně %1 z %2 otázek.").arg(c.Size / 2).arg(c.Size)));
        if (c.One) continue;
        for (int page = 1; page <= pages; ++page) {
            const QString one = Flowing(PdfText(path, page, page).value_or(QString()));
            EXPECT_TRUE(one.contains(QStringLiteral("Otázka Odpověď napoprvé"))) << "the header on page " << page;
            EXPECT_TRUE(one.contains(QStringLiteral("Jana Nováková, strana %1 z %2").arg(page).arg(pages)));
        }
    }
}

// Each way of the comparison asks its own questions: its answers go to the
// results under its name, with the page's.
TEST(ResultsView, NoteTheComparisonsAnswersUnderTheirWays) {
    Tree w{trees::FreeByStack};
    ScriptedValues values{50, 30, 70, 20, 40, 60, 80};
    ClickTimes(w.form->Button1, 7);
    auto* tabs = w.view->findChild<QTabWidget*>("heapTabs");
    tabs->setCurrentIndex(tabs->indexOf(w.view->FindPage<trees::ComparisonPage>()->Widget()));
    trees::ComparisonPage* page = w.view->FindPage<trees::ComparisonPage>();
    QTest::mouseClick(w.view->findChild<QToolButton*>("comparisonGuess"), Qt::LeftButton);
    page->SetStepping(trees::Stepping::ByNode);
    QTest::mouseClick(w.view->findChild<QToolButton*>("comparisonForward"), Qt::LeftButton);
    ASSERT_TRUE(page->Asking());
    page->ShowAnswer();
    const heapview::Results& results = w.view->Answers().Noted();
    ASSERT_EQ(results.Asked(), 3);
    EXPECT_EQ(results.Listed()[0].Operation, "Porovnání: rekurze");
    EXPECT_EQ(results.Listed()[1].Operation, "Porovnání: zásobník");
    EXPECT_EQ(results.Listed()[2].Operation, "Porovnání: fronta");
    EXPECT_EQ(results.Listed()[1].Question, "Který uzel se uvolní jako další?");
}

// The replay in sight on paper: bstrec adding 60 to 50, 30, 70 asks "Kam
// dál?" at 50 and at 70, then where the new node goes.
struct NumberedFromOne {
    frame::PrivateHeap records;  // made first, gone last: the window's records go before it
};
struct Inserted : NumberedFromOne, Tree {
    Inserted() : Tree(trees::FreeByRecursion) {
        ClickTimes(form->Button1, 4);
        view->Answers().SetFileChooser([this](const QString& caption, const QString& filters, const QString& proposed,
                                              QString*) {
            asked.push_back({caption, filters, QFileInfo(proposed).fileName()});
            return chosen;
        });
    }
    ScriptedValues values{50, 30, 70, 60};
    QTemporaryDir folder;
    QString chosen = folder.filePath(QStringLiteral("list"));
    struct Asked {
        QString Caption, Filters, Proposed;
    };
    std::vector<Asked> asked;
};

TEST(WorksheetView, WritesTheReplayInSightWithItsQuestionsAndTheKeyLast) {
    Inserted w;
    Choose(w.view, w.view->Answers().WorksheetAction());
    ASSERT_EQ(w.asked.size(), 1u);
    EXPECT_EQ(w.asked[0].Caption, QStringLiteral("Uložit pracovní list"));
    EXPECT_EQ(w.asked[0].Proposed, QStringLiteral("pracovní list Přidej prvek.pdf"));
    const QString pdf = w.chosen + ".pdf";
    const int pages = PdfPageCount(pdf);
    ASSERT_GE(pages, 2);
    SKIP_WITHOUT_PDFTOTEXT();
    const QString sheet = Flowing(PdfText(pdf, 1, pages - 1).value_or(QString()));
    const QString key = Flowing(PdfText(pdf, pages, pages).value_or(QString()));
    EXPECT_TRUE(sheet.startsWith(QStringLiteral("Pracovní list: Přidej prvek"))) << sheet.toStdString();
    EXPECT_TRUE(sheet.contains(QStringLiteral("Jméno: ____")));
    EXPECT_TRUE(sheet.contains(QStringLiteral("Struktura před operací")));
    EXPECT_TRUE(sheet.contains(QStringLiteral("Operace přidělí nový záznam #4.")));
    EXPECT_TRUE(sheet.contains(QStringLiteral("Kód: InsertValue")));
    EXPECT_TRUE(sheet.contains(QStringLiteral("1. (krok ")));
    EXPECT_TRUE(sheet.contains(QStringLiteral("Kam dál? doleva doprava sem"))) << "the options to circle";
    EXPECT_TRUE(sheet.contains(QStringLiteral("Odpověď: ____"))) << "a blank for a record";
    EXPECT_FALSE(sheet.contains(QStringLiteral("Řešení")));
    EXPECT_FALSE(sheet.contains(QStringLiteral("→"))) << "no answer before the key";
    EXPECT_TRUE(key.startsWith(QStringLiteral("Řešení: Přidej prvek"))) << key.toStdString();
    EXPECT_TRUE(key.contains(QStringLiteral("Kam dál? → doprava"))) << "60 goes right of 50";
    EXPECT_TRUE(key.contains(QStringLiteral("Kam dál? → doleva"))) << "and left of 70";
}

// The worksheet of bstline's destroy: which node goes next, what the front
// of the queue holds, and how many cells it has, in a box; the tree drawn
// before it without the order it is freed in, which is what is asked.
TEST(WorksheetView, BoxesACountAndKeepsTheFreeOrderBack) {
    struct Freed : NumberedFromOne, Tree {
        Freed() : Tree(trees::FreeByQueue) {}
        ScriptedValues values{50, 30, 70, 20, 40, 60, 80};
    } w;
    ClickTimes(w.form->Button1, 7);
    Click(w.form->Button2);  // "Zruš strom": the page of the destroy comes into sight
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("list.pdf"));
    w.view->Answers().SetFileChooser([&](const QString&, const QString&, const QString&, QString*) { return path; });
    testing_support::MessageRecorder messages;
    Choose(w.view, w.view->Answers().WorksheetAction());
    EXPECT_TRUE(messages.Messages().empty());
    const int pages = PdfPageCount(path);
    ASSERT_GE(pages, 2);
    SKIP_WITHOUT_PDFTOTEXT();
    const QString text = Flowing(PdfText(path, 1, pages - 1).value_or(QString()));
    EXPECT_TRUE(text.contains(QStringLiteral("Který uzel se uvolní"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Který uzel je teď na začátku fronty? Odpověď: ____")));
    EXPECT_TRUE(text.contains(QStringLiteral("Kolik buněk je teď ve frontě? Počet:")));
    const qsizetype from = text.indexOf(QStringLiteral("Struktura před operací"));
    const qsizetype to = text.indexOf(QStringLiteral("Kód:"));
    ASSERT_TRUE(from >= 0 && to > from);
    for (const QString& word : text.mid(from, to - from).split(u' '))
        EXPECT_FALSE(QStringList({"1", "2", "3", "4", "5", "6", "7"}).contains(word))
            << "a place in the free order over a node: " << text.mid(from, to - from).toStdString();
}

// Without a replay in sight there is nothing to write; an operation that
// asks nothing is said so, and no file is asked for.
TEST(WorksheetView, NeedsAReplayThatAsks) {
    Tree w{trees::FreeByStack};
    EXPECT_FALSE(w.view->Answers().WorksheetAction()->isEnabled());
    ScriptedValues values{50};
    Click(w.form->Button1);
    EXPECT_TRUE(w.view->Answers().WorksheetAction()->isEnabled());
    Click(w.form->BitBtn4);  // "Zpět na kořen", where the cursor already is
    ASSERT_TRUE(w.view->CurrentPage()->StepsReplay());
    ASSERT_TRUE(heapview::MakeQuestions(*w.view->CurrentPage()->StepsReplay()).empty());
    int asked = 0;
    w.view->Answers().SetFileChooser([&](const QString&, const QString&, const QString&, QString*) {
        ++asked;
        return QString();
    });
    testing_support::MessageRecorder messages;
    Choose(w.view, w.view->Answers().WorksheetAction());
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].Text,
              "Operace „Zpět na kořen“ se na nic neptá, pracovní list by byl prázdný. "
              "Vyberte v seznamu Operace jinou.");
    EXPECT_EQ(asked, 0);
}

}  // namespace
