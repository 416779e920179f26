#include "platform/pipe_console.h"

#include <cerrno>
#include <string>

#include "platform/code_pages.h"
#include "platform/program_exit.h"
#include "platform/signals.h"

PipeConsole::PipeConsole(std::FILE* in, std::FILE* out) : in_(in), out_(out) {
  CatchEndingSignals();
  screen_.on_scroll = [this](const ScreenBuffer::Row& row) { PrintRow(row); };
}

int PipeConsole::NextByte() {
  if (!bytes_.empty()) {
    int byte = bytes_.front();
    bytes_.pop_front();
    return byte;
  }
  for (;;) {
    EndOnPendingSignal();
    int byte = std::fgetc(in_);
    if (byte != EOF) return byte;
    if (!std::ferror(in_) || errno != EINTR) return -1;
    std::clearerr(in_);
  }
}

// Turns the next bytes of the input into keys: CR, LF and CR LF are Enter,
// ESC [ A..D and ESC O A..D the arrows, a NUL byte the extended key Ctrl+2,
// UTF-8 text CP866 codes (a character that CP866 lacks is skipped).
void PipeConsole::DecodeNextKey() {
  while (keys_.empty()) {
    int byte = NextByte();
    if (byte < 0) EndProgram(1, "radix: ввод закончился");
    if (byte == '\r' || byte == '\n') {
      if (byte == '\r') {
        int next = NextByte();
        if (next >= 0 && next != '\n') bytes_.push_front(next);
      }
      keys_.push_back(Key::Enter);
    } else if (byte == Key::Esc) {
      int second = NextByte();
      int third = (second == '[' || second == 'O') ? NextByte() : -1;
      static const std::string kArrowLetters = "ABCD";
      static const int kArrowScanCodes[] = {Key::Up, Key::Down, Key::Right, Key::Left};
      size_t arrow = third >= 0 ? kArrowLetters.find(static_cast<char>(third)) : std::string::npos;
      if (arrow != std::string::npos) {
        keys_.push_back(Key::Extended);
        keys_.push_back(kArrowScanCodes[arrow]);
      } else {
        if (third >= 0) bytes_.push_front(third);
        if (second >= 0) bytes_.push_front(second);
        keys_.push_back(Key::Esc);
      }
    } else if (byte == 0) {
      keys_.push_back(Key::Extended);
      keys_.push_back(Key::Ctrl2);
    } else if (byte < 0x80) {
      keys_.push_back(byte);
    } else {
      std::string sequence(1, static_cast<char>(byte));
      int length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
      for (int i = 1; i < length; ++i) {
        int next = NextByte();
        if (next < 0) break;
        sequence += static_cast<char>(next);
      }
      size_t pos = 0;
      int code = UnicodeToDosChar(DecodeUtf8(sequence, pos));
      if (code >= 0) keys_.push_back(code);
    }
  }
}

int PipeConsole::ReadKey() {
  DecodeNextKey();
  int key = keys_.front();
  keys_.pop_front();
  return key;
}

bool PipeConsole::KeyPressed() {
  DecodeNextKey();
  return true;
}

void PipeConsole::PrintRow(const ScreenBuffer::Row& row) {
  std::string text;
  for (const ScreenCell& cell : row) text += EncodeUtf8(DosCharAsSeen(cell.ch));
  text.erase(text.find_last_not_of(' ') + 1);
  std::fputs(text.c_str(), out_);
  std::fputc('\n', out_);
}

// Prints the screen down to its last row that holds text; false when it is empty.
bool PipeConsole::PrintScreen() {
  int last = ScreenBuffer::kRows;
  while (last > 0 && screen_.RowText(last).empty()) --last;
  for (int row = 1; row <= last; ++row) PrintRow(screen_.RowCells(row));
  std::fflush(out_);
  return last > 0;
}

// Each screen is printed once, in the state it had when it was cleared,
// and followed by an empty line.
void PipeConsole::BeforeClear() {
  if (PrintScreen()) std::fputc('\n', out_);
}

void PipeConsole::Restore() { PrintScreen(); }
