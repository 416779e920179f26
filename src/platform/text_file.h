// Text files that the program writes in the current directory: CR LF line ends,
// single-byte text, opened by the rules of platform/files.h. Any failure ends
// the program through one orderly path: a FileFailure (exit code 2 and a line
// that names the file and the reason, in Russian).
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "core/text_sink.h"
#include "platform/files.h"

namespace radix {

// What becomes of a file opened for writing when it cannot be written whole.
enum class IfUnfinished { kKeep, kRemove };

class TextFile final : public TextSink {
 public:
  TextFile() = default;
  TextFile(const TextFile&) = delete;
  TextFile& operator=(const TextFile&) = delete;
  ~TextFile();  // closes quietly when still open (the program is ending)

  // Creates a file that did not exist, for writing; false, and nothing opened,
  // when the name is taken by anything.
  bool CreateNew(const std::string& name);
  // For writing after what the file holds; it must exist, with one name.
  void OpenAppend(const std::string& name, IfUnfinished if_unfinished = IfUnfinished::kKeep);
  void Close();
  // Closes the file and removes it when it still holds nothing and its name
  // still leads to it (a report left before anything was written in it).
  void CloseRemovingIfEmpty();
  bool IsOpen() const { return file_ != nullptr; }
  const std::string& Name() const { return name_; }

  void Write(std::string_view text) override;
  void WriteLine(std::string_view text = {}) override;  // the text and CR LF

 private:
  // Opens by the mode; false when exclusive creation finds the name taken.
  bool Open(const std::string& name, OpenMode mode);
  [[noreturn]] void Fail(const char* action, int error);

  std::FILE* file_ = nullptr;
  std::string name_;
  IfUnfinished if_unfinished_ = IfUnfinished::kKeep;
};

}  // namespace radix
