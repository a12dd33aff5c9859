// What a viewer reads from its command line: nothing, the values the first
// presses of its add button use (--values 50,30,70,20,40), so that a teacher
// can build the same tree in each program, or a seed for the random values
// (--seed 7), so that a whole class gets the same exercise.
#pragma once

#include <optional>
#include <string>

namespace viewer {

// Reads the arguments after the program's name, plans the listed values and
// fixes the seed. Returns the exit status when the program must stop instead
// of starting: 0 after --help (usage on `out`), 2 after a message and the
// usage line on `err` for an unknown argument, a bad list or a bad seed,
// which then changes nothing. With no arguments, reads nothing.
std::optional<int> ReadCommandLine(int argc, const char* const argv[], std::string& out, std::string& err);

}  // namespace viewer
