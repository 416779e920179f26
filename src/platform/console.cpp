#include "platform/console.h"

#include <string>
#include <utility>

namespace radix {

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

void Console::WaitForKeyPress() {
  if (ReadKey() == Key::Extended) ReadKey();
}

}  // namespace radix
