// What guessing says, in Czech: each question as the narration line asks
// it, the answers a screen reader names, the verdict with its reason, the
// score, and at the end of an exercise the questions missed.
#pragma once

#include <string>

#include "heapview/model/exercise.h"
#include "heapview/model/questions.h"

namespace heapview {

class ReplayReader;

// "Který uzel se uvolní teď?", "Kam se posune Current?", "Do kterého záznamu
// se zapíše 27?", "Kam bude ukazovat N.Next?", "Kam dál?", "Který uzel je
// teď na vrcholu?", "Kolik buněk je teď ve frontě?".
std::string QuestionText(ReplayReader& reader, const Question& question);
// One sentence why the answer is what it is.
std::string WhyText(ReplayReader& reader, const Question& question);
// An answer as a screen reader names it: a record "#3, 70", the empty place
// "nil", an option "doleva", a number "3".
std::string ChoiceName(ReplayReader& reader, const Question& question, Choice choice);
// What answering said: "Správně.", "Ne, správně je #3, 70. <why>".
std::string VerdictText(ReplayReader& reader, const Question& question, Exercise::Verdict verdict);
// "Napoprvé správně: 7 z 9".
std::string ScoreText(const Exercise& exercise);
// At the end of an exercise: "Hotovo: napoprvé správně 7 z 9 otázek."
std::string SummaryText(const Exercise& exercise);

// Over the list of questions missed at the first try: "Napoprvé nevyšlo:",
// or where none was missed, "Všechno napoprvé správně."
std::string MissedHeading(const Exercise& exercise);
// A missed question as its link says it, "krok 5", and whole, for a screen
// reader: "Krok 5: Kam dál? Správně doprava."
std::string MissedLink(const Question& question);
std::string MissedName(ReplayReader& reader, const Question& question);
// A missed question looked at again at its step: "Krok 5: Kam dál? Napoprvé
// doleva, správně je doprava. <why>".
std::string ReviewText(ReplayReader& reader, const Exercise& exercise, const Question& question);

// A number typed as the answer that is none: "„tři“ není počet: …".
std::string NotANumberText(const std::string& typed);

}  // namespace heapview
