// help.dat (CP866, CR LF) read as a tree of menus whose leaves are pages of text.
//
// The file is made of sections: a header "{" and a path ("{" alone for the top
// menu), the section's lines, and an end line that begins with "}". Empty
// lines and lines that begin with "'" are comments, skipped everywhere. A menu
// section holds up to 10 item lines: "[text]" leads to a further menu, "(text)"
// to a page. Choosing item k in the section with path p opens the section with
// path k + "/" + p, so item 3 of the menu that item 2 of the top menu opens
// leads to the section headed "{3/2/".
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace radix {

inline constexpr int kMostHelpItems = 10;

enum class HelpItemKind { kMenu, kPage };

struct HelpItem {
  std::string text;  // between the brackets
  HelpItemKind kind;
};

// The lines of a section after its header: up to and including the end line
// when the file has one, up to the end of the file when it has not.
struct HelpSection {
  std::vector<std::string> lines;
  bool ended;
};

class HelpText {
 public:
  // Lines end with CR LF, LF or CR; a line keeps at most 255 characters.
  explicit HelpText(std::string_view bytes);

  // The first section with that header; nothing when there is none.
  std::optional<HelpSection> Section(const std::string& path) const;

 private:
  std::vector<std::string> lines_;  // without the comments
};

bool IsHelpItemLine(const std::string& line);
// The item of an item line ("[text]" or "(text)").
HelpItem HelpItemOf(const std::string& line);
// The menu items of a section: its item lines, the first ten.
std::vector<HelpItem> HelpMenuItems(const HelpSection& section);

}  // namespace radix
