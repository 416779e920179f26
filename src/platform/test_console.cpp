#include "platform/test_console.h"

#include "platform/code_pages.h"
#include "platform/program_exit.h"

void TestConsole::AddKeys(std::initializer_list<int> keys) { keys_.insert(keys_.end(), keys); }

void TestConsole::Type(std::string_view cp866) {
  for (char ch : cp866) keys_.push_back(static_cast<unsigned char>(ch));
}

void TestConsole::TypeLine(std::string_view utf8) {
  Type(ScreenText(utf8));
  keys_.push_back(Key::Enter);
}

int TestConsole::ReadKey() {
  if (keys_.empty()) EndProgram(1, "radix: ввод закончился");
  int key = keys_.front();
  keys_.pop_front();
  return key;
}
