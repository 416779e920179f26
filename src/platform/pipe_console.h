// The console when standard input is not a terminal (a pipe or a file): the
// keys are its bytes, and the screen goes to standard output as plain UTF-8
// text, a screenful at a time (when it is cleared and at the end), so that the
// program can be driven by a script. The end of the input ends the program.
#pragma once

#include <cstdio>
#include <deque>

#include "platform/console.h"

class PipeConsole : public Console {
 public:
  PipeConsole(std::FILE* in, std::FILE* out);

  int ReadKey() override;
  bool KeyPressed() override;
  void Restore() override;

 protected:
  void BeforeClear() override;

 private:
  int NextByte();  // -1 at the end of the input
  void DecodeNextKey();
  void PrintRow(const ScreenBuffer::Row& row);
  bool PrintScreen();

  std::FILE* in_;
  std::FILE* out_;
  std::deque<int> bytes_;  // read ahead while decoding an escape sequence
  std::deque<int> keys_;   // decoded keys not yet read
};
