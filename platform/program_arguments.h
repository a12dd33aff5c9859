// The program's command line as text: each argument in UTF-8, and a path
// among them as Qt names files. On Windows from the wide command line, which
// holds any file name, where argv holds only what the ANSI code page can say
// of it (a folder "Učitel" would lose its "č"); elsewhere argv as it is,
// where a file's name is its bytes.
#pragma once

#include <QString>

#include <string>
#include <vector>

namespace platform {

// The arguments, the program's own path first.
std::vector<std::string> ProgramArguments(int argc, const char* const argv[]);

// The file an argument names.
QString PathOfArgument(const std::string& argument);

}  // namespace platform
