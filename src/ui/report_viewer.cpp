#include "ui/report_viewer.h"

#include <algorithm>

#include "core/character_names.h"
#include "core/code_pages.h"
#include "platform/files.h"
#include "ui/messages.h"
#include "ui/session.h"

namespace radix {

namespace {

constexpr int kPageLines = ScreenBuffer::kRows - 2;  // rows 2 to 24
constexpr int kShiftColumns = 40;
constexpr int kColumns = ScreenBuffer::kColumns;
// The reports of the program stay far below this; a larger file is not read.
constexpr size_t kMostReportBytes = 64 * 1024 * 1024;

const char kViewerKeys[] = "стрелки, PgUp/PgDn, Home/End - листать; Esc - назад";

// Which part of the report is in sight.
struct View {
  int top = 0;    // the first line in sight, from 0
  int shift = 0;  // the first column in sight, from 0
};

void WriteHint(Session& session, const char* hint) {
  Console& con = session.console;
  con.GoTo(1, ScreenBuffer::kRows);
  con.SetColor(session.settings.info_color);
  con.Write(ScreenText(hint));
  con.SetColor(session.settings.main_color);
}

std::string Heading(const std::string& name, int top, int count) {
  const int first = count == 0 ? 0 : top + 1;
  const int last = std::min(top + kPageLines, count);
  return name + "  " + ScreenText("строки ") + std::to_string(first) + "-" + std::to_string(last) + ScreenText(" из ") +
         std::to_string(count);
}

void Draw(Session& session, const std::string& name, const std::vector<std::string>& lines, View view) {
  Console& con = session.console;
  con.Clear();
  const int count = static_cast<int>(lines.size());
  con.SetColor(session.settings.info_color);
  con.Write(Heading(name, view.top, count).substr(0, kColumns));
  con.SetColor(session.settings.main_color);
  for (int row = 0; row < kPageLines && view.top + row < count; ++row) {
    const std::string& line = lines[view.top + row];
    if (static_cast<int>(line.size()) <= view.shift) continue;
    con.GoTo(1, row + 2);
    con.Write(std::string_view(line).substr(view.shift, kColumns));
  }
  WriteHint(session, kViewerKeys);
}

int Widest(const std::vector<std::string>& lines) {
  size_t widest = 0;
  for (const std::string& line : lines) widest = std::max(widest, line.size());
  return static_cast<int>(widest);
}

// The view after an extended key: the lines and columns it moves to.
View Moved(View view, int scan_code, int count, int widest) {
  const int last_top = std::max(count - kPageLines, 0);
  switch (scan_code) {
    case Key::Up: view.top -= 1; break;
    case Key::Down: view.top += 1; break;
    case Key::PageUp: view.top -= kPageLines; break;
    case Key::PageDown: view.top += kPageLines; break;
    case Key::Home: view.top = 0; break;
    case Key::End: view.top = last_top; break;
    case Key::Left: view.shift = std::max(view.shift - kShiftColumns, 0); break;
    case Key::Right:
      if (view.shift + kColumns < widest) view.shift += kShiftColumns;
      break;
    default: break;
  }
  view.top = std::clamp(view.top, 0, last_top);
  return view;
}

// Waits for Esc or Enter; an extended key gives its scan code, any other key 0.
int ReadViewerKey(Console& con) {
  for (;;) {
    const int key = con.ReadKey();
    if (key == Key::Esc || key == Key::Enter) return -1;
    if (key == Key::Extended) return con.ReadKey();
  }
}

void ShowUnreadable(Session& session, const std::string& name, const std::string& why) {
  Console& con = session.console;
  con.Clear();
  con.SetColor(session.settings.info_color);
  con.WriteLine(name);
  ShowError(session, ScreenText("ОШИБКА, " + why));
  WriteHint(session, "Esc - назад");
  while (ReadViewerKey(con) >= 0) {
  }
}

}  // namespace

std::vector<std::string> ReportScreenLines(std::string_view file_bytes) {
  std::vector<std::string> lines;
  while (!file_bytes.empty()) {
    const size_t end = file_bytes.find("\r\n");
    lines.push_back(ReportTextForScreen(file_bytes.substr(0, end)));
    file_bytes.remove_prefix(end == std::string_view::npos ? file_bytes.size() : end + 2);
  }
  return lines;
}

void ViewReport(Session& session, const std::string& name) {
  const WholeFile file = session.files.ReadOwnFile(name, kMostReportBytes);
  if (file.fault) return ShowUnreadable(session, name, FileErrorText(*file.fault));
  if (file.too_large) return ShowUnreadable(session, name, "файл " + name + " больше 64 МБ, его не показать");
  const std::vector<std::string> lines = ReportScreenLines(file.bytes);
  const int widest = Widest(lines);
  View view;
  for (;;) {
    Draw(session, name, lines, view);
    const int scan_code = ReadViewerKey(session.console);
    if (scan_code < 0) return;
    view = Moved(view, scan_code, static_cast<int>(lines.size()), widest);
  }
}

}  // namespace radix
