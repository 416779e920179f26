#include "platform/browser_keys.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/console.h"

namespace radix {

namespace {

// The page's keys as the DOS codes that the terminal console gives.
TEST(BrowserKeys, AreTheDosCodesOfTheTerminal) {
  struct Case {
    std::string key;
    bool ctrl;
    std::vector<int> codes;
  } cases[] = {
      {"a", false, {'a'}},
      {"Z", false, {'Z'}},
      {" ", false, {' '}},
      {"Я", false, {0x9F}},
      {"ё", false, {0xF1}},
      {"░", false, {0xB0}},
      {"€", false, {Key::kBeyondDos + 0x20AC}},  // no DOS code: a key beyond them
      {"😀", false, {Key::kBeyondDos + 0x1F600}},
      {"ab", false, {}},  // not one character
      {"Enter", false, {Key::Enter}},
      {"Escape", false, {Key::Esc}},
      {"Backspace", false, {Key::Backspace}},
      {"Tab", false, {9}},
      {"ArrowUp", false, {Key::Extended, Key::Up}},
      {"ArrowLeft", false, {Key::Extended, Key::Left}},
      {"PageDown", false, {Key::Extended, Key::PageDown}},
      {"Home", false, {Key::Extended, Key::Home}},
      {"Delete", false, {Key::Extended, Key::Delete}},
      {"F1", false, {Key::Extended, Key::F1}},
      {"F3", false, {Key::Extended, 61}},
      {"F10", false, {Key::Extended, 68}},
      {"F12", false, {Key::Extended, Key::F12}},
      {"F13", false, {}},
      {"F", false, {'F'}},
      {"Shift", false, {}},
      {"Unidentified", false, {}},
      {"c", true, {Key::CtrlC}},
      {"2", true, {Key::Extended, Key::Ctrl2Scan}},
      {" ", true, {Key::Extended, Key::Ctrl2Scan}},
      {"v", true, {}},
      {"Enter", true, {Key::Enter}},
  };
  for (const Case& c : cases) EXPECT_EQ(DosKeysOfBrowserKey(c.key, c.ctrl), c.codes) << c.key << " ctrl " << c.ctrl;
}

}  // namespace

}  // namespace radix
