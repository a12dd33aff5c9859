// The nouns the structures give their parts when the heap view asks: one
// place for the words, so that every structure speaks of its nodes alike.
// Only the structures' shapes and operations use these; the heap view hears
// them from the declarations.
#pragma once

#include "frame/noun.h"

namespace frame::nouns {

inline constexpr Noun Node{"uzel", "uzel", "uzly", "uzlů", "v uzlu", Gender::Masculine};
inline constexpr Noun WorkCell{"buňka", "buňku", "buňky", "buněk", "v buňce", Gender::Feminine};
inline constexpr Noun Call{"volání", "volání", "volání", "volání", "ve volání", Gender::Neuter};
inline constexpr Noun Tree{"strom", "strom", "stromy", "stromů", "ve stromu", Gender::Masculine};
inline constexpr Noun List{"seznam", "seznam", "seznamy", "seznamů", "v seznamu", Gender::Masculine};
inline constexpr Noun Stack{"zásobník", "zásobník", "zásobníky", "zásobníků", "v zásobníku", Gender::Masculine};
inline constexpr Noun Queue{"fronta", "frontu", "fronty", "front", "ve frontě", Gender::Feminine};

}  // namespace frame::nouns
