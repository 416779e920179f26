#include "platform/browser_keys.h"

#include <optional>
#include <string>

#include "core/code_pages.h"
#include "platform/console.h"
#include "platform/utf8_decoder.h"

namespace radix {

namespace {

struct NamedKey {
  std::string_view name;
  std::vector<int> codes;
};

const NamedKey kNamedKeys[] = {
    {"Enter", {Key::Enter}},
    {"Escape", {Key::Esc}},
    {"Backspace", {Key::Backspace}},
    {"Tab", {'\t'}},
    {"ArrowUp", {Key::Extended, Key::Up}},
    {"ArrowDown", {Key::Extended, Key::Down}},
    {"ArrowLeft", {Key::Extended, Key::Left}},
    {"ArrowRight", {Key::Extended, Key::Right}},
    {"Home", {Key::Extended, Key::Home}},
    {"End", {Key::Extended, Key::End}},
    {"PageUp", {Key::Extended, Key::PageUp}},
    {"PageDown", {Key::Extended, Key::PageDown}},
    {"Insert", {Key::Extended, Key::Insert}},
    {"Delete", {Key::Extended, Key::Delete}},
    {"F11", {Key::Extended, Key::F11}},
    {"F12", {Key::Extended, Key::F12}},
};

// The one character that the UTF-8 text is, if it is exactly one.
std::optional<char32_t> OnlyCharacter(std::string_view text) {
  Utf8Decoder decoder;
  std::optional<char32_t> only;
  for (size_t i = 0; i < text.size(); ++i) {
    const std::optional<char32_t> ch = decoder.Feed(static_cast<unsigned char>(text[i]));
    if (!ch) continue;
    if (only || i + 1 != text.size()) return std::nullopt;
    only = ch;
  }
  return only;
}

// F1 to F10 are the scan codes 59 to 68.
int FunctionKeyScanCode(std::string_view key) {
  if (key.size() < 2 || key.size() > 3 || key[0] != 'F') return -1;
  int number = 0;
  for (char digit : key.substr(1)) {
    if (digit < '0' || digit > '9') return -1;
    number = number * 10 + (digit - '0');
  }
  return number >= 1 && number <= 10 ? Key::F1 + number - 1 : -1;
}

// Ctrl+C is a key of its own; Ctrl+2, Ctrl+@ and Ctrl+Space give the NUL
// character, the extended key Ctrl+2.
std::vector<int> CtrlKeyCodes(std::string_view key) {
  if (key == "c" || key == "C") return {Key::CtrlC};
  if (key == "2" || key == "@" || key == " ") return {Key::Extended, Key::Ctrl2Scan};
  return {};
}

}  // namespace

std::vector<int> DosKeysOfBrowserKey(std::string_view key, bool ctrl) {
  for (const NamedKey& named : kNamedKeys) {
    if (key == named.name) return named.codes;
  }
  if (const int scan = FunctionKeyScanCode(key); scan >= 0) return {Key::Extended, scan};
  if (ctrl) return CtrlKeyCodes(key);
  const std::optional<char32_t> ch = OnlyCharacter(key);
  if (!ch) return {};
  return {Key::OfCharacter(*ch)};
}

}  // namespace radix
