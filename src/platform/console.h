// The console the program talks to: an 80 x 25 text screen of CP866 characters
// in the 16 DOS colours, and a keyboard that gives single keys without echo
// (an extended key as 0 and then its DOS scan code). A typed character that
// CP866 lacks comes as a key above the DOS codes, and can be echoed.
//
// The screen is one ScreenBuffer for every console; the five consoles differ
// in how they show it and where the keys come from: TerminalConsole (a real
// terminal through ncursesw), WindowsConsole (the Windows console's own
// calls), WebConsole (the browser page), PipeConsole (standard input is a
// pipe or a file) and TestConsole (scripted keys, for the tests).
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/screen_buffer.h"

namespace radix {

namespace Key {
constexpr int Extended = 0;
constexpr int Backspace = 8;
constexpr int Enter = 13;
constexpr int Esc = 27;
constexpr int CtrlC = 3;
constexpr int Space = 32;
// Scan codes, the second byte of an extended key.
constexpr int Up = 72;
constexpr int Down = 80;
constexpr int Left = 75;
constexpr int Right = 77;
constexpr int Home = 71;
constexpr int End = 79;
constexpr int PageUp = 73;
constexpr int PageDown = 81;
constexpr int Insert = 82;
constexpr int Delete = 83;
constexpr int F1 = 59;  // F1 to F10 are 59 to 68
constexpr int F3 = 61;
constexpr int F11 = 133;
constexpr int F12 = 134;
// Ctrl+2 (Ctrl+@, Ctrl+Space), the key that gives the NUL character: an
// extended key with this scan code, as the DOS keyboard gives it, so that it
// never takes the key after it for its scan code. (The same number as the
// key CtrlC, which is a key of its own, not a scan code.)
constexpr int Ctrl2Scan = 3;
// A typed character that CP866 lacks is the key kBeyondDos + its code point.
constexpr int kBeyondDos = 256;
// The key of a typed character: its CP866 code, or a key beyond the DOS codes.
int OfCharacter(char32_t ch);
// The character of a key that is a DOS code or beyond them.
char32_t CharacterOf(int key);
}  // namespace Key

class Console {
 public:
  virtual ~Console() = default;

  void Clear();
  void GoTo(int column, int row);  // from 1
  int CursorRow() const { return screen_.CursorRow(); }
  int CursorColumn() const { return screen_.CursorColumn(); }
  void DeleteLine();
  void SetColor(int color) { screen_.SetColor(color); }
  void Write(std::string_view text);  // CP866
  void Write(char ch);
  void WriteNumber(long long number);
  void WriteLine(std::string_view text = {});
  // UTF-8 text of any script: each character by its CP866 code where CP866 has it.
  void WriteAnyText(std::string_view utf8);
  // Whether the console draws the character in one cell; one it cannot draw is
  // shown as U+FFFD. Every character of CP866 it draws.
  virtual bool Draws(char32_t ch) const { return ch >= 0xA0; }
  void Backspace() { screen_.Backspace(); }
  // Shows a screen saved earlier (Screen()) again, as it was, its cursor and
  // colour too; for the consoles, what was on the screen is cleared away.
  void PutBack(const ScreenBuffer& saved);

  // One key without echo; an extended key gives 0 now and its scan code at the next call.
  virtual int ReadKey() = 0;
  // Waits for one key press, an extended key's two codes included.
  void WaitForKeyPress();
  // Whether a key is waiting, without reading it.
  virtual bool KeyPressed() = 0;
  // Shows what has been written so far, before the next key wait would: a
  // terminal that sends only what changed then sends a change made in two
  // steps (a menu's mark taken away, then put on another item) as two short
  // ones. A console that shows every write at once has nothing to do.
  virtual void Show() {}
  // The colour that most of what is shown is written in (the menus' items, the
  // ordinary text): a terminal sends it most cheaply. What the screen shows
  // does not depend on it.
  virtual void SetMainColor(int /*color*/) {}
  // Gives the terminal back as it was; the last screen stays visible. Called once, at the end.
  virtual void Restore() {}
  // Who answers what the browser page asks between two keys (its task form):
  // the request's text in, the answer's text out. Only the page's console asks.
  using PageRequests = std::function<std::string(const std::string& request)>;
  virtual void AnswerPageRequests(PageRequests /*answer*/) {}

  const ScreenBuffer& Screen() const { return screen_; }

 protected:
  // Called just before the screen is cleared (the pipe console prints what it held).
  virtual void BeforeClear() {}
  // What the console shows for a cell.
  char32_t Shown(const ScreenCell& cell) const;

  ScreenBuffer screen_;
};

}  // namespace radix
