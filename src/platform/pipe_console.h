// The console when standard input is not a terminal (a pipe or a file): the
// keys are its bytes, and the screen goes to standard output as plain UTF-8
// text, a screenful at a time (when it is cleared and at the end), so that the
// program can be driven by a script. The end of the input ends the program.
#pragma once

#include <cstdio>
#include <deque>

#include "platform/console.h"
#include "platform/utf8_decoder.h"

namespace radix {

class PipeConsole : public Console {
 public:
  // Keys are read from the descriptor in, the screen is printed to out.
  PipeConsole(int in, std::FILE* out);

  int ReadKey() override;
  bool KeyPressed() override;
  void Restore() override;

 protected:
  void BeforeClear() override;

 private:
  int NextByte();  // -1 at the end of the input
  int NextChar();  // the next character of the UTF-8 input, -1 at its end
  void DecodeNextKey();
  bool DecodeEscapeSequence();
  void PrintRow(const ScreenBuffer::Row& row);
  bool PrintScreen();

  int in_;
  std::FILE* out_;
  std::deque<unsigned char> bytes_;  // read from the input, not yet decoded
  Utf8Decoder utf8_;
  std::deque<int> chars_;  // read ahead while decoding an escape sequence
  std::deque<int> keys_;   // decoded keys not yet read
};

}  // namespace radix
