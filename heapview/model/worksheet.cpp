/*
 * Builds a paper worksheet by reading a replay once through a reader of its own. The new records
 * come first, then the code blocks reached, then each question with its wording, answer form,
 * right answer and reason. One reader serves all these texts, so the order of the calls matters.
 */
#include "heapview/model/worksheet.h"

#include <algorithm>

#include "heapview/model/question_texts.h"
#include "heapview/model/record_texts.h"
#include "heapview/model/replay_reader.h"

namespace heapview {
namespace {

// "#7", "#7 a #8", "#7, #8 a #9".
std::string Listed(const std::vector<RecordId>& ids, bool more) {
    // With `more`, commas join all the ids, because the closing " a další" already brings the
    // conjunction.
    std::string text;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (i > 0) text += i + 1 == ids.size() && !more ? " a " : ", ";
        text += IdText(ids[i]);
    }
    return more ? text + " a další" : text;
}

std::string AllocatedText(ReplayReader& reader) {
    const Replay& replay = reader.Read();
    std::vector<RecordId> named;
    std::size_t count = 0;
    for (const RecordId id : replay.Ids) {
        // A record already there at step 0 is not new. Counting goes on past the naming limit: 15
        // new records give 12 names and the count 15.
        if (reader.RecordAt(0, id)) continue;
        if (++count <= kNamedAllocations) named.push_back(id);
    }
    if (count == 0) return {};
    if (count == 1) return "Operace přidělí nový záznam " + IdText(named.front()) + ".";
    if (count <= kNamedAllocations) return "Operace přidělí nové záznamy " + Listed(named, false) + ".";
    return "Operace přidělí " + std::to_string(count) + " nových záznamů: " + Listed(named, true) + ".";
}

}  // namespace

Worksheet MakeWorksheet(const std::shared_ptr<const Replay>& replay) {
    Worksheet sheet;
    if (!replay) return sheet;
    sheet.Operation = replay->Operation;
    ReplayReader reader(replay);
    sheet.Allocated = AllocatedText(reader);  // at the start, before the questions move the reader on
    // Steps may have no mark, or a mark without code; the search keeps each code once, in order of
    // first use.
    for (const frame::StepMark* mark : replay->Marks)
        if (mark && mark->Code && std::find(sheet.Codes.begin(), sheet.Codes.end(), mark->Code) == sheet.Codes.end())
            sheet.Codes.push_back(mark->Code);
    for (const Question& question : MakeQuestions(*replay)) {
        WorksheetQuestion asked;
        asked.Step = question.Step + 1;
        asked.Text = QuestionText(reader, question);
        asked.Form = FormOf(question.Kind);
        // Option views are copied into strings the sheet owns.
        if (asked.Form == AnswerForm::Option && question.Decides)
            for (const std::string_view option : question.Decides->Options) asked.Options.emplace_back(option);
        asked.Answer = ChoiceName(reader, question, question.Answer);
        asked.Why = WhyText(reader, question);
        sheet.Questions.push_back(std::move(asked));
    }
    return sheet;
}

}  // namespace heapview
