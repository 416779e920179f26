#include "platform/console.h"

#include <string>
#include <utility>

#include "core/code_pages.h"

namespace radix {

int Key::OfCharacter(char32_t ch) {
  const int code = UnicodeToDosChar(ch);
  return code >= 0 ? code : kBeyondDos + static_cast<int>(ch);
}

char32_t Key::CharacterOf(int key) {
  if (key >= kBeyondDos) return static_cast<char32_t>(key - kBeyondDos);
  return DosCharToUnicode(static_cast<unsigned char>(key));
}

void Console::Clear() {
  BeforeClear();
  screen_.Clear();
}

void Console::PutBack(const ScreenBuffer& saved) {
  BeforeClear();
  auto on_scroll = std::move(screen_.on_scroll);
  screen_ = saved;
  screen_.on_scroll = std::move(on_scroll);
}

void Console::GoTo(int column, int row) { screen_.GoTo(column, row); }

void Console::DeleteLine() { screen_.DeleteLine(); }

void Console::Write(std::string_view text) {
  for (char ch : text) screen_.Put(static_cast<unsigned char>(ch));
}

void Console::Write(char ch) { screen_.Put(static_cast<unsigned char>(ch)); }

void Console::WriteNumber(long long number) { Write(std::to_string(number)); }

void Console::WriteLine(std::string_view text) {
  Write(text);
  screen_.NewLine();
}

void Console::WriteAnyText(std::string_view utf8) {
  for (size_t at = 0; at < utf8.size();) screen_.PutCharacter(DecodeUtf8(utf8, at));
}

char32_t Console::Shown(const ScreenCell& cell) const {
  return cell.beyond_dos == 0 || Draws(cell.beyond_dos) ? CellAsSeen(cell) : U'\uFFFD';
}

void Console::WaitForKeyPress() {
  if (ReadKey() == Key::Extended) ReadKey();
}

}  // namespace radix
