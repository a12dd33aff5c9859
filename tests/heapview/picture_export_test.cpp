// Pictures taken away from the heap view: an SVG whose records are text, a
// PNG of the whole picture however it is zoomed and scrolled, a PDF with a
// page for every step, paths that cannot be written refused with nothing
// left behind; and the view's commands, which act on the page in sight.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QXmlStreamReader>

#include <string>
#include <vector>

#include "heapview/model/record_texts.h"
#include "heapview/picture/export.h"
#include "heapview/picture/handout.h"
#include "heapview/window/picture_widget.h"
#include "heapview/window/replay_view.h"
#include "heapview/window/view_window.h"
#include "lists/cursor_list_steps.h"
#include "lists/duolist_window.h"
#include "platform/qt_text.h"
#include "tests/support/with_view.h"
#include "tests/support/recorded_operations.h"
#include "tests/support/scripted_values.h"
#include "tests/support/shown_step.h"
#include "tests/support/window_driver.h"
#include "trees/free_tree.h"
#include "trees/tree_window.h"

namespace {

using heapview::HeapPictureWidget;
using testing_support::ReplayPtr;

ReplayPtr InsertIntoTheMiddle() {
    testing_support::Duolist list({10, 20, 30, 40}, 2);
    return list.Record([](lists::TDListNode*& c) { lists::InsertBeforeCursor(c, 25); });
}

// A picture widget on the screen at the replay's last step.
struct ShownStep {
    explicit ShownStep(QSize size) {
        widget.resize(size);
        widget.show();
        QApplication::processEvents();
        testing_support::ShowStep(widget, replay, replay->Size() - 1, true);
    }
    ReplayPtr replay = InsertIntoTheMiddle();
    HeapPictureWidget widget;
};

// Every text of an SVG; fails the test where it does not parse.
QSet<QString> SvgTexts(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader svg(&file);
    QSet<QString> texts;
    while (!svg.atEnd())
        if (svg.readNext() == QXmlStreamReader::StartElement && svg.name() == QLatin1String("text"))
            texts << svg.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
    EXPECT_FALSE(svg.hasError()) << svg.errorString().toStdString();
    return texts;
}

int PdfPages(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const QString pdf = QString::fromLatin1(file.readAll());
    EXPECT_TRUE(pdf.startsWith(QLatin1String("%PDF")));
    return static_cast<int>(pdf.count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"))));
}

TEST(PictureExport, AnSvgNamesEveryRecordShownAsText) {
    ShownStep shown(QSize(700, 320));
    QTemporaryDir dir;
    const QString path = dir.filePath("krok.svg");
    EXPECT_EQ(heapview::SavePicture(shown.widget.WholeDrawing(), path), QString());
    const QSet<QString> texts = SvgTexts(path);
    const heapview::HeapSnapshot step = heapview::ViewOf(shown.replay, shown.replay->Size() - 1).Shown;
    ASSERT_EQ(step.Records.size(), 5u);
    for (const heapview::HeapRecord& record : step.Records) {
        EXPECT_TRUE(texts.contains(platform::ToQt(heapview::IdText(record.Id)))) << record.Id;
        EXPECT_TRUE(texts.contains(QString::number(record.Value))) << record.Value;
    }
    EXPECT_TRUE(texts.contains(QStringLiteral("nil"))) << "the legend comes along";
}

// Zoomed in until the picture scrolls, the PNG still holds all of it, twice
// over, from the first record to the last.
TEST(PictureExport, APngHoldsTheWholePictureTwiceOverWhateverIsInSight) {
    ShownStep shown(QSize(320, 220));
    for (int i = 0; i < 4; ++i) shown.widget.ZoomIn();
    ASSERT_GT(shown.widget.widget()->width(), shown.widget.viewport()->width()) << "the picture must scroll";
    QTemporaryDir dir;
    const QString path = dir.filePath("krok.png");
    EXPECT_EQ(heapview::SavePicture(shown.widget.WholeDrawing(), path), QString());
    const QImage image(path);
    ASSERT_FALSE(image.isNull());
    const QSizeF whole = shown.widget.WholeDrawing().Size;
    EXPECT_EQ(image.size(), QSize(qCeil(whole.width() * 2), qCeil(whole.height() * 2)));

    // Trimmed to what is drawn: ink near both ends of the row of records.
    const auto dark = [&](int from, int to) {
        int count = 0;
        for (int y = 0; y < image.height() / 2; ++y)
            for (int x = from; x < to; ++x) count += qGray(image.pixel(x, y)) < 100;
        return count;
    };
    const int edge = image.width() / 8;
    EXPECT_GT(dark(0, edge), 50);
    EXPECT_GT(dark(image.width() - edge, image.width()), 50);
}

TEST(PictureExport, APdfHasAPageForEveryStep) {
    const ReplayPtr replay = InsertIntoTheMiddle();
    ASSERT_GT(replay->Size(), 3u);
    QTemporaryDir dir;
    const QString path = dir.filePath("kroky.pdf");
    EXPECT_EQ(heapview::SaveStepsPdf(replay, QStringLiteral("Přidej prvek"), path), QString());
    EXPECT_EQ(PdfPages(path), static_cast<int>(replay->Size()));
}

// Teachers keep their files in folders named in Czech, with spaces: each
// picture is written under its name exactly, whole and readable, whether the
// path comes with "/" (Qt's file dialog) or with the system's separators.
TEST(PictureExport, CzechNamesAndSpacesInFoldersAndFilesAreKept) {
    ShownStep shown(QSize(700, 320));
    QTemporaryDir root;
    struct Case {
        const char* Folder;
        const char* File;
    };
    for (const Case& c : {Case{"Users/Učitel/Dokumenty/Třída 2.B", "halda 1.png"},
                          Case{"Users/Učitel/Dokumenty/Třída 2.B", "krok č. 2.svg"},
                          Case{"Users/Učitel/Dokumenty/Třída 2.B", "kroky – přehled.pdf"},
                          Case{"Žluťoučký kůň úpěl ďábelské ódy", "ŘEŠENÍ.PNG"},
                          Case{"Program Files (x86)/Výuka", "strom (větší).svg"}}) {
        SCOPED_TRACE(c.File);
        const QString folder = root.filePath(QString::fromUtf8(c.Folder));
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString name = QString::fromUtf8(c.File);
        for (const QString& path : {folder + "/" + name, QDir::toNativeSeparators(folder + "/" + name)}) {
            QFile::remove(path);
            const QString suffix = QFileInfo(name).suffix().toLower();
            const QString message = suffix == "pdf"
                                        ? heapview::SaveStepsPdf(shown.replay, QStringLiteral("Přidej prvek"), path)
                                        : heapview::SavePicture(shown.widget.WholeDrawing(), path);
            EXPECT_EQ(message, QString());
            EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{name});
            if (suffix == "png")
                EXPECT_FALSE(QImage(path).isNull());
            else if (suffix == "svg")
                EXPECT_TRUE(SvgTexts(path).contains(QStringLiteral("nil")));
            else
                EXPECT_EQ(PdfPages(path), static_cast<int>(shown.replay->Size()));
        }
        QFile::remove(folder + "/" + name);
    }
}

// Messages show paths as the system writes them: with "\\" on Windows.
QString Native(const QString& path) { return QDir::toNativeSeparators(path); }

// A path that cannot be written is refused with the reason, and leaves no
// file, not even a temporary one, in a folder that exists.
TEST(PictureExport, APathThatCannotBeWrittenIsRefusedAndLeavesNothing) {
    ShownStep shown(QSize(700, 320));
    QTemporaryDir dir;
    const QString missing = dir.filePath("chybi");
    const QString locked = dir.filePath("zamceno");
    ASSERT_TRUE(QDir(dir.path()).mkdir("zamceno"));
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner);
    const bool lockHolds = !QFileInfo(locked).isWritable();  // not for root

