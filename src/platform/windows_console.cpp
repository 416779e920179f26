#include "platform/windows_console.h"

#include <string>

#include "core/code_pages.h"
#include "platform/program_exit.h"
#include "platform/signals.h"
#include "platform/windows_signals.h"
#include "platform/windows_text.h"

namespace radix {

namespace {

constexpr SHORT kColumns = ScreenBuffer::kColumns;
constexpr SHORT kRows = ScreenBuffer::kRows;

int ScanCodeOf(WORD virtual_key) {
  switch (virtual_key) {
    case VK_UP: return Key::Up;
    case VK_DOWN: return Key::Down;
    case VK_LEFT: return Key::Left;
    case VK_RIGHT: return Key::Right;
    case VK_HOME: return Key::Home;
    case VK_END: return Key::End;
    case VK_PRIOR: return Key::PageUp;
    case VK_NEXT: return Key::PageDown;
    case VK_INSERT: return Key::Insert;
    case VK_DELETE: return Key::Delete;
    case VK_F11: return Key::F11;
    case VK_F12: return Key::F12;
    default: break;
  }
  if (virtual_key >= VK_F1 && virtual_key <= VK_F10) return Key::F1 + (virtual_key - VK_F1);
  return -1;
}

// Ctrl+2 and Ctrl+Space: the keys that give the NUL character in a terminal.
bool IsCtrl2(const KEY_EVENT_RECORD& key) {
  const bool ctrl = (key.dwControlKeyState & (LEFT_CTRL_PRESSED | RIGHT_CTRL_PRESSED)) != 0;
  const bool alt = (key.dwControlKeyState & (LEFT_ALT_PRESSED | RIGHT_ALT_PRESSED)) != 0;
  return ctrl && !alt && (key.wVirtualKeyCode == '2' || key.wVirtualKeyCode == VK_SPACE);
}

std::vector<int> OneDosKeyOf(const KEY_EVENT_RECORD& key) {
  if (const int scan = ScanCodeOf(key.wVirtualKeyCode); scan >= 0) return {Key::Extended, scan};
  if (IsCtrl2(key)) return {Key::Extended, Key::Ctrl2Scan};
  switch (key.wVirtualKeyCode) {
    case VK_BACK: return {Key::Backspace};
    case VK_RETURN: return {Key::Enter};
    case VK_ESCAPE: return {Key::Esc};  // Wine gives it without its character
    default: break;
  }
  const wchar_t ch = key.uChar.UnicodeChar;
  if (ch == 0 || (ch >= 0xD800 && ch <= 0xDFFF)) return {};  // no character, or half of one
  return {Key::OfCharacter(static_cast<char32_t>(ch))};
}

}  // namespace

std::vector<int> DosKeysOf(const KEY_EVENT_RECORD& key) {
  if (!key.bKeyDown) return {};
  const std::vector<int> one = OneDosKeyOf(key);
  std::vector<int> keys;
  for (WORD i = 0; i < key.wRepeatCount; ++i) keys.insert(keys.end(), one.begin(), one.end());
  return keys;
}

WindowsConsole::WindowsConsole() : input_(GetStdHandle(STD_INPUT_HANDLE)), output_(GetStdHandle(STD_OUTPUT_HANDLE)) {
  GetConsoleMode(input_, &saved_input_mode_);
  GetConsoleMode(output_, &saved_output_mode_);
  CatchEndingSignals();
  TakeCtrlCAsKey(input_, saved_input_mode_);
  // Keys one at a time without echo; Ctrl+C is a key, not an interruption.
  // Selecting text with the mouse (quick edit) stays as the user has it.
  SetConsoleMode(input_, ENABLE_WINDOW_INPUT | ENABLE_EXTENDED_FLAGS | (saved_input_mode_ & ENABLE_QUICK_EDIT_MODE));
  // The window first shrinks, since the buffer may not be smaller than it.
  SMALL_RECT tiny{0, 0, 0, 0};
  SetConsoleWindowInfo(output_, TRUE, &tiny);
  SetConsoleScreenBufferSize(output_, COORD{kColumns, kRows});
  SMALL_RECT full{0, 0, kColumns - 1, kRows - 1};
  SetConsoleWindowInfo(output_, TRUE, &full);
  SetConsoleTitleW(L"Radix");
  active_ = true;
  screen_.SetColor(7);
  screen_.Clear();
}

WindowsConsole::~WindowsConsole() { Restore(); }

SMALL_RECT WindowsConsole::Window() const {
  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (!GetConsoleScreenBufferInfo(output_, &info)) return SMALL_RECT{0, 0, kColumns - 1, kRows - 1};
  return info.srWindow;
}

void WindowsConsole::Present() {
  CHAR_INFO cells[kRows * kColumns];
  for (int row = 1; row <= kRows; ++row) {
    for (int column = 1; column <= kColumns; ++column) {
      const ScreenCell& cell = screen_.Cell(column, row);
      CHAR_INFO& shown = cells[(row - 1) * kColumns + (column - 1)];
      shown.Char.UnicodeChar = static_cast<WCHAR>(Shown(cell));
      shown.Attributes = cell.color;  // the DOS colour is the console's, on black
    }
  }
  const SMALL_RECT window = Window();
  SMALL_RECT area{window.Left, window.Top, static_cast<SHORT>(window.Left + kColumns - 1),
                  static_cast<SHORT>(window.Top + kRows - 1)};
  WriteConsoleOutputW(output_, cells, COORD{kColumns, kRows}, COORD{0, 0}, &area);
  SetConsoleCursorPosition(output_, COORD{static_cast<SHORT>(window.Left + screen_.CursorColumn() - 1),
                                          static_cast<SHORT>(window.Top + screen_.CursorRow() - 1)});
}

bool WindowsConsole::Poll(int timeout_ms) {
  const HANDLE waits[] = {input_, ControlEventCame()};
  BeginConsoleKeyWait();
  WaitForMultipleObjects(2, waits, FALSE, static_cast<DWORD>(timeout_ms));
  INPUT_RECORD records[64];
  DWORD count = 0;
  DWORD waiting = 0;
  if (GetNumberOfConsoleInputEvents(input_, &waiting) && waiting > 0) {
    ReadConsoleInputW(input_, records, 64, &count);
  }
  EndConsoleKeyWait();
  const size_t before = pending_keys_.size();
  if (TakeCtrlCKey()) pending_keys_.push_back(Key::CtrlC);
  for (DWORD i = 0; i < count; ++i) {
    if (records[i].EventType != KEY_EVENT) continue;
    for (int key : DosKeysOf(records[i].Event.KeyEvent)) pending_keys_.push_back(key);
  }
  return pending_keys_.size() > before;
}

bool WindowsConsole::WindowLargeEnough() const {
  const SMALL_RECT window = Window();
  return window.Right - window.Left + 1 >= kColumns && window.Bottom - window.Top + 1 >= kRows;
}

void WindowsConsole::WaitForLargeEnoughWindow() {
  while (!WindowLargeEnough()) {
    // The window's own size is checked again and again: not every console
    // tells the program that it was resized.
    const SMALL_RECT window = Window();
    const int columns = window.Right - window.Left + 1;
    const int rows = window.Bottom - window.Top + 1;
    const std::string lines[] = {
        "Окно терминала слишком мало.",
        "Нужно не меньше 80 x 25, сейчас " + std::to_string(columns) + " x " + std::to_string(rows) + ".",
        "Увеличьте окно, и программа продолжит работу.",
        "Esc - выход.",
    };
    DWORD done = 0;
    const DWORD area = static_cast<DWORD>(columns * rows);
    FillConsoleOutputCharacterW(output_, L' ', area, COORD{window.Left, window.Top}, &done);
    FillConsoleOutputAttribute(output_, 15, area, COORD{window.Left, window.Top}, &done);
    for (SHORT row = 0; row < 4; ++row) {
      const std::wstring text = WideFromUtf8(lines[row]);
      WriteConsoleOutputCharacterW(output_, text.data(), static_cast<DWORD>(text.size()),
                                   COORD{window.Left, static_cast<SHORT>(window.Top + row)}, &done);
    }
    if (Poll(100)) {
      const bool esc = !pending_keys_.empty() && pending_keys_.front() == Key::Esc;
      pending_keys_.clear();
      if (esc) EndProgram(0);
    }
  }
}

int WindowsConsole::ReadKey() {
  if (pending_keys_.empty()) {
    WaitForLargeEnoughWindow();
    Present();
  }
  while (pending_keys_.empty()) {
    if (!Poll(100)) {
      WaitForLargeEnoughWindow();
      Present();
    }
  }
  int key = pending_keys_.front();
  pending_keys_.pop_front();
  return key;
}

// A cell of the console holds one UTF-16 unit.
bool WindowsConsole::Draws(char32_t ch) const { return ch >= 0xA0 && ch <= 0xFFFF; }

bool WindowsConsole::KeyPressed() {
  Present();
  if (pending_keys_.empty()) Poll(0);
  return !pending_keys_.empty();
}

// The last screen stays in the window; the prompt that follows comes on the
// line after its last row that holds text.
void WindowsConsole::Restore() {
  if (!active_) return;
  active_ = false;
  Present();
  int last = kRows;
  while (last > 0 && screen_.RowText(last).empty()) --last;
  const SMALL_RECT window = Window();
  SetConsoleCursorPosition(output_,
                           COORD{window.Left, static_cast<SHORT>(window.Top + (last < kRows ? last : kRows - 1))});
  if (last == kRows) {  // the screen moves up a row for the prompt
    DWORD written = 0;
    WriteConsoleW(output_, L"\n", 1, &written, nullptr);
  }
  SetConsoleMode(input_, saved_input_mode_);
  SetConsoleMode(output_, saved_output_mode_);
}

}  // namespace radix
