// The help text is kept as readable UTF-8 (help/help.txt); the program shows
// help.dat, the same lines in CP866, each ended by CR LF.
#pragma once

#include <string>
#include <string_view>

namespace radix {

// Turns the UTF-8 help text into the bytes of help.dat. False, with a message
// that names the line, when a line holds a character that CP866 lacks or a
// control character such as a tab (the screen would show it as a picture).
bool MakeHelpDat(std::string_view source, std::string& dat, std::string& error);

}  // namespace radix
