// `radix show`: reports, and the other Windows-table texts that the program
// writes, for any terminal: UTF-8 with LF line ends on standard output, so
// that a report can be read without a converter.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"
#include "platform/standard_streams.h"

namespace radix {

// Why the bytes are not a text of the program ("" when they are one): a NUL,
// a CR without its LF or an LF without its CR, another control byte than
// TAB and FF, the one byte that the Windows table leaves unused.
std::string NotProgramText(std::string_view bytes);

// Shows the files named by the words one after another; a file that is
// missing, no regular file, over 64 MiB or no such text is refused in one
// line on standard error, and the others are still shown. The command has no
// options: a word of two dashes is refused unless "--" stands before it.
// Gives the exit code: 2 when a file or a word was refused or the output was
// lost, 0 otherwise.
int RunShowCommand(const std::vector<std::string>& words, Files& files, StandardOutput& out);

}  // namespace radix
