// Where a solution goes: standard output as UTF-8 with LF line ends, or a
// file as the reports are written, CP1251 with CR LF.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"
#include "platform/standard_streams.h"

namespace radix {

// Text on its way to a stream (standard output) as UTF-8, in blocks: file
// text (CP1251) is recoded straight into the block, and a block goes out in
// one write once it holds kBlockBytes, ending with a whole character. What is
// left goes out at Flush.
class Utf8Blocks {
 public:
  static constexpr std::size_t kBlockBytes = 128 * 1024;

  explicit Utf8Blocks(StandardOutput& out);

  void PutFileText(std::string_view text);
  void PutUtf8(std::string_view text);
  void Flush();

 private:
  void WriteOutWhenFull();

  StandardOutput& out_;
  std::string block_;
};

// Writes the lines (file text, CP1251) as UTF-8, each ended by LF.
void WriteUtf8Lines(StandardOutput& out, const std::vector<std::string>& lines);

// Writes the lines into a new file, each ended by CR LF; a link is never
// followed. The file is written whole beside the name and then takes it
// (platform/file_beside.h): an existing name, or one taken meanwhile, is
// refused, unless replace is set and it is a regular file, which is then
// replaced. A refusal or a failure throws BadInput and leaves no file of its own.
void WriteSolutionFile(Files& files, const std::string& path, const std::vector<std::string>& lines, bool replace);
// The same with the file's bytes as they are.
void WriteWholeFile(Files& files, const std::string& path, std::string_view bytes, bool replace);

}  // namespace radix
