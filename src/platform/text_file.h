// Text files in the current directory: CR LF line ends, single-byte text.
// Any failure of a file operation ends the program through one orderly path
// (EndProgram with exit code 2 and a line that names the file and the reason).
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

// Whether a file of that name exists; a directory of that name does not count.
bool FileExists(const std::string& name);

class TextFile {
 public:
  TextFile() = default;
  TextFile(const TextFile&) = delete;
  TextFile& operator=(const TextFile&) = delete;
  ~TextFile();  // closes quietly when still open (the program is ending)

  void Create(const std::string& name);      // create or truncate, for writing
  void OpenAppend(const std::string& name);  // for writing after what the file holds; it must exist
  void OpenRead(const std::string& name);    // for reading from the start (again, to rewind)
  void Close();
  bool IsOpen() const { return file_ != nullptr; }
  const std::string& Name() const { return name_; }

  void Write(std::string_view text);
  void WriteLine(std::string_view text = {});  // the text and CR LF

  bool AtEnd();
  // One character; false at the end of the file.
  bool ReadChar(char& ch);
  // The next line without its line end (CR LF, LF or CR); at most 255
  // characters are kept, the rest of the line is skipped.
  std::string ReadLine();
  // A whole number as on the console: blanks and line ends before it are skipped,
  // the number ends at the next blank or line end. Fails like any file fault when
  // what stands there is not a whole number.
  long long ReadWholeNumber();

 private:
  void Open(const std::string& name, const char* mode, const char* action);
  [[noreturn]] void Fail(const char* action, int error) const;
  int Peek();

  std::FILE* file_ = nullptr;
  std::string name_;
};

// The orderly end after a failed file operation: action is a Russian verb
// phrase ("создать", "открыть", "записать в"...), error an errno value.
[[noreturn]] void FailFileOperation(const std::string& name, const char* action, int error);
