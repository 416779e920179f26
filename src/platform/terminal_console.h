// The console in a real terminal, through ncursesw: the 80 x 25 screen model is
// drawn at the top left on a black background in the DOS colours, keys arrive
// as DOS codes (a character that CP866 lacks as a key beyond them). The terminal is given back as it was on every way
// out.
#pragma once

#include <deque>
#include <string>

#include "platform/console.h"

namespace radix {

// Why the terminal that TERM names cannot show the program's screens (TERM
// unset, unknown, or a terminal that cannot move its cursor, such as "dumb"),
// as one line for the user; empty when it can.
std::string TerminalShortcoming();

class TerminalConsole : public Console {
 public:
  TerminalConsole();
  ~TerminalConsole() override;

  int ReadKey() override;
  bool KeyPressed() override;
  void Show() override;
  void Restore() override;
  void SetMainColor(int color) override;
  bool Draws(char32_t ch) const override;

 private:
  void Present();
  // Reads what the terminal sends into pending_keys_; false when nothing came in time.
  bool Poll(int timeout_ms);
  void WaitForLargeEnoughWindow();
  // What puts the last screen back in its rows once curses has left the terminal.
  std::string LastScreenText() const;

  std::string reset_sequences_;  // what leaves curses: attributes, cursor, keypad, screen
  std::deque<int> pending_keys_;
  int main_color_ = 7;  // drawn in colour pair 0
  bool active_ = false;
};

}  // namespace radix
