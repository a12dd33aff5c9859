// Lessons as a class meets them: one of 10^4 presses opened into a fresh
// window and shown (goal: under 1 s), beside the same presses' handlers
// alone; the same saved (goal: under 100 ms);
// and a press with presses noted beside one without, in one run (goal: the
// same: noting costs nothing noticeable with the view closed).
#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTemporaryDir>

#include <chrono>
#include <memory>

#include "frame/record_heap.h"
#include "frame/value_source.h"
#include "heapview/window/attachment.h"
#include "lessons/form_buttons.h"
#include "lessons/lesson_desk.h"
#include "lessons/lesson_writer.h"
#include "lists/duolist_window.h"
#include "trees/free_tree.h"
#include "trees/tree_window.h"
#include "viewer/heap_view.h"

namespace {

constexpr std::size_t kPresses = 10000;

// bstpile as a lecture goes: trees of thirty values built, walked and freed,
// over and over, every press recorded by the view.
lessons::Lesson TreeLesson() {
    lessons::Lesson lesson{QStringLiteral("bstpile"), QStringLiteral("Stromy"), {}, frame::GeneratorPosition{7, 0}, {}, {}};
    const QString moves[] = {QStringLiteral("Na levého potomka"), QStringLiteral("Na pravého potomka"),
                             QStringLiteral("Zpět na kořen")};
    for (std::size_t i = 0; lesson.Presses.size() < kPresses; ++i) {
        for (int add = 0; add < 30 && lesson.Presses.size() < kPresses; ++add)
            lesson.Presses.push_back({QStringLiteral("Přidej prvek"), 1 + static_cast<int>((i * 37 + add * 53) % 100), true});
        for (int move = 0; move < 9 && lesson.Presses.size() < kPresses; ++move)
            lesson.Presses.push_back({moves[move % 3], std::nullopt, true});
        if (lesson.Presses.size() < kPresses) lesson.Presses.push_back({QStringLiteral("Zruš strom"), std::nullopt, true});
    }
    return lesson;
}

// duolist as a lecture goes: lists of twenty values, the cursor walking
// them, deleting and freeing.
lessons::Lesson ListLesson() {
    lessons::Lesson lesson{QStringLiteral("duolist"), QStringLiteral("Seznamy"), {}, frame::GeneratorPosition{7, 0}, {}, {}};
    const QString moves[] = {QStringLiteral("Další prvek"), QStringLiteral("Předchozí prvek"), QStringLiteral("Smazat prvek")};
    for (std::size_t i = 0; lesson.Presses.size() < kPresses; ++i) {
        for (int add = 0; add < 20 && lesson.Presses.size() < kPresses; ++add)
            lesson.Presses.push_back({QStringLiteral("Přidej prvek"), 1 + static_cast<int>((i * 31 + add * 17) % 100), true});
        for (int move = 0; move < 9 && lesson.Presses.size() < kPresses; ++move)
            lesson.Presses.push_back({moves[move % 3], std::nullopt, true});
        if (lesson.Presses.size() < kPresses) lesson.Presses.push_back({QStringLiteral("Zruš seznam"), std::nullopt, true});
    }
    return lesson;
}

// A program just started, as the program body makes it, on a fresh heap.
template <class Form, class... Args>
struct Program {
    explicit Program(Args&&... args) : form(std::forward<Args>(args)...) {
        form.FormCreate();
        form.Show();
        QApplication::processEvents();
    }
    ~Program() {
        form.Close();
        QApplication::processEvents();
    }
    frame::PrivateHeap heap;
    Form form;
    heapview::HeapViewAttachment& view = viewer::AttachHeapView(form);
    lessons::LessonDesk& desk = lessons::AttachLessons(form, view, QStringLiteral("x"));
};

// The lesson opened and shown in a program just started, against the same
// presses clicked in a window with its view closed and no lessons: the
// handlers' own cost, which no lesson can save.
template <class Form, class... Args>
void OpenLesson(benchmark::State& state, const lessons::Lesson& lesson, Args... args) {
    std::chrono::nanoseconds handlers{0};
    for (auto _ : state) {
        state.PauseTiming();
        {
            Form plain(args...);
            plain.FormCreate();
            plain.Show();
            const auto buttons = lessons::ButtonsOf(plain);
            const auto start = std::chrono::steady_clock::now();
            for (const lessons::Press& press : lesson.Presses) {
                if (press.Value) frame::PlanValues({*press.Value});
                for (const auto& [name, button] : buttons)
                    if (name == press.Button) button->click();
            }
            handlers += std::chrono::steady_clock::now() - start;
            plain.Close();
        }
        auto program = std::make_unique<Program<Form, Args...>>(std::forward<Args>(args)...);
        state.ResumeTiming();
        program->desk.Play(lesson);
        QApplication::processEvents();  // and shown
        state.PauseTiming();
        program.reset();
        state.ResumeTiming();
    }
    state.counters["presses"] = static_cast<double>(lesson.Presses.size());
    state.counters["handlers_ms"] =
        std::chrono::duration<double, std::milli>(handlers).count() / static_cast<double>(state.iterations());
}

void BM_OpenLessonOfTrees(benchmark::State& state) {
    OpenLesson<treeview::TForm1>(state, TreeLesson(), std::cref(trees::FreeByStack));
}

void BM_OpenLessonOfLists(benchmark::State& state) { OpenLesson<duolist::TForm1>(state, ListLesson()); }

void BM_SaveLesson(benchmark::State& state) {
    Program<treeview::TForm1, const trees::FreeStrategy&> program(trees::FreeByStack);
    program.desk.Play(TreeLesson());
    QApplication::processEvents();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("lekce.lekce"));
    for (auto _ : state) {
        // What "Uložit lekci…" does once the file is chosen.
        const QString failed = lessons::SaveLesson(program.desk.Current({QStringLiteral("Stromy"), {}}), path);
        if (!failed.isEmpty()) state.SkipWithError(failed.toStdString().c_str());
    }
    state.counters["presses"] = static_cast<double>(program.desk.Log().Size());
}

