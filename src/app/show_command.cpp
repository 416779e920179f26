#include "app/show_command.h"

#include <cstdio>

#include "app/command_exit.h"
#include "app/command_line.h"
#include "core/code_pages.h"
#include "platform/files.h"
#include "platform/standard_streams.h"
#include "ui/word_arguments.h"

namespace radix {

namespace {

// The reports of the program stay far below this.
constexpr size_t kMostShownBytes = 64 * 1024 * 1024;
constexpr unsigned char kUnusedWindowsCode = 0x98;

bool IsAllowedControl(unsigned char byte) { return byte == '\t' || byte == '\f'; }

std::string ByteAt(unsigned char byte, int line) {
  char text[64];
  std::snprintf(text, sizeof text, "байт 0x%02X в строке %d", byte, line);
  return text;
}

// The text with every CR LF an LF.
std::string WithLfEnds(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size());
  for (size_t pos = 0; pos < bytes.size(); ++pos) {
    if (bytes[pos] != '\r') text += bytes[pos];
  }
  return text;
}

void Refuse(const std::string& text) { PrintUtf8(stderr, RefusalLine("radix show", text)); }

// Shows one file; false when it was refused.
bool ShowFile(Files& files, const std::string& name, StandardOutput& out) {
  const WholeFile file = files.ReadOwnFile(name, kMostShownBytes);
  if (file.fault) {
    Refuse(FileErrorText(*file.fault));
    return false;
  }
  if (file.too_large) {
    Refuse(name + ": файл больше 64 МБ");
    return false;
  }
  if (const std::string why = NotProgramText(file.bytes); !why.empty()) {
    Refuse(name + ": это не текст программы в кодировке Windows-1251 (" + why + ")");
    return false;
  }
  out.Print(WindowsToUtf8(WithLfEnds(file.bytes)));
  return true;
}

// No options: "--" ends them, before a file whose name starts with two dashes.
const CommandGrammar kShowGrammar{{}, [](const std::string& option) { return UnknownOption(option, "radix --help"); }};

int ShowCommand(const std::vector<std::string>& words, Files& files, StandardOutput& out) {
  const std::vector<std::string> names = ParseCommandLine(words, kShowGrammar).words;
  if (names.empty()) throw BadInput{"назовите файлы: radix show FILE..."};
  bool all_shown = true;
  for (const std::string& name : names) all_shown = ShowFile(files, name, out) && all_shown;
  return all_shown ? kExitDone : kExitRefused;
}

}  // namespace

std::string NotProgramText(std::string_view bytes) {
  int line = 1;
  for (size_t pos = 0; pos < bytes.size(); ++pos) {
    const auto byte = static_cast<unsigned char>(bytes[pos]);
    if (byte == '\r' && pos + 1 < bytes.size() && bytes[pos + 1] == '\n') {
      ++pos;
      ++line;
    } else if ((byte < 32 && !IsAllowedControl(byte)) || byte == 127 || byte == kUnusedWindowsCode) {
      return ByteAt(byte, line);
    }
  }
  return {};
}

int RunShowCommand(const std::vector<std::string>& words, Files& files, StandardOutput& out) {
  return RunCommand("radix show", out, [&] { return ShowCommand(words, files, out); });
}

}  // namespace radix
