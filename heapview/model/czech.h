// The few endings of Czech the view's sentences need to agree with a noun a
// structure gives them: an adjective or a pronoun in the gender of its noun.
#pragma once

#include <string>
#include <string_view>

#include "frame/noun.h"

namespace heapview::czech {

// "uvolněný", "uvolněná", "uvolněné" from the stem "uvolněn".
std::string Adjective(std::string_view stem, frame::Gender gender);
// The accusative of such an adjective: "uvolněný", "uvolněnou", "uvolněné".
std::string AdjectiveAccusative(std::string_view stem, frame::Gender gender);
// "Který", "Která", "Které".
std::string_view Which(frame::Gender gender);

}  // namespace heapview::czech
