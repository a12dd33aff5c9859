/*
 * Turns replays, snapshots, log entries and questions into the Czech sentences the user reads.
 * Small helpers word an id, a record or a pair of counts, and the larger texts are put together
 * from them, so a record is written alike in many places. Narrate fills the placeholders of a
 * step's text with the pointers and values of that step; Narration, WhyText and UnwatchedNames all
 * go through it. The functions keep no state: the same replay and step give the same text.
 */
#include "heapview/texts.h"

#include <algorithm>

#include "frame/value_text.h"

namespace heapview {
namespace {

// "#3 (50)": a record by its id and, when known, its value.
std::string RecordText(const HeapRecord* record, RecordId id) {
    if (!record || !record->HasValue) return IdText(id);
    return IdText(id) + " (" + frame::ValueText(record->Value) + ")";
}

// Falls back to the general word for a cell when the replay declares no cell type, so the
// sentences around it still read.
std::string CellTypeName(const Replay& replay) {
    const RecordType* cell = replay.CellType();
    return std::string(cell ? cell->Name : std::string_view("buňka"));
}

std::string Counts(int inUse, int peak) { return std::to_string(inUse) + ", nejvíc dosud: " + std::to_string(peak); }

// The start and the end of a replay say what kind of recording it is.
std::string_view EdgeText(const Replay& replay, ReplayStep::Kind what) {
    // Every kind but Start is worded as the end, so callers must handle marked steps themselves.
    if (what == ReplayStep::Kind::Start)
        return replay.Destroys ? "Před zrušením. Čísla u uzlů říkají, v jakém pořadí se uvolní." : "Před operací.";
    // Tested before Truncated: when steps were not recorded at all, that is the reason given,
    // whatever the other flag says.
    if (!replay.StepByStep) return "Po operaci. Nad tolika záznamy se kroky nezaznamenávají.";
    if (replay.Truncated) return "Po operaci. Kroky mezi nimi se nevešly do záznamu.";
    return "Po operaci.";
}

}  // namespace

// The two special ids are caught first, so their raw numbers never reach the user; any other id,
// such as 3, becomes "#3".
std::string IdText(RecordId id) {
    if (id == kNilId) return std::string(frame::NilText);
    if (id == kDanglingId) return "uvolněný";
    return "#" + std::to_string(id);
}

// A value hides the links: a record holding 50 gives only "hodnota 50", and the links are listed
// just for records without a value. With neither, the text is empty.
std::string FieldsText(const HeapRecord& record) {
    if (record.HasValue) return "hodnota " + frame::ValueText(record.Value);
    std::string text;
    for (std::size_t i = 0; i < record.LinkCount; ++i) {
        if (!text.empty()) text += ", ";
        text += std::string(record.Links[i].Name) + " " + IdText(record.Links[i].Target);
    }
    return text;
}

std::string PointerNames(const HeapSnapshot& snapshot, RecordId id) {
    std::string names;
    // Several pointers may be nil at once, and they share no record to be named at.
    if (id == kNilId) return names;
    for (const HeapPointer& pointer : snapshot.Pointers)
        if (pointer.Target == id) {
            if (!names.empty()) names += ", ";
            names += pointer.Name;
        }
    return names;
}

std::string PointerSummary(const HeapSnapshot& snapshot) {
    std::string summary;
    for (const HeapPointer& pointer : snapshot.Pointers) {
        // A nil local is left out as it says nothing yet, while a window's field is listed even
        // when nil, since that tells the reader about the structure, for instance that it is
        // empty.
        if (pointer.Local && pointer.Target == kNilId) continue;
        if (!summary.empty()) summary += "   ";
        summary += std::string(pointer.Name) + " = " + IdText(pointer.Target);
    }
    return summary;
}

std::string CountsLine(const HeapCounts& counts) {
    return "Alokováno: " + std::to_string(counts.Allocated) + "   Uvolněno: " + std::to_string(counts.Freed) +
           "   Živé: " + std::to_string(counts.Live);
}

// A write has three forms: a link gives its old and new target, as "next #3 → #4"; a first fill
// gives only the new value, having no earlier one to show; any other write gives the value before
// and after. The new state is read from Fields, so an entry without them has no detail.
std::string LogDetail(const HeapLogEntry& entry) {
    if (!entry.Fields) return {};
    if (entry.Kind != LogKind::Written) return FieldsText(*entry.Fields);
    if (!entry.Field.empty())
        return std::string(entry.Field) + " " + IdText(entry.LinkBefore) + " → " +
               IdText(LinkTarget(*entry.Fields, entry.Field));
    if (entry.Filled) return "hodnota " + frame::ValueText(entry.Fields->Value);
    return "hodnota " + frame::ValueText(entry.Before) + " → " + frame::ValueText(entry.Fields->Value);
}

std::string LogLine(const HeapLogEntry& entry) {
    std::string line = std::to_string(entry.Number) + ". ";
    switch (entry.Kind) {
        case LogKind::Allocated: line += "alokace "; break;
        case LogKind::Freed: line += "uvolnění "; break;
        case LogKind::Written: line += "zápis "; break;
    }
    line += std::string(entry.Type) + " " + IdText(entry.Id);
    // The separator is added only with a detail, so an entry without one ends cleanly after the
    // id. A write takes a colon because its detail is the change itself.
    if (const std::string detail = LogDetail(entry); !detail.empty())
        line += (entry.Kind == LogKind::Written ? ": " : ", ") + detail;
    return line;
}

std::string GapText(std::size_t skipped) { return "vynecháno " + std::to_string(skipped); }

std::string WorkCaption(const HeapSnapshot& snapshot) {
    std::string caption;
    switch (snapshot.Work) {
        case frame::WorkMemory::CallStack: caption = "Otevřená volání (nejhlubší nahoře)"; break;
        case frame::WorkMemory::CellStack: caption = "Zásobník buněk (vrchol nahoře)"; break;
        case frame::WorkMemory::CellQueue: caption = "Fronta buněk (čelo nahoře)"; break;
        // Returns at once, so that no counts are shown for an operation without work memory.
        case frame::WorkMemory::None: return {};
    }
    return caption + ": " + Counts(snapshot.WorkInUse, snapshot.WorkPeak);
}

// Replaces each {name} with the id its pointer holds and each {number} with the value at that
// index, counted from 0. With p at record 3 and the values 45 and 50, "{p}: {1}" becomes "#3: 50".
// Names put into `unknown` are views into `narration`, which must outlive them.
std::string Narrate(std::string_view narration, std::span<const HeapPointer> pointers,
                    std::span<const std::int32_t> values, std::vector<std::string_view>* unknown) {
    std::string text;
    text.reserve(narration.size() + 16);
    std::size_t from = 0;
    for (std::size_t open = narration.find('{'); open != std::string_view::npos; open = narration.find('{', from)) {
        const std::size_t close = narration.find('}', open);
        // An opening brace without its closing one ends the replacing; the rest, brace included,
        // is then copied as it stands.
        if (close == std::string_view::npos) break;
        text.append(narration, from, open - from);
        const std::string_view name = narration.substr(open + 1, close - open - 1);
        from = close + 1;
        if (!name.empty() && std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            std::size_t k = 0;
            // The index is capped at the number of values after each digit, so a long number
            // cannot overflow. With 3 values, "12" goes 1, then 12 capped to 3, which is out of
            // range and gives "?".
            for (char c : name) k = std::min<std::size_t>(k * 10 + static_cast<std::size_t>(c - '0'), values.size());
            text += k < values.size() ? frame::ValueText(values[k]) : "?";
            continue;
        }
        // The operation's own pointer of a name comes after a window's field
        // of the same name, and is the one its code means.
        const auto pointer = std::find_if(pointers.rbegin(), pointers.rend(),
                                          [&](const HeapPointer& p) { return p.Name == name; });
        if (pointer != pointers.rend()) {
            text += IdText(pointer->Target);
            continue;
        }
        // An unknown name stays visible in the text, marked, instead of vanishing from the
        // sentence.
        text += "‹" + std::string(name) + "?›";
        if (unknown) unknown->push_back(name);
    }
    text.append(narration, from);
    return text;
}

// The start and the end have fixed texts and return before step.Point is used. A marked step must
// not be the first one, as the step before it is read for comparison.
std::string Narration(const Replay& replay, std::size_t i) {
    if (i >= replay.Size()) return {};
    const ReplayStep& step = replay.Steps[i];
    if (step.What != ReplayStep::Kind::Mark) return std::string(EdgeText(replay, step.What));
    std::string text = Narrate(step.Point->Narration, replay.PointersShown(i), {step.Values.data(), step.ValueCount});
    // Each pointer left holding a freed record is said so once, at the step
    // that made it dangle.
    const std::span<const HeapPointer> before = replay.Pointers(i - 1);
    const RecordType* cell = replay.CellType();
    for (const HeapPointer& pointer : replay.Pointers(i)) {
        // FreedStep counts from 1 and gives 0 for a record that is not freed. A record freed at
        // index 4 has 5, so the test skips it at index 3, where 5 > 4, and lets it through at
        // index 4.
        const int freed = replay.FreedStep(pointer.Target);
        if (freed == 0 || freed > static_cast<int>(i) + 1) continue;
        // Already told only if the record was freed at an earlier step and the same pointer held
        // it then too. For a record freed at index 4, a pointer still on it at index 5 is passed
        // over, but one that moves onto it at index 5 is reported.
        const bool already = freed <= static_cast<int>(i) &&
                             std::any_of(before.begin(), before.end(), [&](const HeapPointer& p) {
                                 return p.Name == pointer.Name && p.Target == pointer.Target;
                             });
        if (already) continue;
        // Decides between the words for a cell and for a node; a record that cannot be found is
        // called a node.
        const HeapRecord* target = replay.RecordAt(i, pointer.Target);
        const bool isCell = cell && target && target->Type == cell->Name;
        text += " " + std::string(pointer.Name) + (isCell ? " ukazuje na uvolněnou buňku " : " ukazuje na uvolněný uzel ") +
                IdText(pointer.Target) + ".";
    }
    return text;
}

// Checks both the narration and the explanation, so a name missing from both is listed twice. No
// values are passed because numbered placeholders are never reported as unknown. Steps without a
// point have no text to check.
std::vector<std::string_view> UnwatchedNames(const Replay& replay, std::size_t i) {
    std::vector<std::string_view> unknown;
    if (i < replay.Size() && replay.Steps[i].Point) {
        const std::vector<HeapPointer> pointers = replay.PointersShown(i);
        Narrate(replay.Steps[i].Point->Narration, pointers, {}, &unknown);
        Narrate(replay.Steps[i].Point->Why, pointers, {}, &unknown);
    }
    return unknown;
}

std::string StepCounter(const Replay& replay, std::size_t i) {
    // Steps are counted from 0 inside and from 1 on screen. The cap keeps an index past the end at
    // the last step, and an empty replay reads 0 of 0.
    return "Krok " + std::to_string(std::min(i + 1, replay.Size())) + " z " + std::to_string(replay.Size());
}

std::string WorkText(const Replay& replay, std::size_t i) {
    const std::string counts = Counts(replay.WorkInUse(i), replay.WorkPeak(i));
    switch (replay.Work) {
        case frame::WorkMemory::CellStack:
        case frame::WorkMemory::CellQueue: return "Buněk " + CellTypeName(replay) + ": " + counts;
        case frame::WorkMemory::CallStack: return "Otevřených volání: " + counts;
        case frame::WorkMemory::None: break;
    }
    return {};
}

std::string ValuesText(std::span<const NamedValue> values) {
    std::string text;
    for (const NamedValue& value : values) {
        if (!text.empty()) text += "   ";
        text += std::string(value.Name) + " = " + std::to_string(value.Value);
    }
    return text;
}

// Spells out in words what the work memory holds at the step, in the order the snapshot gives:
// calls from the outermost, cells from the head of their chain. An empty memory gets a sentence of
// its own.
std::string WorkListText(const Replay& replay, std::size_t i) {
    if (replay.Size() == 0 || replay.Work == frame::WorkMemory::None) return {};
    const HeapSnapshot shown = replay.At(i);
    std::string text;
    if (replay.Work == frame::WorkMemory::CallStack) {
        if (shown.Calls.empty()) return "Žádné otevřené volání.";
        text = "Otevřená volání od nejvnějšího: ";
        for (std::size_t k = 0; k < shown.Calls.size(); ++k) {
            if (k > 0) text += ", ";
            text += std::string(replay.CallName) + "(" + RecordText(replay.RecordAt(i, shown.Calls[k]), shown.Calls[k]) +
                    ")";
        }
        return text;
    }
    const bool stack = replay.Work == frame::WorkMemory::CellStack;
    if (shown.Cells.empty()) return stack ? "Zásobník buněk je prázdný." : "Fronta buněk je prázdná.";
    const RecordType* cellType = replay.CellType();
    text = stack ? "Zásobník buněk od vrcholu: " : "Fronta buněk od čela: ";
    for (std::size_t k = 0; k < shown.Cells.size(); ++k) {
        if (k > 0) text += ", ";
        const HeapRecord& cell = shown.Cells[k];
        text += IdText(cell.Id);
        // A cell not yet filled has no node to name, so its link is not read.
        if (cell.State == RecordState::Empty) {
            text += " (ještě prázdná)";
        } else {
            // The cell type says which link leads to the node, so a filled cell reads like "#7 →
            // uzel #3 (50)". Without a declared type the target counts as nil.
            const RecordId node = cellType ? LinkTarget(cell, cellType->Cell.Holds) : kNilId;
            text += " → uzel " + RecordText(replay.RecordAt(i, node), node);
        }
    }
    return text;
}

std::string QuestionText(const Replay& replay, const Question& question) {
    switch (question.Kind) {
        case QuestionKind::Free: {
            // Asked at the free itself, or where the code picks the node to free later.
            const bool now = replay.FreedStep(question.Answer) == static_cast<int>(question.Step) + 1;
            return now ? "Který uzel se uvolní teď?" : "Který uzel se uvolní jako další?";
        }
        case QuestionKind::Write:
            return "Do kterého záznamu se zapíše " + frame::ValueText(question.Value) + "?";
        // The link's owner is named by the pointer that leads to it, if there is one, and
        // otherwise by its id, as in "p.next" or "#3.next".
        case QuestionKind::Link:
            return "Kam bude ukazovat " +
                   (question.Pointer.empty() ? IdText(question.Owner) : std::string(question.Pointer)) + "." +
                   std::string(question.Field) + "?";
        case QuestionKind::Move:
            return "Kam se posune " + std::string(question.Pointer) + "?";
    }
    return {};
}

// The step's own explanation is preferred; without one, its ordinary narration serves as the
// reason, so a verdict still has something to follow it.
std::string WhyText(const Replay& replay, const Question& question) {
    const ReplayStep& step = replay.Steps[question.Step];
    if (!step.Point || step.Point->Why.empty()) return Narration(replay, question.Step);
    return Narrate(step.Point->Why, replay.PointersShown(question.Step), {step.Values.data(), step.ValueCount});
}

std::string ChoiceName(const Replay& replay, const Question& question, RecordId choice) {
    if (choice == kNilId) return std::string(frame::NilText);
    // Values come from the step before the question, the one still in the picture while it is
    // asked; a write at the asked step would otherwise show its result here. Step 0 has none
    // before it and uses itself.
    const HeapRecord* record = replay.RecordAt(question.Step == 0 ? 0 : question.Step - 1, choice);
    if (!record || !record->HasValue) return IdText(choice);
    return IdText(choice) + ", " + frame::ValueText(record->Value);
}

std::string VerdictText(const Replay& replay, const Question& question, Exercise::Verdict verdict) {
    switch (verdict) {
        case Exercise::Verdict::Open: return {};
        case Exercise::Verdict::Right: return "Správně. " + WhyText(replay, question);
        case Exercise::Verdict::Wrong:
            // Only the opening differs from the answer given away below; both name the right
            // record and then say why.
            return "Ne, správně je " + ChoiceName(replay, question, question.Answer) + ". " + WhyText(replay, question);
        case Exercise::Verdict::Shown:
            return "Správně je " + ChoiceName(replay, question, question.Answer) + ". " + WhyText(replay, question);
    }
    return {};
}

// Counts against the questions answered so far, while SummaryText counts against all of them.
// After 4 answers out of 10 with 3 right at first, this reads 3 of 4.
std::string ScoreText(const Exercise& exercise) {
    return "Napoprvé správně: " + std::to_string(exercise.RightFirstTime()) + " z " +
           std::to_string(exercise.Answered());
}

std::string SummaryText(const Exercise& exercise) {
    return "Hotovo: napoprvé správně " + std::to_string(exercise.RightFirstTime()) + " z " +
           std::to_string(exercise.Questions().size()) + " otázek.";
}

std::string FreeOrderText(const Replay& replay) {
    if (replay.Size() == 0) return {};
    // The last step is taken because the peak there covers the whole replay. The check for an
    // empty replay has to come first, or the subtraction would wrap around.
    const std::size_t last = replay.Size() - 1;
    std::string text = "Uvolněno uzlů: " + std::to_string(replay.FreeOrder.size());
    if (!replay.FreeOrder.empty()) text += ", v pořadí ";
    for (std::size_t k = 0; k < replay.FreeOrder.size(); ++k) {
        if (k > 0) text += ", ";
        // A record not found at the last step, or one without a value, is still listed by its id
        // alone.
        text += RecordText(replay.RecordAt(last, replay.FreeOrder[k]), replay.FreeOrder[k]);
    }
    text += ".";
    const int peak = replay.WorkPeak(last);
    if (replay.Work == frame::WorkMemory::CellStack || replay.Work == frame::WorkMemory::CellQueue)
        text += " Nejvíc buněk " + CellTypeName(replay) + " naráz: " + std::to_string(peak) + ".";
    if (replay.Work == frame::WorkMemory::CallStack) text += " Nejhlubší rekurze: " + std::to_string(peak) + ".";
    return text;
}

}  // namespace heapview
