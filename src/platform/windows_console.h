// The console of radix.exe in a Windows console window, through the classic
// console API: the 80 x 25 screen model is written into the window's top left
// in the DOS colours (which are the console's own colour numbers), and keys
// arrive as DOS codes, as in a Unix terminal. The window is set to 80 x 25 at
// start; where that is refused (Windows Terminal) and the window is smaller,
// the program shows a notice until it is made large enough. The console's
// modes are given back at the end.
#pragma once

#include <windows.h>

#include <deque>
#include <vector>

#include "platform/console.h"

namespace radix {

class WindowsConsole : public Console {
 public:
  WindowsConsole();
  ~WindowsConsole() override;

  int ReadKey() override;
  bool KeyPressed() override;
  void Restore() override;
  bool Draws(char32_t ch) const override;

 private:
  void Present();
  // Reads what the console has into pending_keys_, waiting up to timeout_ms;
  // false when no key came.
  bool Poll(int timeout_ms);
  void WaitForLargeEnoughWindow();
  bool WindowLargeEnough() const;
  SMALL_RECT Window() const;  // the part of the console's buffer that the window shows

  HANDLE input_;
  HANDLE output_;
  DWORD saved_input_mode_ = 0;
  DWORD saved_output_mode_ = 0;
  std::deque<int> pending_keys_;
  bool active_ = false;
};

// The DOS codes of one key event of the console (none for a key let go, a
// lone Shift or Ctrl, or half of a character beyond UTF-16's first plane): an
// extended key is 0 and its scan code, a character that CP866 lacks a key
// beyond the DOS codes, repeated keys come as often as they were.
std::vector<int> DosKeysOf(const KEY_EVENT_RECORD& key);

}  // namespace radix