// Presses of "Přidej prvek" in two windows of bstpile, each with its heap
// view, closed: one with lessons attached, one without. Every thousand the
// trees are freed, outside the timing, so that both add to trees alike.
void BM_PressNotedOrNot(benchmark::State& state) {
    struct Window {
        explicit Window(bool noted) : form(trees::FreeByStack) {
            form.FormCreate();
            form.Show();
            heapview::HeapViewAttachment& view = viewer::AttachHeapView(form);
            if (noted) lessons::AttachLessons(form, view, QStringLiteral("bstpile"));
            for (const auto& [name, button] : lessons::ButtonsOf(form))
                if (name == QStringLiteral("Přidej prvek")) add = button;
        }
        ~Window() { form.Close(); }
        treeview::TForm1 form;
        QAbstractButton* add = nullptr;
        std::chrono::nanoseconds spent{0};
    };
    Window plain(false), noted(true);
    frame::FixSeed(3);
    std::size_t presses = 0;
    for (auto _ : state) {
        for (Window* window : {&plain, &noted}) {
            const auto start = std::chrono::steady_clock::now();
            window->add->click();
            window->spent += std::chrono::steady_clock::now() - start;
        }
        if (++presses % 1000 == 0) {
            state.PauseTiming();
            plain.form.Button2Click();
            noted.form.Button2Click();
            state.ResumeTiming();
        }
    }
    const double n = static_cast<double>(presses);
    state.counters["plain_us"] = std::chrono::duration<double, std::micro>(plain.spent).count() / n;
    state.counters["noted_us"] = std::chrono::duration<double, std::micro>(noted.spent).count() / n;
    state.counters["ratio"] = static_cast<double>(noted.spent.count()) / static_cast<double>(plain.spent.count());
    frame::ForgetSeed();
}

}  // namespace

BENCHMARK(BM_OpenLessonOfTrees)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_OpenLessonOfLists)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SaveLesson)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PressNotedOrNot)->Unit(benchmark::kMicrosecond);
