#include "help/help_viewer.h"

#include "help/help_location.h"
#include "core/code_pages.h"
#include "platform/console.h"
#include "platform/program_exit.h"
#include "platform/text_file.h"
#include "settings/settings.h"
#include "shell/selection_queue.h"
#include "shell/selector.h"

namespace {

constexpr int kMaxHelpItems = 10;
constexpr int kPageCut = 37;

bool IsSkipped(const std::string& line) { return line.empty() || line[0] == '\''; }

bool IsSectionEnd(const std::string& line) { return !line.empty() && line[0] == '}'; }

bool IsItemLine(const std::string& line) { return !line.empty() && (line[0] == '[' || line[0] == '('); }

[[noreturn]] void ShowDamagedHelpFile() {
  Console& con = Con();
  con.Clear();
  con.SetColor(Settings.ErrorColor);
  con.WriteLine(ScreenText("ОШИБКА, файл help.dat пуст или повреждён. Справка недоступна."));
  con.WaitForKeyPress();
  EndProgram(0);
}

void ShowMissingHelpFile() {
  Console& con = Con();
  con.Clear();
  con.SetColor(Settings.MainColor);
  con.WriteLine(ScreenText("Загрузка справки..."));
  con.SetColor(Settings.ErrorColor);
  con.WriteLine(ScreenText("ОШИБКА, не найден файл help.dat. Справка недоступна."));
  con.SetColor(Settings.MainColor);
  con.WaitForKeyPress();
}

// Rewinds the help file and reads up to the header of the section with that path.
void FindHelpSection(TextFile& file, const std::string& path) {
  file.OpenRead(file.Name());
  const std::string header = "{" + path;
  while (ReadHelpLine(file) != header) {
  }
}

// Draws the menu section with that path and gives its number of items. Lines
// that are no item lines, and item lines after the tenth, take no number.
int ShowHelpMenu(TextFile& file, const std::string& path, HelpItemKind (&kinds)[kMaxHelpItems]) {
  Con().Clear();
  FindHelpSection(file, path);
  HelpItemKind unused;
  ShowHelpItem("{" + path, unused);
  int count = 0;
  for (std::string line = ReadHelpLine(file); !IsSectionEnd(line); line = ReadHelpLine(file)) {
    if (IsItemLine(line) && count < kMaxHelpItems) ShowHelpItem(line, kinds[count++]);
  }
  Con().WriteLine(ScreenText("   Назад"));
  return count;
}

}  // namespace

std::string ReadHelpLine(TextFile& file) {
  for (;;) {
    if (file.AtEnd()) ShowDamagedHelpFile();
    std::string line = file.ReadLine();
    if (!IsSkipped(line)) return line;
  }
}

void ShowHelpItem(const std::string& line, HelpItemKind& kind) {
  Console& con = Con();
  // The brackets around an item's text, whatever its last character is.
  const std::string text = line.size() >= 2 ? line.substr(1, line.size() - 2) : "";
  switch (line.empty() ? '\0' : line[0]) {
    case '{':
      con.SetColor(Settings.InfoColor);
      con.WriteLine(ScreenText("Справка"));
      break;
    case '(':
      con.SetColor(Settings.InfoColor);
      con.WriteLine("   " + text);
      kind = HelpPageItem;
      break;
    case '[':
      con.SetColor(Settings.MainColor);
      con.WriteLine("   " + text);
      kind = HelpMenuItem;
      break;
    default: break;
  }
  con.SetColor(Settings.MainColor);
}

void ShowHelpPage(TextFile& file, const std::string& path) {
  Console& con = Con();
  con.Clear();
  con.SetColor(Settings.InfoColor);
  FindHelpSection(file, path);
  int lines = 0;
  std::string line;
  do {
    line = ReadHelpLine(file);
    con.WriteLine(line);
    if (++lines == kPageCut) {
      lines = 0;
      con.WriteLine(ScreenText("Далее:"));
      con.WaitForKeyPress();
      con.Clear();
    }
  } while (!IsSectionEnd(line));
  // The end line was written too; it goes again, the rows below moving up.
  con.GoTo(1, con.CursorRow() - 1);
  con.DeleteLine();
  con.SetColor(Settings.MainColor);
  con.WaitForKeyPress();
}

void ShowHelp() {
  TextFile file;
  const std::string name = FindHelpFile();
  if (name.empty()) {
    ShowMissingHelpFile();
    return;
  }
  file.OpenRead(name);
  std::string path;
  for (;;) {
    HelpItemKind kinds[kMaxHelpItems] = {};
    const int count = ShowHelpMenu(file, path, kinds);
    const int choice = SelectMenuItem(static_cast<uint8_t>(count + 1));
    if (choice > count) {
      if (path.empty()) break;
      TakeQueuedSelection(path);  // up one level
      continue;
    }
    path = std::to_string(choice) + "/" + path;
    if (kinds[choice - 1] == HelpPageItem) {
      ShowHelpPage(file, path);
      TakeQueuedSelection(path);
    }
  }
  file.Close();
}
