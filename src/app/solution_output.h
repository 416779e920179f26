// Where a solution goes: standard output as UTF-8 with LF line ends, or a
// file as the reports are written, CP1251 with CR LF.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"

namespace radix {

// Writes the lines (file text, CP1251) as UTF-8, each ended by LF.
void WriteUtf8Lines(std::FILE* out, const std::vector<std::string>& lines);

// Writes the lines into a new file, each ended by CR LF; a link is never
// followed. The file is written whole beside the name and then takes it
// (platform/file_beside.h): an existing name, or one taken meanwhile, is
// refused, unless replace is set and it is a regular file, which is then
// replaced. A refusal or a failure throws BadInput and leaves no file of its own.
void WriteSolutionFile(Files& files, const std::string& path, const std::vector<std::string>& lines, bool replace);
// The same with the file's bytes as they are.
void WriteWholeFile(Files& files, const std::string& path, std::string_view bytes, bool replace);

}  // namespace radix
