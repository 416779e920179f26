// The program's file calls, one set for each system (platform/posix_files.cpp,
// platform/windows_files.cpp). Names are UTF-8; Windows gets them as UTF-16.
// The program's own files (config.ini, tempfile.tmp, the reports, help.dat,
// the solution files) are only regular files: a symbolic link is never
// followed, and a link, a directory, a FIFO or a device under the name is
// refused (a FIFO never blocks the opening). A file opened to be written must
// have one name only (no hard link to it elsewhere). Failures are FileError
// values in the program's own Russian words.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "platform/file_error.h"

namespace radix {

// Whether a regular file of that name exists; a link, a directory and the
// like of that name do not count.
bool FileExists(const std::string& name);
// Whether anything at all stands under the name: a file, a directory, a link
// (even one that leads nowhere). When that cannot be told, the program ends
// (FileFailure, "проверить").
bool NameTaken(const std::string& name);
// Whether the name leads to a directory, through links too.
bool IsDirectory(const std::string& name);
// A fault when something other than a regular file stands under the name
// (action says what was to be done with it); a missing name is fine.
FileFault RefuseAllButRegular(const std::string& name, const char* action);

// The name of a file in a folder, with the system's separator.
std::string PathInFolder(const std::string& folder, const std::string& name);

// How one of the program's own files is opened for writing.
enum class OpenMode {
  kAppend,     // after what the file holds; it must exist ("открыть для дополнения")
  kCreateNew,  // a file that did not exist ("создать")
};

struct OpenedFile {
  std::FILE* file = nullptr;  // binary; null when not opened
  bool name_taken = false;    // kCreateNew: anything at all stood under the name
  FileFault fault;
};

// Opens one of the program's own files for writing.
OpenedFile OpenOwnFile(const std::string& name, OpenMode mode);
// Writes out what is buffered and waits until it is on the disk ("записать").
FileFault SyncFile(std::FILE* file, const std::string& name);

// Puts the file from in the place of to in one step, replacing what was there
// (the error names to, with action). from stays when it fails.
FileFault MoveFileOver(const std::string& from, const std::string& to, const char* action);
// Puts the file from under the name to, unless anything stands under it
// (made meanwhile, too): then name_taken, and from stays.
struct Placing {
  bool name_taken = false;
  FileFault fault;
};
Placing PlaceNewFile(const std::string& from, const std::string& to);
// Removes a file quietly (one half written is no use to anyone).
void RemoveFile(const std::string& name);
// Whether the file open as file holds nothing (what is buffered is written
// out first) and the name still leads to it.
bool StillEmptyUnderName(std::FILE* file, const std::string& name);

// Makes the folder and those above it that are missing; fine when it is there.
FileFault MakeDirectories(const std::string& path);

// A whole file read into memory, at most a limit of bytes: a file that holds
// more is too_large (and bytes holds the limit and one byte).
struct WholeFile {
  std::string bytes;
  bool too_large = false;
  FileFault fault;
};
// One of the program's own files (the rules above).
WholeFile ReadOwnFile(const std::string& name, size_t most_bytes);
// Whatever the name leads to, links followed: a file, a pipe, a device.
WholeFile ReadInputFile(const std::string& name, size_t most_bytes);

// The folder of the running executable ("" when unknown).
std::string ExecutableDirectory();

// Passing the file-size limit (ulimit -f) makes a write fail instead of ending
// the program (SIGXFSZ ignored); nothing on Windows.
void WriteFailsPastFileSizeLimit();

// A file that several instances of the program share in one folder
// (tempfile.tmp): the first one to open it empties it, a later one leaves what
// the running ones wrote. Each append is whole, under a lock that the other
// instances wait for, and goes only into the very file opened at the start,
// with one name.
class SharedFile {
 public:
  SharedFile() = default;
  SharedFile(const SharedFile&) = delete;
  SharedFile& operator=(const SharedFile&) = delete;
  ~SharedFile();

  // Opens the file, making it when missing ("создать" in the errors); a
  // regular file with other names is made anew.
  FileFault Open(const std::string& name);
  // Appends the bytes ("открыть для дополнения", "записать в").
  FileFault Append(std::string_view bytes);

 private:
  std::string name_;
  std::intptr_t handle_ = -1;  // the file held open for the run: a descriptor, or a HANDLE
  std::uint64_t device_ = 0;
  std::uint64_t file_id_ = 0;
};

// Why a file is not the program's own: a hard link to it, or another file put
// in place of the one it opened.
inline constexpr const char* kNotOwnFileReason = "Это не файл программы: его подменили или у него есть другие имена";

}  // namespace radix