    struct Case {
        QString Path;
        QString Why;
        bool Pdf = false;
    };
    const std::vector<Case> cases{
        {missing + "/krok.png", QStringLiteral("složka %1 neexistuje.").arg(Native(missing))},
        {missing + "/krok.svg", QStringLiteral("složka %1 neexistuje.").arg(Native(missing))},
        {missing + "/kroky.pdf", QStringLiteral("složka %1 neexistuje.").arg(Native(missing)), true},
        {locked + "/krok.png", QStringLiteral("do složky %1 nemáte právo zapisovat.").arg(Native(locked))},
        {locked + "/kroky.pdf", QStringLiteral("do složky %1 nemáte právo zapisovat.").arg(Native(locked)), true},
        {dir.filePath("krok.gif"), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Path.toStdString());
        if (c.Path.startsWith(locked) && !lockHolds) continue;
        const QString message = c.Pdf ? heapview::SaveStepsPdf(shown.replay, QStringLiteral("Přidej prvek"), c.Path)
                                      : heapview::SavePicture(shown.widget.WholeDrawing(), c.Path);
        const QString written = Native(c.Path);
        if (c.Why.isEmpty())
            EXPECT_EQ(message,
                      QStringLiteral("Soubor %1 nelze uložit: obrázek se ukládá jako PNG (.png) nebo SVG (.svg).")
                          .arg(written));
        else
            EXPECT_EQ(message, QStringLiteral("Soubor %1 nelze zapsat: %2").arg(written, c.Why));
        EXPECT_FALSE(QFileInfo::exists(c.Path));
    }
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
              QStringList({"zamceno"}));
    EXPECT_TRUE(QDir(locked).isEmpty());
}

