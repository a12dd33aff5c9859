// The seven programs' windows as the program body makes them, with their
// heap view and their lessons, each on a heap of its own that numbers its
// records from 1, as a program just started does; a script of presses a
// teacher makes in one; and what a student must find the same after opening
// the lesson: the window, the structure, the history with every replay and
// its questions, and the log.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTextDocumentFragment>
#include <QTest>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "frame/record_heap.h"
#include "frame/value_source.h"
#include "heapview/model/question_texts.h"
#include "heapview/model/questions.h"
#include "heapview/model/replay_reader.h"
#include "heapview/window/attachment.h"
#include "heapview/window/view_window.h"
#include "lessons/form_buttons.h"
#include "lessons/lesson_desk.h"
#include "lessons/lesson_strip.h"
#include "tests/support/heap_snapshot_text.h"
#include "tests/support/heap_view_reader.h"
#include "tests/support/window_driver.h"
#include "tests/windows/window_kinds.h"
#include "viewer/heap_view.h"

namespace lesson_windows {

using Lines = std::vector<std::string>;

// Values as a program just started takes them, random with no seed fixed and
// none planned; and so again for the tests after.
struct FreshValues {
    FreshValues() { Forget(); }
    ~FreshValues() { Forget(); }
    FreshValues(const FreshValues&) = delete;
    FreshValues& operator=(const FreshValues&) = delete;
    static void Forget() {
        frame::ForgetSeed();
        frame::PlanValues({});
    }
};

class ProgramWindow {
public:
    virtual ~ProgramWindow() = default;
    virtual platform::TForm& Form() = 0;
    virtual window_kinds::Look Look() = 0;
    virtual heapview::HeapViewAttachment& Heap() = 0;
    virtual lessons::LessonDesk& Desk() = 0;

    heapview::HeapViewWindow* View() { return Heap().View(); }
    bool ViewShown() { return View() && View()->isVisible(); }

    // Clicks the window's button of that name, as a user does.
    void Press(const QString& name) {
        for (const auto& [shown, button] : lessons::ButtonsOf(Form()))
            if (shown == name) {
                QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
                return;
            }
        ADD_FAILURE() << "no button " << name.toStdString();
    }
    // Types the values into the view's field "Hodnoty" and presses Enter;
    // with the view not open yet, plans them as --values does at start.
    void Plan(const QString& values) {
        if (!View()) {
            std::vector<int> planned;
            for (const QString& value : values.split(u' ')) planned.push_back(value.toInt());
            frame::PlanValues(planned);
            return;
        }
        auto* field = View()->findChild<QLineEdit*>("plannedValues");
        field->setFocus();
        field->clear();
        QTest::keyClicks(field, values);
        QTest::keyClick(field, Qt::Key_Return);
    }
};

template <class Kind>
class KindWindow : public ProgramWindow {
public:
    explicit KindWindow(const char* program) : program_(program) {}
    platform::TForm& Form() override { return *form_; }
    window_kinds::Look Look() override { return Kind::LookOf(*form_); }
    heapview::HeapViewAttachment& Heap() override { return heap_; }
    lessons::LessonDesk& Desk() override { return desk_; }

private:
    QString program_;
    frame::PrivateHeap records_;  // made first, gone last: the window's records go before it
    testing_support::OpenWindow<typename Kind::Form> form_ = Kind::Open();
    heapview::HeapViewAttachment& heap_ = viewer::AttachHeapView(*form_);
    lessons::LessonDesk& desk_ = lessons::AttachLessons(*form_, heap_, program_);
};

using WindowMaker = std::function<std::unique_ptr<ProgramWindow>()>;

template <class Kind>
WindowMaker Maker(const char* program) {
    return [program] { return std::make_unique<KindWindow<Kind>>(program); };
}

// A teacher's script: "F2" shows or hides the view, "plan 50 30" types the
// values into its field, anything else presses the button of that name.
inline void Run(ProgramWindow& window, const std::vector<const char*>& script) {
    for (const char* step : script) {
        const QString line = QString::fromUtf8(step);
        if (line == QLatin1String("F2"))
            testing_support::PressF2(window.Form());
        else if (line.startsWith(QLatin1String("plan ")))
            window.Plan(line.mid(5));
        else
            window.Press(line);
    }
    QApplication::processEvents();
}

// Each step of a replay as the view shows it, with the question guessing
// asks before it.
inline Lines ReplayText(const std::shared_ptr<const heapview::Replay>& replay) {
    Lines lines{replay->Operation + (replay->Destroys ? " (rušení)" : "")};
    heapview::ReplayReader reader(replay);
    const std::vector<heapview::Question> questions = heapview::MakeQuestions(*replay);
    for (std::size_t i = 0; i < reader.Size(); ++i) {
        for (const heapview::Question& question : questions)
            if (question.Step == i) lines.push_back("? " + heapview::QuestionText(reader, question));
        const heapview::StepView& step = reader.Step(i);
        lines.push_back(step.Counter + ": " + step.Narration + " | " + step.Values + " | " + step.WorkList);
        for (const std::string& record : testing_support::SnapshotLines(step.Shown, 0)) lines.push_back("  " + record);
    }
    return lines;
}

// What the lesson strip shows, as read: the title and the note, or the news
// under them.
inline QString StripText(const lessons::LessonStrip* strip, const char* part = "lessonText") {
    const auto* label = strip->findChild<QLabel*>(part);
    if (!label || label->isHidden()) return {};
    return QTextDocumentFragment::fromHtml(label->text()).toPlainText().replace(QChar(0x00A0), u' ');
}

// What a student must find as the teacher had it.
struct Seen {
    Lines Window;
    QImage Picture;
    Lines Structure;
    Lines History;
    Lines Log;
    std::uint64_t Allocated = 0;
    long Live = 0;
    bool operator==(const Seen&) const = default;
};

inline void PrintTo(const Seen& seen, std::ostream* os) {
    for (const Lines* lines : {&seen.Window, &seen.Structure, &seen.History, &seen.Log}) {
        for (const std::string& line : *lines) *os << "\n  " << line;
        *os << "\n  --";
    }
    *os << "\n  allocated " << seen.Allocated << ", live " << seen.Live;
}

// The structure as the view reads it now.
inline Lines SnapshotLinesOf(ProgramWindow& window) {
    return window.View() ? testing_support::SnapshotLines(window.View()->Model().Snapshot(), 0) : Lines{};
}

inline Seen SeenIn(ProgramWindow& window) {
    Seen seen;
    const window_kinds::Look look = window.Look();
    seen.Window = look.Texts;
    seen.Picture = look.Picture;
    seen.Allocated = frame::RecordHeap::AllocationCount();
    seen.Live = frame::RecordHeap::LiveTotal();
    if (!window.View()) return seen;
    const heapview::HeapModel& model = window.View()->Model();
    seen.Structure = testing_support::SnapshotLines(model.Snapshot(), 0);
    for (const heapview::HistoryEntry& entry : model.History())
        for (const std::string& line : ReplayText(entry.Operation)) seen.History.push_back(line);
    for (const QString& line : testing_support::ViewReader{window.View()}.LogLines()) seen.Log.push_back(line.toStdString());
    return seen;
}

}  // namespace lesson_windows
