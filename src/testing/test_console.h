// The console of the tests: the shared screen model fed a scripted list of keys.
// When the keys run out the program ends as at the end of piped input.
#pragma once

#include <deque>
#include <initializer_list>
#include <string_view>

#include "platform/console.h"

namespace radix {

class TestConsole : public Console {
 public:
  // Each key is a code as ReadKey gives it (an extended key is 0 and its scan code).
  void AddKeys(std::initializer_list<int> keys);
  // Typed characters (CP866), each one key.
  void Type(std::string_view cp866);
  // UTF-8 text typed and ended by Enter, each character one key.
  void TypeLine(std::string_view utf8);

  int ReadKey() override;
  bool KeyPressed() override;
  size_t KeysLeft() const { return keys_.size(); }

 private:
  void EndWhenKeysRunOut() const;

  std::deque<int> keys_;
};

}  // namespace radix
