// Text files in the current directory: CR LF line ends, single-byte text.
// Only regular files are opened or created, and a symbolic link is never
// followed: a link, a directory, a FIFO or a device under the name is refused
// (a FIFO never blocks the opening). Any failure of a file operation ends the
// program through one orderly path (EndProgram with exit code 2 and a line
// that names the file and the reason, in Russian).
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "core/text_sink.h"

// Whether a regular file of that name exists; a link, a directory and the
// like of that name do not count.
bool FileExists(const std::string& name);
// Whether anything at all stands under the name: a file, a directory, a link
// (even one that leads nowhere).
bool NameTaken(const std::string& name);

// Ends the program when something other than a regular file stands under the
// name (action says what was to be done with it); a missing name is fine.
void RefuseAllButRegular(const std::string& name, const char* action);
// Removes a file quietly (one half written is no use to anyone).
void RemoveFile(const std::string& name);
// Puts the file from in the place of to in one step, replacing what was
// there; when that fails, from is removed and the program ends (action says
// what was to be done with to).
void MoveFileOver(const std::string& from, const std::string& to, const char* action);

class TextFile final : public TextSink {
 public:
  TextFile() = default;
  TextFile(const TextFile&) = delete;
  TextFile& operator=(const TextFile&) = delete;
  ~TextFile();  // closes quietly when still open (the program is ending)

  // Creates the file anew, for writing: a regular file of that name is removed
  // first (another name linked to the same file keeps its contents), anything
  // else under the name is refused.
  void Create(const std::string& name);
  // Creates a file that did not exist, for writing; false, and nothing opened,
  // when the name is taken by anything.
  bool CreateNew(const std::string& name);
  void OpenAppend(const std::string& name);  // for writing after what the file holds; it must exist
  void OpenRead(const std::string& name);    // for reading from the start (again, to rewind)
  // Writes out what is buffered and waits until it is on the disk.
  void Sync();
  void Close();
  bool IsOpen() const { return file_ != nullptr; }
  const std::string& Name() const { return name_; }
  long long Size();  // the size of the open file in bytes

  void Write(std::string_view text) override;
  void WriteLine(std::string_view text = {}) override;  // the text and CR LF

  bool AtEnd();
  // One character; false at the end of the file.
  bool ReadChar(char& ch);
  // The next line without its line end (CR LF, LF or CR); at most 255
  // characters are kept, the rest of the line is skipped.
  std::string ReadLine();

 private:
  // Opens with open(2) flags; false when exclusive creation finds the name taken.
  bool Open(const std::string& name, int flags, const char* action);
  [[noreturn]] void Fail(const char* action, int error) const;
  int Peek();

  std::FILE* file_ = nullptr;
  std::string name_;
};

// The orderly end after a failed file operation: action is a Russian verb
// phrase ("создать", "открыть", "записать в"...), error an errno value.
[[noreturn]] void FailFileOperation(const std::string& name, const char* action, int error);
// The same with the reason in words.
[[noreturn]] void FailFileOperation(const std::string& name, const char* action, const std::string& reason);
