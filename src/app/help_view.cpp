#include "app/help_view.h"

#include <optional>
#include <vector>

#include "app/help_location.h"
#include "app/help_text.h"
#include "core/code_pages.h"
#include "platform/files.h"
#include "ui/menu.h"
#include "ui/messages.h"
#include "ui/session.h"

namespace radix {

namespace {

constexpr int kPageCut = 37;  // lines a page shows before "Далее:"

// help.dat is about 100 KiB; a file over this is taken for a damaged one.
constexpr size_t kMostHelpBytes = 4 * 1024 * 1024;

void ShowMissingHelpFile(Session& session) {
  Console& con = session.console;
  con.Clear();
  con.SetColor(session.settings.main_color);
  con.WriteLine(ScreenText("Загрузка справки..."));
  ShowError(session, ScreenText("ОШИБКА, не найден файл help.dat. Справка недоступна."));
  con.WaitForKeyPress();
}

// Page items in info_color, menu items in main_color.
void DrawHelpMenu(Session& session, const std::vector<HelpItem>& items) {
  Console& con = session.console;
  con.Clear();
  con.SetColor(session.settings.info_color);
  con.WriteLine(ScreenText("Справка"));
  for (const HelpItem& item : items) {
    const bool page = item.kind == HelpItemKind::kPage;
    con.SetColor(page ? session.settings.info_color : session.settings.main_color);
    con.WriteLine("   " + item.text);
  }
  con.SetColor(session.settings.main_color);
  con.WriteLine(ScreenText("   Назад"));
}

// The page's lines, cut after every 37; the end line is written too and then
// goes again, the rows below moving up.
void ShowHelpPage(Session& session, const HelpSection& page) {
  Console& con = session.console;
  con.Clear();
  con.SetColor(session.settings.info_color);
  int lines = 0;
  for (const std::string& line : page.lines) {
    con.WriteLine(line);
    if (++lines == kPageCut) {
      lines = 0;
      con.WriteLine(ScreenText("Далее:"));
      con.WaitForKeyPress();
      con.Clear();
    }
  }
  if (!page.ended) return;
  con.GoTo(1, con.CursorRow() - 1);
  con.DeleteLine();
  con.SetColor(session.settings.main_color);
  con.WaitForKeyPress();
}

// The path one level up: its first entry dropped.
std::string ParentPath(const std::string& path) { return path.substr(path.find('/') + 1); }

}  // namespace

bool ShowHelp(Session& session, const std::string& program_directory) {
  const std::string name = FindHelpFile(session.files, program_directory);
  if (name.empty()) {
    ShowMissingHelpFile(session);
    return true;
  }
  const WholeFile file = session.files.ReadOwnFile(name, kMostHelpBytes);
  if (file.fault) EndWithFileError(*file.fault);
  if (file.too_large) {
    ShowDamagedHelpFile(session);
    return false;
  }
  const HelpText help(file.bytes);
  std::string path;
  for (;;) {
    const std::optional<HelpSection> menu = help.Section(path);
    if (!menu || !menu->ended) break;
    const std::vector<HelpItem> items = HelpMenuItems(*menu);
    DrawHelpMenu(session, items);
    const int count = static_cast<int>(items.size());
    const std::optional<int> choice = SelectItem(session, count + 1);
    if (!choice || *choice > count) {
      if (path.empty()) return true;
      path = ParentPath(path);
      continue;
    }
    path = std::to_string(*choice) + "/" + path;
    if (items[*choice - 1].kind == HelpItemKind::kPage) {
      const std::optional<HelpSection> page = help.Section(path);
      if (!page) break;
      ShowHelpPage(session, *page);
      if (!page->ended) break;
      path = ParentPath(path);
    }
  }
  ShowDamagedHelpFile(session);
  return false;
}

}  // namespace radix
