// The help on the screen: the menus and pages of help.dat.
#pragma once

#include <string>

namespace radix {

struct Session;

// Item 5 of the main menu, over the help file found from program_directory (see
// help_location.h). Returns true when the user leaves the top menu or there is
// no help file (a message says so); false after the damaged-file screen, shown
// when the file lacks a section or ends inside one, for the program to end.
bool ShowHelp(Session& session, const std::string& program_directory);

}  // namespace radix
