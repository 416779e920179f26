// Where the help file help.dat is found. A program installed on Linux is not
// started from its own folder, so besides the current directory the file is
// looked for beside the executable (the build tree) and in the installed data
// folder share/radix/ under the prefix the executable was installed in.
#pragma once

#include <string>

#include "platform/files.h"

namespace radix {

inline constexpr const char* kHelpFileName = "help.dat";

// The help file to show, or "" when none of the places has one; program_directory
// is the executable's folder ("" for none; platform/files.h finds it).
std::string FindHelpFile(Files& files, const std::string& program_directory);

}  // namespace radix
