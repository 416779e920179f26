// A failed file operation as a value: which file, what was to be done with it
// and why. The file calls of platform/files.h give it back, and it is passed
// on as it is up to the face that reports it: the menus end the program with
// it ("radix: не удалось ..."), the commands refuse with it.
#pragma once

#include <optional>
#include <string>

#include "platform/program_exit.h"

namespace radix {

struct FileError {
  std::string name;
  std::string action;  // a Russian verb phrase: "создать", "открыть", "записать в"...
  std::string reason;  // the program's own Russian words, never the system's
};

// Nothing when the operation succeeded, else why it failed.
using FileFault = std::optional<FileError>;

// "не удалось <action> <name>: <reason>".
std::string FileErrorText(const FileError& error);

// The reason for an errno value.
std::string ErrnoReason(int error);

// The menus' end on a file error: the program ends in order, with exit
// code 2 and "radix: " and the error's text on standard error.
[[noreturn]] void EndWithFileError(const FileError& error);

}  // namespace radix
