// What a viewer reads from its command line: nothing, the values the first
// presses of its add button use (--values 50,30,70,20,40), so that a teacher
// can build the same tree in each program, a seed for the random values
// (--seed 7), so that a whole class gets the same exercise, or a lesson file
// to open (bstpile lekce.lekce).
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace viewer {

// Reads the arguments after the program's name (each in UTF-8, as
// platform::ProgramArguments gives them), plans the listed values and fixes
// the seed. Returns the exit status when the program must stop instead of
// starting: 0 after --help (usage on `out`), 2 after a message and the usage
// on `err` for an unknown argument, a bad list or a bad seed, a file that is
// not there, more than one file, or a file with --values or --seed, which
// then changes nothing. A file named is a lesson, its path put in `lesson`.
// With no arguments, reads nothing.
std::optional<int> ReadCommandLine(const std::vector<std::string>& arguments, std::string& out, std::string& err,
                                   std::string* lesson = nullptr);
std::optional<int> ReadCommandLine(int argc, const char* const argv[], std::string& out, std::string& err,
                                   std::string* lesson = nullptr);

// The program file's name without its folder, and without the ".exe" that
// Windows programs are named with but called without.
std::string ProgramName(const std::string& path);

}  // namespace viewer
