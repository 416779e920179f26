// The help viewer over help.dat (CP866, CR LF): a tree of menus whose leaves
// are pages of text.
//
// The file is made of sections: a header "{" and a path ("{" alone for the top
// menu), the section's lines, and an end line that begins with "}". Empty
// lines and lines that begin with "'" are comments, skipped everywhere. A menu
// section holds up to 10 item lines: "[text]" leads to a further menu, "(text)"
// to a page. Choosing item k in the section with path p opens the section with
// path k + "/" + p, so item 3 of the menu that item 2 of the top menu opens
// leads to the section headed "{3/2/".
#pragma once

#include <cstdint>
#include <string>

class TextFile;

enum HelpItemKind : uint8_t { HelpMenuItem = 1, HelpPageItem = 2 };

// Item 5 of the main menu. Returns when the user leaves the top menu; a help
// file that ends where a further line is needed ends the program.
void ShowHelp();
// The next line of the open help file that is not a comment; at the end of the
// file the damaged-file message is shown and the program ends.
std::string ReadHelpLine(TextFile& file);
// Writes the screen form of a menu section's line: the title for the header,
// an item for an item line (whose kind goes into kind), nothing for others.
void ShowHelpItem(const std::string& line, HelpItemKind& kind);
// Shows the page section with that path, cut after every 37 lines.
void ShowHelpPage(TextFile& file, const std::string& path);
