// The program's file calls, one implementation for each system
// (platform/posix_files.cpp, platform/windows_files.cpp) and one in memory for
// the tests (testing/fake_files.h). Names are UTF-8; Windows gets them as UTF-16.
// The program's own files (config.ini, tempfile.tmp, the reports, help.dat,
// the solution files) are only regular files: a symbolic link is never
// followed, and a link, a directory, a FIFO or a device under the name is
// refused (a FIFO never blocks the opening). A file opened to be written must
// have one name only (no hard link to it elsewhere). Failures are FileError
// values in the program's own Russian words.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_error.h"

namespace radix {

// How one of the program's own files is opened for writing.
enum class OpenMode {
  kAppend,     // after what the file holds; it must exist ("открыть для дополнения")
  kCreateNew,  // a file that did not exist ("создать")
};

// One of the program's own files open for writing. Destroyed while open, it
// is closed quietly (the program is ending).
class WritableFile {
 public:
  virtual ~WritableFile() = default;
  // Writes the bytes (maybe buffered; "записать в").
  virtual FileFault Write(std::string_view bytes) = 0;
  // Writes out what is buffered and waits until it is on the disk ("записать").
  virtual FileFault Sync() = 0;
  // Closes the file; a fault when anything written to it was lost ("записать").
  virtual FileFault Close() = 0;
  // Whether the file holds nothing (what is buffered is written out first)
  // and its name still leads to it.
  virtual bool StillEmptyUnderName() = 0;
};

struct OpenedFile {
  std::unique_ptr<WritableFile> file;  // null when not opened
  bool name_taken = false;             // kCreateNew: anything at all stood under the name
  FileFault fault;
};

// Puts the file from under the name to, unless anything stands under it
// (made meanwhile, too): then name_taken, and from stays.
struct Placing {
  bool name_taken = false;
  FileFault fault;
};

// Whether anything at all stands under a name; the fault ("проверить") when
// that cannot be told.
struct NameLook {
  bool taken = false;
  FileFault fault;
};

// A whole file read into memory, at most a limit of bytes: a file that holds
// more is too_large (and bytes holds the limit and one byte).
struct WholeFile {
  std::string bytes;
  bool too_large = false;
  FileFault fault;
};

// The names in a folder, "." and ".." left out, in no order; the fault
// ("прочитать") when it cannot be read.
struct FolderListing {
  std::vector<std::string> names;
  FileFault fault;
};

// A file that several instances of the program share in one folder
// (tempfile.tmp): the first one to open it empties it, a later one leaves what
// the running ones wrote. Each append is whole, under a lock that the other
// instances wait for, and goes only into the very file opened at the start,
// with one name.
class SharedFile {
 public:
  virtual ~SharedFile() = default;
  // Appends the bytes ("открыть для дополнения", "записать в").
  virtual FileFault Append(std::string_view bytes) = 0;
};

struct OpenedSharedFile {
  std::unique_ptr<SharedFile> file;  // null when not opened
  FileFault fault;
};

// Every file operation of the program, abstract so that the tests can give it
// a disk of their own (testing/fake_files.h).
class Files {
 public:
  virtual ~Files() = default;

  // Whether a regular file of that name exists; a link, a directory and the
  // like of that name do not count.
  virtual bool FileExists(const std::string& name) = 0;
  // What stands under the name: a file, a directory, a link (even one that
  // leads nowhere) all take it.
  virtual NameLook LookAtName(const std::string& name) = 0;
  // Whether the name leads to a directory, through links too.
  virtual bool IsDirectory(const std::string& name) = 0;
  // A fault when something other than a regular file stands under the name
  // (action says what was to be done with it); a missing name is fine.
  virtual FileFault RefuseAllButRegular(const std::string& name, const char* action) = 0;

  // The name of a file in a folder, with the system's separator.
  virtual std::string PathInFolder(const std::string& folder, const std::string& name) = 0;

  // Opens one of the program's own files for writing.
  virtual OpenedFile OpenOwnFile(const std::string& name, OpenMode mode) = 0;
  // Puts the file from in the place of to in one step, replacing what was
  // there (the error names to, with action). from stays when it fails.
  virtual FileFault MoveFileOver(const std::string& from, const std::string& to, const char* action) = 0;
  virtual Placing PlaceNewFile(const std::string& from, const std::string& to) = 0;
  // Removes a file quietly (one half written is no use to anyone).
  virtual void RemoveFile(const std::string& name) = 0;
  // Makes the folder and those above it that are missing; fine when it is there.
  virtual FileFault MakeDirectories(const std::string& path) = 0;

  // The calls that put a set of files in place (app/staged_set.h).
  // Makes one folder; anything under its name already is a fault ("создать").
  virtual FileFault MakeDirectory(const std::string& path) = 0;
  virtual FolderListing ListDirectory(const std::string& path) = 0;
  // Gives the file or folder from the name to, never over anything that
  // stands there ("переместить в", naming to); from stays when it fails.
  virtual FileFault RenameEntry(const std::string& from, const std::string& to) = 0;
  // Removes an empty folder ("удалить").
  virtual FileFault RemoveEmptyDirectory(const std::string& path) = 0;
  // Waits until the folder's names as they are now are on the disk
  // ("записать"); nothing to do on Windows, whose renames are written through.
  virtual FileFault SyncDirectory(const std::string& path) = 0;

  // One of the program's own files (the rules above).
  virtual WholeFile ReadOwnFile(const std::string& name, size_t most_bytes) = 0;
  // Whatever the name leads to, links followed: a file, a pipe, a device.
  virtual WholeFile ReadInputFile(const std::string& name, size_t most_bytes) = 0;

  // Opens the shared file, making it when missing ("создать" in the errors);
  // a regular file with other names is made anew.
  virtual OpenedSharedFile OpenSharedFile(const std::string& name) = 0;
};

// The files of the system the program was built for.
std::unique_ptr<Files> MakeSystemFiles();

// The folder of the running executable ("" when unknown).
std::string ExecutableDirectory();

// Passing the file-size limit (ulimit -f) makes a write fail instead of ending
// the program (SIGXFSZ ignored); nothing on Windows.
void WriteFailsPastFileSizeLimit();

// Why a file is not the program's own: a hard link to it, or another file put
// in place of the one it opened.
inline constexpr const char* kNotOwnFileReason = "Это не файл программы: его подменили или у него есть другие имена";

}  // namespace radix