// The view's commands, on the real buttons and keys.
struct Commands {
    explicit Commands(heapview::HeapViewWindow* view) : view(view) {
        view->SetFileChooser([this](const QString& caption, const QString& filters, const QString&, QString* filter) {
            asked << caption;
            *filter = filters.split(QStringLiteral(";;")).value(filterTaken);
            return answer;
        });
    }
    QToolButton* Button(const char* name) const { return view->findChild<QToolButton*>(name); }
    void Press(const char* name) const { QTest::mouseClick(Button(name), Qt::LeftButton); }

    heapview::HeapViewWindow* view;
    QStringList asked;
    QString answer;
    int filterTaken = 0;
};

TEST(PictureCommands, SaveCopyAndHandoutActOnThePictureInSight) {
    testing_support::WithView<duolist::TForm1> w;
    testing_support::ScriptedValues values{10, 20, 30};
    testing_support::ClickTimes(w.form->Button1, 3);
    testing_support::MessageRecorder messages;
    Commands commands(w.view);
    QTemporaryDir dir;
    heapview::ReplayView* replayView = w.view->OperationView();
    QApplication::setActiveWindow(w.view);
    replayView->Picture()->setFocus();

    // Ctrl+S, the SVG filter taken and no suffix typed: the filter's suffix.
    commands.answer = dir.filePath("obrazek");
    commands.filterTaken = 1;
    QTest::keyClick(replayView->Picture(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(commands.asked, QStringList({"Uložit obrázek"}));
    EXPECT_FALSE(SvgTexts(dir.filePath("obrazek.svg")).isEmpty());

    // The button, PNG.
    commands.answer = dir.filePath("obrazek.png");
    commands.filterTaken = 0;
    commands.Press("heapSavePicture");
    EXPECT_EQ(QImage(commands.answer).size(), heapview::PictureImage(replayView->PictureDrawing()).size());

    // Ctrl+C: the same image, on the clipboard.
    QApplication::clipboard()->clear();
    QTest::keyClick(replayView->Picture(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->image().size(),
              heapview::PictureImage(replayView->PictureDrawing(), w.view->devicePixelRatioF()).size());
    EXPECT_EQ(commands.Button("heapCopyPicture")->text(), QStringLiteral("Zkopírováno")) << "copying says it is done";
    QTRY_COMPARE_WITH_TIMEOUT(commands.Button("heapCopyPicture")->text(), QStringLiteral("Kopírovat"), 5000);

    // The handout of the operation the tab replays.
    commands.answer = dir.filePath("kroky.pdf");
    commands.Press("heapSaveSteps");
    EXPECT_EQ(PdfPages(commands.answer), static_cast<int>(replayView->Shown()->Size()));

    // Cancelled, nothing is written; refused, the message says why.
    commands.answer.clear();
    commands.Press("heapSaveSteps");
    commands.answer = dir.filePath("chybi/kroky.pdf");
    commands.Press("heapSaveSteps");
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].Text,
              platform::ToStd(QStringLiteral("Soubor %1 nelze zapsat: složka %2 neexistuje.")
                                  .arg(Native(commands.answer), Native(dir.filePath("chybi")))));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"kroky.pdf", "obrazek.png", "obrazek.svg"}));
    EXPECT_EQ(commands.asked.size(), 5);
}

// Where the tab shows no picture nothing can be saved; the handout wants a
// replay, which the structure as it stands before any operation is not.
TEST(PictureCommands, CommandsAreEnabledWhereThereIsSomethingToTake) {
    testing_support::WithView<treeview::TForm1> w{trees::FreeByStack};
    Commands commands(w.view);
    auto* tabs = w.view->findChild<QTabWidget*>("heapTabs");
    const auto enabled = [&] {
        return std::vector<bool>{commands.Button("heapSavePicture")->isEnabled(),
                                 commands.Button("heapCopyPicture")->isEnabled(),
                                 commands.Button("heapSaveSteps")->isEnabled()};
    };
    EXPECT_EQ(enabled(), (std::vector<bool>{true, true, false}));
    tabs->setCurrentIndex(1);  // "Zatím nic nebylo zrušeno."
    EXPECT_EQ(enabled(), (std::vector<bool>{false, false, false}));
    tabs->setCurrentIndex(0);
    testing_support::ScriptedValues values{50, 30};
    testing_support::ClickTimes(w.form->Button1, 2);
    EXPECT_EQ(enabled(), (std::vector<bool>{true, true, true}));
    testing_support::Click(w.form->Button2);
    EXPECT_EQ(tabs->currentIndex(), 1);
    EXPECT_EQ(enabled(), (std::vector<bool>{true, true, true}));
}

}  // namespace
