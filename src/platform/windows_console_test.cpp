#include "platform/windows_console.h"

#include <vector>

#include <gtest/gtest.h>

namespace radix {

namespace {

KEY_EVENT_RECORD KeyDown(WORD virtual_key, wchar_t ch, DWORD control = 0, WORD repeat = 1) {
  // The record starts zeroed and the scan code stays 0, so the expected codes cannot depend on the
  // event's own scan code.
  KEY_EVENT_RECORD key{};
  key.bKeyDown = TRUE;
  key.wRepeatCount = repeat;
  key.wVirtualKeyCode = virtual_key;
  key.uChar.UnicodeChar = ch;
  key.dwControlKeyState = control;
  return key;
}

// The console's key events as the DOS codes that the terminal console gives.
TEST(WindowsConsoleKeys, AreTheDosCodesOfTheTerminal) {
  struct Case {
    KEY_EVENT_RECORD key;
    std::vector<int> codes;
  } cases[] = {
      {KeyDown('A', L'a'), {'a'}},
      {KeyDown(0xC0, L'\u0451'), {0xF1}},                      // ё
      {KeyDown(0xDC, L'\u20AC'), {Key::kBeyondDos + 0x20AC}},  // the euro sign: no DOS code
      {KeyDown(VK_RETURN, L'\r'), {Key::Enter}},
      {KeyDown(VK_BACK, L'\b'), {Key::Backspace}},
      {KeyDown(VK_TAB, L'\t'), {9}},
      {KeyDown(VK_ESCAPE, 0), {Key::Esc}},  // as Wine gives it
      {KeyDown(VK_ESCAPE, 27), {Key::Esc}},
      {KeyDown('C', 3, LEFT_CTRL_PRESSED), {Key::CtrlC}},
      {KeyDown('2', 0, RIGHT_CTRL_PRESSED), {Key::Extended, Key::Ctrl2Scan}},
      {KeyDown(VK_UP, 0), {Key::Extended, Key::Up}},
      {KeyDown(VK_LEFT, 0), {Key::Extended, Key::Left}},
      {KeyDown(VK_NEXT, 0), {Key::Extended, Key::PageDown}},
      {KeyDown(VK_DELETE, 0), {Key::Extended, Key::Delete}},
      {KeyDown(VK_F1, 0), {Key::Extended, Key::F1}},
      {KeyDown(VK_F10, 0), {Key::Extended, 68}},
      {KeyDown(VK_F12, 0), {Key::Extended, Key::F12}},
      {KeyDown(VK_SHIFT, 0, SHIFT_PRESSED), {}},
      {KeyDown(VK_DOWN, 0, 0, 2), {Key::Extended, Key::Down, Key::Extended, Key::Down}},
  };
  for (const Case& c : cases) EXPECT_EQ(DosKeysOf(c.key), c.codes) << c.key.wVirtualKeyCode;
  KEY_EVENT_RECORD released = KeyDown('A', L'a');
  released.bKeyDown = FALSE;
  EXPECT_TRUE(DosKeysOf(released).empty());
}

}  // namespace

}  // namespace radix
