// What guessing says, in Czech: each question as the narration line asks
// it, the places a screen reader names, the verdict with its reason, and the
// score.
#pragma once

#include <string>

#include "heapview/model/exercise.h"
#include "heapview/model/questions.h"

namespace heapview {

class ReplayReader;

// "Který uzel se uvolní teď?", "Kam se posune Current?", "Do kterého záznamu
// se zapíše 27?", "Kam bude ukazovat N.Next?".
std::string QuestionText(ReplayReader& reader, const Question& question);
// One sentence why the answer is what it is.
std::string WhyText(ReplayReader& reader, const Question& question);
// A record that can be chosen, as a screen reader names it: "#3, 70"; the
// empty place: "nil".
std::string ChoiceName(ReplayReader& reader, const Question& question, RecordId choice);
// What answering said: "Správně.", "Ne, správně je #3, 70. <why>".
std::string VerdictText(ReplayReader& reader, const Question& question, Exercise::Verdict verdict);
// "Napoprvé správně: 7 z 9".
std::string ScoreText(const Exercise& exercise);
// At the end of an exercise: "Hotovo: napoprvé správně 7 z 9 otázek."
std::string SummaryText(const Exercise& exercise);

}  // namespace heapview
