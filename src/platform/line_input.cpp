#include "platform/line_input.h"

#include <limits>

#include "core/input_limits.h"
#include "platform/console.h"
#include "platform/program_exit.h"

namespace radix {

namespace {

bool IsBlank(char ch) { return ch == ' ' || ch == '\t'; }

int HexDigitValue(char ch) {
  if (ch >= '0' && ch <= '9') return ch - '0';
  if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
  if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
  return -1;
}

enum class OnEsc { kIgnore, kLeave };

std::optional<std::string> ReadLine(Console& console, OnEsc on_esc) {
  std::string line;
  for (;;) {
    int key = console.ReadKey();
    if (key == Key::Esc && on_esc == OnEsc::kLeave) return std::nullopt;
    if (key == Key::Extended) {
      console.ReadKey();  // the scan code: arrows and function keys do not edit the line
    } else if (key == Key::Enter) {
      console.WriteLine();
      return line;
    } else if (key == Key::CtrlC) {
      EndProgram(130);
    } else if (key == Key::Backspace) {
      if (!line.empty()) {
        line.pop_back();
        console.Backspace();
        console.Write(' ');
        console.Backspace();
      }
    } else if (key >= 32 && key < Key::kBeyondDos && line.size() < kLongestLine) {
      line += static_cast<char>(key);
      console.Write(static_cast<char>(key));
    }
  }
}

}  // namespace

std::string ReadLineWithEcho(Console& console) { return *ReadLine(console, OnEsc::kIgnore); }

std::optional<std::string> ReadLineOrEsc(Console& console) { return ReadLine(console, OnEsc::kLeave); }

std::string_view FirstWord(std::string_view line) {
  size_t start = 0;
  while (start < line.size() && IsBlank(line[start])) ++start;
  size_t end = start;
  while (end < line.size() && !IsBlank(line[end])) ++end;
  return line.substr(start, end - start);
}

std::string ReadFirstWord(Console& console) {
  for (;;) {
    const std::string line = ReadLineWithEcho(console);
    if (const std::string_view word = FirstWord(line); !word.empty()) return std::string(word);
  }
}

bool ParseWholeNumber(std::string_view word, long long& value) {
  bool negative = false;
  if (!word.empty() && (word[0] == '+' || word[0] == '-')) {
    negative = word[0] == '-';
    word.remove_prefix(1);
  }
  int base = 10;
  if (!word.empty() && word[0] == '$') {
    base = 16;
    word.remove_prefix(1);
  }
  if (word.empty()) return false;
  unsigned long long magnitude = 0;
  const unsigned long long limit =
      static_cast<unsigned long long>(std::numeric_limits<long long>::max()) + (negative ? 1 : 0);
  for (char ch : word) {
    int digit = HexDigitValue(ch);
    if (digit < 0 || digit >= base) return false;
    if (magnitude > (limit - digit) / base) return false;
    magnitude = magnitude * base + digit;
  }
  value = negative ? static_cast<long long>(0ULL - magnitude) : static_cast<long long>(magnitude);
  return true;
}

}  // namespace radix
