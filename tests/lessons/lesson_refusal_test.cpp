// Lessons never harm what is open: every broken file, cut short at any
// length or made of random bytes, is refused with a message naming the file,
// the place and the reason, and the window, its structure, the view and the
// presses noted stay as they were; and a good lesson opened where there is a
// structure starts the program anew, leaving this window as it is.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "frame/value_source.h"
#include "lessons/lesson_strip.h"
#include "tests/lessons/broken_lessons.h"
#include "tests/lessons/program_windows.h"
#include "tests/lessons/sample_lessons.h"
#include "tests/support/window_driver.h"

namespace {

using lesson_windows::Maker;
using lesson_windows::ProgramWindow;
using lesson_windows::Seen;
using lesson_windows::SeenIn;

void Write(const QString& path, const QByteArray& text) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(text), text.size());
}

class LessonRefusal : public testing::Test {
protected:
    void SetUp() override {
        frame::PlanValues({});
        window_->Desk().SetStarter([this](const QString& path) {
            started_.push_back(path);
            return true;
        });
    }
    void TearDown() override { frame::PlanValues({}); }

    // Opens the file through the view's command, as a user does.
    void Open(const QString& path) {
        if (!window_->ViewShown()) testing_support::PressF2(window_->Form());
        window_->Desk().SetOpenChooser([&](const QString&) { return path; });
        window_->Desk().OpenAction()->trigger();
    }
    QString Path(const char* name) const { return folder_.filePath(QString::fromUtf8(name)); }

    std::unique_ptr<ProgramWindow> window_ = Maker<window_kinds::Bstpile>("bstpile")();
    testing_support::MessageRecorder messages_;
    std::vector<QString> started_;
    QTemporaryDir folder_;
};

TEST_F(LessonRefusal, BrokenFilesChangeNothingOpen) {
    lesson_windows::Run(*window_, {"F2", "plan 50 30 70", "Přidej prvek", "Přidej prvek", "Přidej prvek",
                                   "Na levého potomka"});
    const Seen before = SeenIn(*window_);
    const std::size_t presses = window_->Desk().Log().Size();
    const std::size_t operations = window_->View()->Model().History().size();

    struct File {
        std::string Name;
        QByteArray Text;
        std::string Says;
    };
    std::vector<File> files;
    for (const broken_lessons::BrokenCase& c : broken_lessons::BrokenLessons()) files.push_back({c.Name, c.Text, c.Says});
    const QByteArray small = lesson_samples::SmallText();
    for (qsizetype length = 0; length < small.size() - 1; ++length)
        files.push_back({"cut at " + std::to_string(length), small.left(length), {}});
    std::mt19937 random(11);
    for (int run = 0; run < 50; ++run) {
        QByteArray bytes(static_cast<qsizetype>(1 + random() % 200), '\0');
        for (char& byte : bytes) byte = static_cast<char>(random());
        files.push_back({"random bytes " + std::to_string(run), bytes, {}});
    }

    const QString path = Path("lekce.lekce");
    for (const File& file : files) {
        SCOPED_TRACE(file.Name);
        Write(path, file.Text);
        const std::size_t shown = messages_.Messages().size();
        Open(path);
        ASSERT_EQ(messages_.Messages().size(), shown + 1) << "refused with a message";
        const std::string& message = messages_.Messages().back().Text;
        EXPECT_EQ(message.rfind("Lekci " + QDir::toNativeSeparators(path).toStdString() + " nelze otevřít: ", 0), 0u)
            << message;
        EXPECT_NE(message.find(file.Says), std::string::npos) << message;
        EXPECT_EQ(window_->Look().Texts, before.Window);
        EXPECT_EQ(lesson_windows::SnapshotLinesOf(*window_), before.Structure);
        EXPECT_EQ(window_->View()->Model().History().size(), operations);
    }
    EXPECT_EQ(SeenIn(*window_), before);
    EXPECT_EQ(window_->Desk().Log().Size(), presses);
    EXPECT_TRUE(started_.empty());
}

// A file that cannot be had at all, and one that is no file.
TEST_F(LessonRefusal, SaysWhyAFileCannotBeRead) {
    struct Case {
        QString Path;
        const char* Says;
    };
    QDir(folder_.path()).mkdir(QStringLiteral("složka.lekce"));
    Write(Path("velká.lekce"), QByteArray(lessons::kMaxFileBytes + 1, ' '));
    for (const Case& c : {Case{Path("není.lekce"), "soubor neexistuje"}, Case{Path("složka.lekce"), "je to složka"},
                          Case{Path("velká.lekce"), "soubor je větší než 4 MB"}}) {
        Open(c.Path);
        ASSERT_FALSE(messages_.Messages().empty());
        EXPECT_NE(messages_.Messages().back().Text.find(c.Says), std::string::npos) << messages_.Messages().back().Text;
    }
    EXPECT_TRUE(window_->Desk().Fresh());
    EXPECT_TRUE(started_.empty());
}

// A fresh window refusing a lesson stays fresh: the next good one opens in it.
TEST_F(LessonRefusal, AFreshWindowStaysFreshAfterARefusal) {
    Write(Path("zlá.lekce"), broken_lessons::Small("\"value\": 30", "\"value\": 0"));
    Open(Path("zlá.lekce"));
    ASSERT_EQ(messages_.Messages().size(), 1u);
    EXPECT_TRUE(window_->Desk().Fresh());
    EXPECT_EQ(frame::RecordHeap::AllocationCount(), 0u);
    Write(Path("dobrá.lekce"), lesson_samples::SmallText());
    Open(Path("dobrá.lekce"));
    EXPECT_EQ(messages_.Messages().size(), 1u);
    EXPECT_EQ(window_->Look().Texts, (lesson_windows::Lines{"30", "nil", "nil", "memo: 50\n30"}));
    EXPECT_TRUE(started_.empty());
}

// Where the window has had presses, a good lesson starts the program again
// with it; this window, its structure and its view stay as they were, and
// its strip says where the lesson went.
TEST_F(LessonRefusal, AGoodLessonWhereThereIsAStructureOpensInANewWindow) {
    lesson_windows::Run(*window_, {"F2", "plan 40 20", "Přidej prvek", "Přidej prvek"});
    const Seen before = SeenIn(*window_);
    Write(Path("dobrá lekce.lekce"), lesson_samples::SmallText());
    Open(Path("dobrá lekce.lekce"));
    EXPECT_TRUE(messages_.Messages().empty());
    EXPECT_EQ(started_, std::vector<QString>{Path("dobrá lekce.lekce")});
    EXPECT_EQ(SeenIn(*window_), before);
    EXPECT_EQ(lesson_windows::StripText(window_->Desk().Strip(), "lessonNews"),
              QStringLiteral("Lekce „Strom ze tří“ se otevřela v novém okně programu bstpile; toto okno zůstává, jak bylo."));

    // A program that cannot be started again says so.
    window_->Desk().SetStarter([](const QString&) { return false; });
    Open(Path("dobrá lekce.lekce"));
    ASSERT_EQ(messages_.Messages().size(), 1u);
    EXPECT_NE(messages_.Messages().back().Text.find("program bstpile se nepodařilo spustit znovu"), std::string::npos);
    EXPECT_EQ(SeenIn(*window_), before);
}

}  // namespace
