#include "ui/menu.h"

#include "core/code_pages.h"
#include "ui/session.h"

namespace radix {

int SelectionQueue::Take() {
  // Eight bits make the number wrap: "300/" gives 300 - 256 = 44.
  uint8_t value = 0;
  size_t pos = 0;
  while (pos < path_.size() && path_[pos] != '/') {
    value = static_cast<uint8_t>(value * 10 + (static_cast<unsigned char>(path_[pos]) - '0'));
    ++pos;
  }
  // The separator goes with its digits, so "2/3/" leaves "3/".
  path_.erase(0, pos + 1);
  return value;
}

void DrawMenu(Session& session, const Menu& menu) {
  Console& con = session.console;
  con.SetMainColor(session.settings.main_color);  // every change of the setting is followed by a menu
  con.Clear();
  con.GoTo(menu.title_column, 1);
  con.SetColor(session.settings.info_color);
  con.WriteLine(ScreenText(menu.title));
  con.SetColor(session.settings.main_color);
  for (const std::string& item : menu.items) con.WriteLine(ScreenText(item));
}

std::optional<int> SelectItem(Session& session, int count) {
  Console& con = session.console;
  con.GoTo(1, 25);
  con.SetColor(session.settings.info_color);
  con.Write(ScreenText("ок - Enter; отмена - Esc"));
  con.SetColor(session.settings.main_color);
  int current = 1;
  for (;;) {
    con.GoTo(1, current + 1);
    con.Write("->");
    const int key = con.ReadKey();
    con.GoTo(1, current + 1);
    con.Write("  ");
    if (key == Key::Extended) {
      const int scan = con.ReadKey();
      // The mark leaves its item on the terminal before it reaches the next
      // one: a move up then costs the terminal no more than a move down.
      if (scan == Key::Down || scan == Key::Up) con.Show();
      if (scan == Key::Down && current < count) ++current;
      if (scan == Key::Up && current > 1) --current;
    } else if (key == Key::Enter) {
      return current;
    } else if (key == Key::Esc) {
      return std::nullopt;
    }
  }
}

std::optional<int> ChooseFromMenu(Session& session, const Menu& menu) {
  DrawMenu(session, menu);
  return SelectItem(session, static_cast<int>(menu.items.size()));
}

std::optional<int> ChooseDrawnItem(Session& session, int count, SelectionQueue& queue) {
  if (queue.Empty()) return SelectItem(session, count);
  const int choice = queue.Take();
  if (choice == count + 1) return std::nullopt;
  return choice;
}

std::optional<int> ChooseFromMenu(Session& session, const Menu& menu, SelectionQueue& queue) {
  DrawMenu(session, menu);
  return ChooseDrawnItem(session, static_cast<int>(menu.items.size()), queue);
}

}  // namespace radix
