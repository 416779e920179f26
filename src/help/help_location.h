// Where the help file help.dat is found. A program installed on Linux is not
// started from its own folder, so besides the current directory the file is
// looked for beside the executable (the build tree) and in the installed data
// folder share/radix/ under the prefix the executable was installed in.
#pragma once

#include <string>

inline constexpr const char* kHelpFileName = "help.dat";

// The folder of the running executable, from /proc/self/exe (on Windows from
// GetModuleFileNameW, as UTF-8; "" when unknown),
// unless SetProgramDirectory has named another one.
std::string ProgramDirectory();
// Names the folder that counts as the executable's (the tests use it); "" goes
// back to the real one.
void SetProgramDirectory(const std::string& directory);

// The help file to show, or "" when none of the places has one.
std::string FindHelpFile();
