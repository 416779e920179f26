#include "platform/terminal_console.h"

#include <curses.h>
#include <langinfo.h>
#include <sys/ioctl.h>
#include <term.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <memory>
#include <string>
#include <string_view>

#include "core/code_pages.h"
#include "core/escaped_text.h"
#include "platform/pipe_console.h"
#include "platform/program_exit.h"
#include "platform/signals.h"
#include "platform/standard_console.h"

namespace radix {

namespace {

// DOS colours 0 to 7 as the terminal's; 8 to 15 are their bright forms.
constexpr short kTerminalColor[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                     COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};
// The same colours as ANSI colour numbers, for the last screen printed after the end.
constexpr int kAnsiColor[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// The terminal's colour for a DOS colour, and the attribute that brightens it
// where the terminal has only eight colours.
short TerminalColor(int dos_color) {
  const short color = kTerminalColor[dos_color % 8];
  return dos_color >= 8 && COLORS >= 16 ? static_cast<short>(color + 8) : color;
}

attr_t BrightAttribute(int dos_color) { return dos_color >= 8 && (!has_colors() || COLORS < 16) ? A_BOLD : A_NORMAL; }

// The colour pair of a DOS colour. The main colour is pair 0, the terminal's
// default colours as curses takes them, which it sets after every update: a
// change of cells in the main colour needs no colour sequences around it. A
// main colour drawn bold keeps a pair of its own: the bold is reset after every
// update all the same, and pair 0 would add the default colours to each
// sequence that sets it again.
short ColorPair(int dos_color, int main_color) {
  if (!has_colors()) return 0;
  const bool in_pair_0 = dos_color == main_color && BrightAttribute(dos_color) == A_NORMAL;
  return in_pair_0 ? 0 : static_cast<short>(dos_color + 1);
}

attr_t ColorAttribute(int dos_color, int main_color) {
  return COLOR_PAIR(ColorPair(dos_color, main_color)) | BrightAttribute(dos_color);
}

int ScanCodeOf(int curses_key) {
  switch (curses_key) {
    case KEY_UP: return Key::Up;
    case KEY_DOWN: return Key::Down;
    case KEY_LEFT: return Key::Left;
    case KEY_RIGHT: return Key::Right;
    case KEY_HOME: return Key::Home;
    case KEY_END: return Key::End;
    case KEY_PPAGE: return Key::PageUp;
    case KEY_NPAGE: return Key::PageDown;
    case KEY_IC: return Key::Insert;
    case KEY_DC: return Key::Delete;
    case KEY_F(11): return Key::F11;
    case KEY_F(12): return Key::F12;
    default: break;
  }
  if (curses_key >= KEY_F(1) && curses_key <= KEY_F(10)) return Key::F1 + (curses_key - KEY_F(1));
  return -1;
}

// Screen text is shown as UTF-8; a terminal left in the plain C locale gets C.UTF-8,
// the one UTF-8 locale every system has. Only the character type is taken from
// the user's locale: numbers are read and written the same everywhere.
void UseUtf8Locale() {
  std::setlocale(LC_CTYPE, "");
  if (std::string(nl_langinfo(CODESET)) != "UTF-8") std::setlocale(LC_CTYPE, "C.UTF-8");
}

// Begins the farewell text: a control sequence that the program was cut off in
// the middle of writing ends here, and is not read together with what follows.
const std::string kCancelSequence = "\030";

// A terminfo string as tputs sends it: without its padding marks "$<...>" (a
// delay in milliseconds, with "*" and "/" flags), which only ask for a pause.
std::string WithoutPadding(std::string_view value) {
  std::string text;
  for (size_t i = 0; i < value.size(); ++i) {
    if (value.substr(i, 2) == "$<") {
      const size_t end = value.find_first_not_of("0123456789.*/", i + 2);
      if (end != std::string_view::npos && value[end] == '>') {
        i = end;
        continue;
      }
    }
    text += value[i];
  }
  return text;
}

// Whether the terminal's description has a capability that is a string.
bool HasString(const char* name) {
  const char* value = tigetstr(name);
  return value != nullptr && value != reinterpret_cast<const char*>(-1);
}

// The sequences with which curses leaves the terminal: ordinary attributes
// and colours, the cursor shown, the keypad back in its normal mode, the
// alternate screen left (where the terminal has them).
std::string ResetSequences() {
  std::string sequences;
  for (const char* name : {"sgr0", "op", "cnorm", "rmkx", "rmcup"}) {
    if (HasString(name)) sequences += WithoutPadding(tigetstr(name));
  }
  return sequences;
}

// How long curses waits for the rest of a key's sequence after an Esc that
// came with other bytes: a slow line (ssh) may cut a burst of keys anywhere.
constexpr int kSequenceDelayMs = 25;

// The bytes that have come from the terminal and wait to be read.
int BytesWaiting(int descriptor) {
  int count = 0;
  return ioctl(descriptor, FIONREAD, &count) == 0 ? count : 0;
}

// Reads one character of the terminal's, waiting up to timeout_ms; ERR when none came.
// A terminal sends each key in one write: a byte that comes alone while the
// program waits is a key of its own, so an Esc on its own is the Esc key at
// once, while an Esc among other bytes may begin a sequence cut short.
int ReadTerminalChar(wint_t& ch, int timeout_ms) {
  timeout(0);  // what curses has read ahead or the terminal holds comes first
  int kind = get_wch(&ch);
  if (kind != ERR || !WaitForInput(STDIN_FILENO, timeout_ms)) return kind;
  set_escdelay(BytesWaiting(STDIN_FILENO) == 1 ? 0 : kSequenceDelayMs);
  kind = get_wch(&ch);
  set_escdelay(kSequenceDelayMs);
  return kind;
}

bool WindowLargeEnough() { return COLS >= ScreenBuffer::kColumns && LINES >= ScreenBuffer::kRows; }

}  // namespace

std::string TerminalShortcoming() {
  const std::string kNeeded =
      ": нужен терминал, который ставит курсор в любое место экрана (например, TERM=xterm или TERM=linux); "
      "без терминала программа читает клавиши со стандартного ввода: radix < клавиши.txt";
  const char* name = std::getenv("TERM");
  if (name == nullptr || *name == '\0') return "radix: переменная TERM не задана" + kNeeded;
  const std::string shown = "radix: терминал TERM=" + EscapedText(name);
  int error = 0;
  if (setupterm(name, STDOUT_FILENO, &error) != OK) return shown + " неизвестен" + kNeeded;
  const bool moves_cursor = HasString("cup");
  del_curterm(cur_term);
  return moves_cursor ? "" : shown + " не умеет ставить курсор" + kNeeded;
}

std::unique_ptr<Console> OpenStandardConsole(std::string& shortcoming) {
  if (!isatty(STDIN_FILENO)) return std::make_unique<PipeConsole>(STDIN_FILENO, stdout);
  shortcoming = TerminalShortcoming();
  if (!shortcoming.empty()) return nullptr;
  return std::make_unique<TerminalConsole>();
}

TerminalConsole::TerminalConsole() {
  UseUtf8Locale();
  SaveTerminalModes(STDIN_FILENO);
  CatchEndingSignals();
  initscr();
  KeepCallsGoingOnResize();
  active_ = true;
  reset_sequences_ = ResetSequences();
  SetFarewell(kCancelSequence + reset_sequences_);
  raw();
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  set_escdelay(kSequenceDelayMs);
  if (has_colors()) {
    start_color();
    for (int color = 0; color < 16; ++color) {
      init_pair(static_cast<short>(color + 1), TerminalColor(color), COLOR_BLACK);
    }
    assume_default_colors(TerminalColor(main_color_), COLOR_BLACK);
  }
  bkgd(' ' | ColorAttribute(main_color_, main_color_));
  screen_.SetColor(main_color_);
  screen_.Clear();
}

TerminalConsole::~TerminalConsole() { Restore(); }

void TerminalConsole::SetMainColor(int color) {
  if (color == main_color_) return;
  main_color_ = color;
  if (has_colors()) assume_default_colors(TerminalColor(color), COLOR_BLACK);
  bkgd(' ' | ColorAttribute(color, color));
  // The terminal shows the cells of pair 0 in the old colour: the next update sends the whole screen.
  clearok(curscr, TRUE);
}

void TerminalConsole::Present() {
  for (int row = 1; row <= ScreenBuffer::kRows; ++row) {
    for (int column = 1; column <= ScreenBuffer::kColumns; ++column) {
      const ScreenCell& cell = screen_.Cell(column, row);
      wchar_t text[2] = {static_cast<wchar_t>(Shown(cell)), 0};
      cchar_t shown;
      setcchar(&shown, text, BrightAttribute(cell.color), ColorPair(cell.color, main_color_), nullptr);
      mvadd_wch(row - 1, column - 1, &shown);
    }
  }
  move(screen_.CursorRow() - 1, screen_.CursorColumn() - 1);
  refresh();
  SetFarewell(kCancelSequence + reset_sequences_ + LastScreenText());
}

bool TerminalConsole::Poll(int timeout_ms) {
  wint_t ch = 0;
  int kind = ReadTerminalChar(ch, timeout_ms);
  if (kind == ERR) return false;
  if (kind == KEY_CODE_YES) {
    if (ch == KEY_RESIZE) {
      WaitForLargeEnoughWindow();
      return false;
    }
    if (ch == KEY_BACKSPACE) {
      pending_keys_.push_back(Key::Backspace);
      return true;
    }
    if (ch == KEY_ENTER) {
      pending_keys_.push_back(Key::Enter);
      return true;
    }
    int scan = ScanCodeOf(static_cast<int>(ch));
    if (scan < 0) return false;
    pending_keys_.push_back(Key::Extended);
    pending_keys_.push_back(scan);
    return true;
  }
  if (ch == 0) {
    pending_keys_.push_back(Key::Extended);
    pending_keys_.push_back(Key::Ctrl2Scan);
  } else if (ch == 127 || ch == 8) {
    pending_keys_.push_back(Key::Backspace);
  } else if (ch == '\n' || ch == '\r') {
    pending_keys_.push_back(Key::Enter);
  } else {
    pending_keys_.push_back(Key::OfCharacter(static_cast<char32_t>(ch)));
  }
  return true;
}

void TerminalConsole::WaitForLargeEnoughWindow() {
  while (!WindowLargeEnough()) {
    erase();
    attrset(ColorAttribute(15, main_color_));
    std::string size = "Нужно не меньше 80 x 25, сейчас " + std::to_string(COLS) + " x " + std::to_string(LINES) + ".";
    mvaddstr(0, 0, "Окно терминала слишком мало.");
    mvaddstr(1, 0, size.c_str());
    mvaddstr(2, 0, "Увеличьте окно, и программа продолжит работу.");
    mvaddstr(3, 0, "Esc - выход.");
    refresh();
    wint_t ch = 0;
    if (ReadTerminalChar(ch, 100) == OK && ch == 27) EndProgram(0);
  }
  erase();
}

int TerminalConsole::ReadKey() {
  // The screen is shown when the program is about to wait for the user: the
  // second code of an extended key, already read, needs no drawing before it.
  if (pending_keys_.empty()) {
    WaitForLargeEnoughWindow();
    Present();
  }
  while (pending_keys_.empty()) {
    if (!Poll(100)) Present();
  }
  int key = pending_keys_.front();
  pending_keys_.pop_front();
  return key;
}

void TerminalConsole::Show() { Present(); }

// A character of two columns (or none) would move the cells after it.
bool TerminalConsole::Draws(char32_t ch) const { return wcwidth(static_cast<wchar_t>(ch)) == 1; }

bool TerminalConsole::KeyPressed() {
  Present();
  if (pending_keys_.empty()) Poll(0);
  return !pending_keys_.empty();
}

// The shell's lines above the cursor move up into the terminal's history (the
// cursor stands on the line below them when the alternate screen is left),
// then the last screen is printed in its own rows from the top, and the line
// after it is the shell's: the screen moves up one row only when its last row
// holds text.
std::string TerminalConsole::LastScreenText() const {
  int last = ScreenBuffer::kRows;
  while (last > 0 && screen_.RowText(last).empty()) --last;
  std::string out(LINES > 1 ? LINES - 1 : 0, '\n');
  out += "\033[H";
  for (int row = 1; row <= last; ++row) {
    int color = -1;
    std::string line;
    for (const ScreenCell& cell : screen_.RowCells(row)) {
      if (cell.color != color) {
        color = cell.color;
        line += "\033[0;" + std::string(color >= 8 ? "1;" : "") + std::to_string(30 + kAnsiColor[color % 8]) + "m";
      }
      line += EncodeUtf8(Shown(cell));
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    out += line + "\033[0m\033[K\r\n";
  }
  return out;
}

void TerminalConsole::Restore() {
  if (!active_) return;
  active_ = false;
  endwin();
  SetFarewell({});  // curses has left: a signal from here on only ends the program
  std::fflush(stdout);
  std::string text = LastScreenText();
  for (size_t done = 0; done < text.size();) {  // in one piece, not line by line
    ssize_t written = ::write(STDOUT_FILENO, text.data() + done, text.size() - done);
    if (written <= 0) break;
    done += static_cast<size_t>(written);
  }
}

}  // namespace radix
