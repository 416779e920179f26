#include "app/solution_output.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "core/code_pages.h"
#include "platform/command_signals.h"
#include "platform/file_beside.h"
#include "platform/files.h"
#include "platform/standard_streams.h"
#include "ui/word_arguments.h"

namespace radix {

namespace {

[[noreturn]] void RefuseName(const std::string& path, const char* reason) {
  throw BadInput{"файл «" + path + "»: " + reason};
}

// A failure is told of the solution's own file, whichever file beside it failed.
[[noreturn]] void RefuseFailure(const std::string& path, FileError error) {
  error.name = path;
  throw BadInput{FileErrorText(error)};
}

// The UTF-8 of every CP1251 byte, made once: a worksheet of thousands of
// solutions goes through here.
const std::array<std::string, 256>& Utf8OfWindowsBytes() {
  static const std::array<std::string, 256> kUtf8 = [] {
    std::array<std::string, 256> utf8;
    for (int code = 0; code < 256; ++code) utf8[code] = WindowsToUtf8(std::string(1, static_cast<char>(code)));
    return utf8;
  }();
  return kUtf8;
}

// Whether anything stands under the name; one that cannot be looked at is a failure.
bool Taken(Files& files, const std::string& path) {
  const NameLook look = files.LookAtName(path);
  if (look.fault) RefuseFailure(path, *look.fault);
  return look.taken;
}

// Where the run of ASCII from start ends: at the first byte from 0x80 up or at
// the end, found eight bytes at a time.
std::size_t AsciiRunEnd(std::string_view line, std::size_t start) {
  constexpr std::uint64_t kHighBits = 0x8080808080808080;
  std::size_t end = start;
  for (std::uint64_t eight = 0; end + sizeof eight <= line.size(); end += sizeof eight) {
    std::memcpy(&eight, line.data() + end, sizeof eight);
    if ((eight & kHighBits) != 0) break;
  }
  while (end < line.size() && static_cast<unsigned char>(line[end]) < 0x80) ++end;
  return end;
}

}  // namespace

Utf8Blocks::Utf8Blocks(StandardOutput& out) : out_(out) { block_.reserve(kBlockBytes + 2); }

// ASCII is the same in both: a run goes over at once, cut where the block fills.
void Utf8Blocks::PutFileText(std::string_view text) {
  const std::array<std::string, 256>& utf8 = Utf8OfWindowsBytes();
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = AsciiRunEnd(text, start);
    while (start < end) {
      const std::size_t part = std::min(end - start, kBlockBytes - block_.size());
      block_.append(text, start, part);
      start += part;
      WriteOutWhenFull();
    }
    if (end == text.size()) break;
    block_ += utf8[static_cast<unsigned char>(text[end])];
    WriteOutWhenFull();
    start = end + 1;
  }
}

void Utf8Blocks::PutUtf8(std::string_view text) {
  block_ += text;
  WriteOutWhenFull();
}

void Utf8Blocks::Flush() {
  out_.Print(block_);
  block_.clear();
}

void Utf8Blocks::WriteOutWhenFull() {
  if (block_.size() >= kBlockBytes) Flush();
}

void WriteUtf8Lines(StandardOutput& out, const std::vector<std::string>& lines) {
  Utf8Blocks blocks(out);
  for (const std::string& line : lines) {
    blocks.PutFileText(line);
    blocks.PutUtf8("\n");
  }
  blocks.Flush();
}

void WriteSolutionFile(Files& files, const std::string& path, const std::vector<std::string>& lines, bool replace) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  WriteWholeFile(files, path, text, replace);
}

void WriteWholeFile(Files& files, const std::string& path, std::string_view bytes, bool replace) {
  const bool taken = Taken(files, path);
  if (taken && !replace) RefuseName(path, "уже есть (--force заменит обычный файл)");
  if (taken && !files.FileExists(path)) RefuseName(path, "это не обычный файл, его нельзя заменить");
  const SignalsNoted noted;
  const WriteOutcome outcome =
      WriteFileBeside(files, path, bytes, replace ? Placement::kReplace : Placement::kKeepExisting, false, "заменить");
  StopIfSignalled();
  switch (outcome.written) {
    case Written::kDone: return;
    case Written::kNameTaken: RefuseName(path, "уже есть (--force заменит обычный файл)");
    case Written::kNoNameBeside: RefuseName(path, "не удалось создать новый файл рядом с ним");
    case Written::kFailed:
      if (outcome.fault->action == "заменить") RefuseName(path, "не удалось заменить");
      RefuseFailure(path, *outcome.fault);
  }
}

}  // namespace radix
