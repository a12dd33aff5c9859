#include "heapview/model/czech.h"

namespace heapview::czech {

std::string Adjective(std::string_view stem, frame::Gender gender) {
    switch (gender) {
        case frame::Gender::Masculine: return std::string(stem) + "ý";
        case frame::Gender::Feminine: return std::string(stem) + "á";
        case frame::Gender::Neuter: return std::string(stem) + "é";
    }
    return std::string(stem);
}

std::string AdjectiveAccusative(std::string_view stem, frame::Gender gender) {
    return gender == frame::Gender::Feminine ? std::string(stem) + "ou" : Adjective(stem, gender);
}

std::string_view Which(frame::Gender gender) {
    switch (gender) {
        case frame::Gender::Masculine: return "Který";
        case frame::Gender::Feminine: return "Která";
        case frame::Gender::Neuter: return "Které";
    }
    return "Který";
}

}  // namespace heapview::czech
