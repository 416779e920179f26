#include "testing/test_console.h"

#include "core/code_pages.h"
#include "platform/program_exit.h"

namespace radix {

// Waiting for a key that the script does not hold ends the program, as at the
// end of piped input.
void TestConsole::EndWhenKeysRunOut() const {
  if (keys_.empty()) EndProgram(1, "radix: ввод закончился");
}

bool TestConsole::KeyPressed() {
  EndWhenKeysRunOut();
  return true;
}

void TestConsole::AddKeys(std::initializer_list<int> keys) { keys_.insert(keys_.end(), keys); }

void TestConsole::Type(std::string_view cp866) {
  for (char ch : cp866) keys_.push_back(static_cast<unsigned char>(ch));
}

void TestConsole::TypeLine(std::string_view utf8) {
  for (size_t at = 0; at < utf8.size();) keys_.push_back(Key::OfCharacter(DecodeUtf8(utf8, at)));
  keys_.push_back(Key::Enter);
}

int TestConsole::ReadKey() {
  EndWhenKeysRunOut();
  int key = keys_.front();
  keys_.pop_front();
  return key;
}

}  // namespace radix
