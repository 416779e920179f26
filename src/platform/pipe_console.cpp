#include "platform/pipe_console.h"

#include <unistd.h>

#include <cerrno>
#include <string>
#include <string_view>

#include "core/code_pages.h"
#include "platform/program_exit.h"
#include "platform/signals.h"

namespace radix {

PipeConsole::PipeConsole(int in, std::FILE* out) : in_(in), out_(out) {
  CatchEndingSignals();
  screen_.on_scroll = [this](const ScreenBuffer::Row& row) { PrintRow(row); };
}

int PipeConsole::NextByte() {
  while (bytes_.empty()) {
    WaitForInput(in_, -1);
    char buffer[4096];
    ssize_t got = ::read(in_, buffer, sizeof buffer);
    if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (got <= 0) return -1;  // the end of the input, or input that cannot be read
    bytes_.insert(bytes_.end(), buffer, buffer + got);
  }
  unsigned char byte = bytes_.front();
  bytes_.pop_front();
  return byte;
}

int PipeConsole::NextChar() {
  if (!chars_.empty()) {
    int ch = chars_.front();
    chars_.pop_front();
    return ch;
  }
  for (;;) {
    int byte = NextByte();
    if (byte < 0) return -1;
    if (auto ch = utf8_.Feed(static_cast<unsigned char>(byte))) return static_cast<int>(*ch);
  }
}

namespace {

// The terminal's sequences after ESC that stand for one extended key.
struct EscapeSequence {
  std::string_view after_esc;
  int scan_code;
};
constexpr EscapeSequence kEscapeSequences[] = {
    {"[A", Key::Up},        {"[B", Key::Down},  {"[C", Key::Right}, {"[D", Key::Left}, {"OA", Key::Up},
    {"OB", Key::Down},      {"OC", Key::Right}, {"OD", Key::Left},  {"[H", Key::Home}, {"[F", Key::End},
    {"OH", Key::Home},      {"OF", Key::End},   {"[1~", Key::Home}, {"[4~", Key::End}, {"[5~", Key::PageUp},
    {"[6~", Key::PageDown}, {"OR", Key::F3},    {"[13~", Key::F3},
};

// The scan code of the sequence that text is, 0 when it is none, -1 when it
// may still become one.
int SequenceScanCode(std::string_view text) {
  bool may_grow = false;
  for (const EscapeSequence& sequence : kEscapeSequences) {
    if (sequence.after_esc == text) return sequence.scan_code;
    if (sequence.after_esc.starts_with(text)) may_grow = true;
  }
  return may_grow ? -1 : 0;
}

}  // namespace

// The extended key of the sequence that follows an ESC, or false (and the
// characters read put back) when what follows is no such sequence.
bool PipeConsole::DecodeEscapeSequence() {
  std::string after_esc;
  std::deque<int> read;
  for (;;) {
    const int ch = NextChar();
    if (ch < 0) break;
    read.push_back(ch);
    after_esc += static_cast<char>(ch < 0x80 ? ch : 0);
    const int scan_code = SequenceScanCode(after_esc);
    if (scan_code > 0) {
      keys_.push_back(Key::Extended);
      keys_.push_back(scan_code);
      return true;
    }
    if (scan_code == 0) break;
  }
  chars_.insert(chars_.begin(), read.begin(), read.end());
  return false;
}

// Turns the next characters of the input into keys: CR, LF and CR LF are
// Enter, ESC and a terminal's sequence an extended key (the arrows, Home,
// End, PgUp, PgDn and F3), NUL the extended key Ctrl+2, every other
// character its key: its CP866 code, or a key beyond the DOS codes for a
// character that CP866 lacks (bytes that are no UTF-8 are skipped).
void PipeConsole::DecodeNextKey() {
  while (keys_.empty()) {
    int ch = NextChar();
    if (ch < 0) EndProgram(1, "radix: ввод закончился");
    if (ch == '\r' || ch == '\n') {
      if (ch == '\r') {
        int next = NextChar();
        if (next >= 0 && next != '\n') chars_.push_front(next);
      }
      keys_.push_back(Key::Enter);
    } else if (ch == Key::Esc) {
      if (!DecodeEscapeSequence()) keys_.push_back(Key::Esc);
    } else if (ch == 0) {
      keys_.push_back(Key::Extended);
      keys_.push_back(Key::Ctrl2Scan);
    } else {
      keys_.push_back(Key::OfCharacter(static_cast<char32_t>(ch)));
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
  for (const ScreenCell& cell : row) text += EncodeUtf8(Shown(cell));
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

}  // namespace radix
