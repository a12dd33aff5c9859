// A long session handed in: the first answers to 10^3 questions, noted as
// guessing notes them (each a real question of a destroy, its texts made as
// it is answered), saved as the CSV and the PDF, with the CSV alone beside;
// and the worksheet of a destroy of thirty-one nodes. A student waits for
// the save: the goal is under 1 s for both files.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <chrono>
#include <memory>
#include <vector>

#include "bench/heap/recorded_destroy.h"
#include "heapview/model/results.h"
#include "heapview/model/stepper.h"
#include "heapview/picture/results_files.h"
#include "heapview/picture/worksheet_pdf.h"
#include "trees/free_tree.h"

namespace {

// Guesses the destroys of trees of thirty-one until `size` questions are
// answered, every third wrongly, and notes them.
heapview::Results Session(int size) {
    heapview::Results results;
    while (results.Asked() < size) {
        heapview::Stepper stepper;
        stepper.SetOnAnswered([&results](heapview::ReplayReader& reader, const heapview::Question& question,
                                         const heapview::Exercise& exercise) {
            results.Note(reader, question, exercise);
        });
        stepper.Show(bench_support::RecordedDestroy(31, trees::FreeByStack), 0);
        stepper.SetGuessing(true);
        while (results.Asked() < size && stepper.Forward())
            if (const heapview::Question* asked = stepper.Asked())
                stepper.Answer(results.Asked() % 3 == 0 ? asked->Answer + 1 : asked->Answer);
    }
    return results;
}

const heapview::ResultsHeading kHeading{"Jana Nováková", "bstpile", "lekce „Rušení stromu“ (strom.lekce)",
                                        "14. 3. 2025 10:42"};

void BM_SaveResults(benchmark::State& state) {
    const heapview::Results results = Session(static_cast<int>(state.range(0)));
    QTemporaryDir dir;
    const QString csv = dir.filePath("výsledky.csv");
    const QString pdf = dir.filePath("výsledky.pdf");
    // The CSV alone, beside: what the PDF adds is the difference.
    double csvSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const auto start = std::chrono::steady_clock::now();
        if (const QString failed = heapview::SaveResultsCsv(results, kHeading, csv); !failed.isEmpty())
            state.SkipWithError(failed.toStdString().c_str());
        csvSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.ResumeTiming();
        if (const QString failed = heapview::SaveResultsFiles(results, kHeading, csv, pdf); !failed.isEmpty())
            state.SkipWithError(failed.toStdString().c_str());
    }
    state.counters["csv_ms"] = benchmark::Counter(csvSeconds * 1e3, benchmark::Counter::kAvgIterations);
}

void BM_WorksheetPdf(benchmark::State& state) {
    const auto replay = bench_support::RecordedDestroy(static_cast<int>(state.range(0)), trees::FreeByQueue);
    QTemporaryDir dir;
    const QString path = dir.filePath("list.pdf");
    for (auto _ : state)
        if (const QString failed = heapview::SaveWorksheetPdf(replay, kHeading, path); !failed.isEmpty())
            state.SkipWithError(failed.toStdString().c_str());
    state.counters["questions"] = static_cast<double>(heapview::MakeQuestions(*replay).size());
}

}  // namespace

BENCHMARK(BM_SaveResults)->ArgName("answers")->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorksheetPdf)->ArgName("nodes")->Arg(31)->Unit(benchmark::kMillisecond);
