// The one menu widget: a title and items drawn in the common layout (the title
// on row 1, item k on row k + 1), and a mark "->" moved over the items with the
// up and down arrows, Enter to choose, Esc to leave.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace radix {

struct Session;

// UTF-8 texts; the items carry their own indent ("   Назад").
struct Menu {
  std::string title;
  std::vector<std::string> items;
  int title_column = 1;
};

// The menu choices pending: entries of an item number in decimal and "/"
// ("2/3/"), the outermost menu first. The main loop owns it; a finished
// exercise replaces it whole, and each queue-driven menu takes one entry.
class SelectionQueue {
 public:
  void Replace(std::string path) { path_ = std::move(path); }
  bool Empty() const { return path_.empty(); }
  // Removes the first entry and gives its number (kept to 8 bits). The
  // queue must not be empty.
  int Take();
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

// Clears the screen and draws the title in info_color, the items in main_color.
void DrawMenu(Session& session, const Menu& menu);
// The selector over count items already drawn on rows 2 to count + 1: the
// item's number on Enter, nothing on Esc. Leaves main_color set and no mark.
std::optional<int> SelectItem(Session& session, int count);
// The rule of the queue-driven menus over items already drawn: the next queued
// choice when the queue holds one (the number after the last item counts as
// Esc), otherwise the user's.
std::optional<int> ChooseDrawnItem(Session& session, int count, SelectionQueue& queue);
// Draws the menu and lets the user choose.
std::optional<int> ChooseFromMenu(Session& session, const Menu& menu);
// Draws the menu and takes the choice by the rule of the queue-driven menus.
std::optional<int> ChooseFromMenu(Session& session, const Menu& menu, SelectionQueue& queue);

}  // namespace radix
