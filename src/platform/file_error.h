// A failed file operation as a value: which file, what was to be done with it
// and why. The file calls of platform/files.h give it back; the menus end the
// program with it ("radix: не удалось ..."), radix solve refuses with it.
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

// A file error that ends the program in order (exit code 2, "radix: " and the
// error's text): thrown where the caller is the menus, caught as a FileError
// where radix solve refuses with it.
struct FileFailure : ProgramExit {
  FileError error;
};

[[noreturn]] void FailFile(FileError error);
inline void FailOn(const FileFault& fault) {
  if (fault) FailFile(*fault);
}

}  // namespace radix
