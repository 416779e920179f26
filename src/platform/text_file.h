// Text files that the program writes in the current directory: CR LF line ends,
// single-byte text, opened by the rules of platform/files.h. A write that
// fails is kept as the file's fault: nothing more is written, and Close gives
// the fault to the one who reports it.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/text_sink.h"
#include "platform/files.h"

namespace radix {

// What becomes of a file opened for writing when it cannot be written whole.
enum class IfUnfinished { kKeep, kRemove };

class TextFile final : public TextSink {
 public:
  // The files must outlive the TextFile.
  explicit TextFile(Files& files) : files_(files) {}
  TextFile(const TextFile&) = delete;
  TextFile& operator=(const TextFile&) = delete;
  ~TextFile() override;  // closes quietly when still open (the program is ending)

  // For writing after what the file holds; it must exist, with one name.
  FileFault OpenAppend(const std::string& name, IfUnfinished if_unfinished = IfUnfinished::kKeep);
  // Closes the file; the first fault of its writes or of the closing.
  FileFault Close();
  // Closes the file and removes it when it still holds nothing and its name
  // still leads to it (a report left before anything was written in it).
  void CloseRemovingIfEmpty();
  bool IsOpen() const { return file_ != nullptr; }
  const std::string& Name() const { return name_; }

  void Write(std::string_view text) override;
  void WriteLine(std::string_view text = {}) override;  // the text and CR LF

 private:
  // Keeps the first fault; an unfinished file to be removed goes at once.
  void Fail(FileError error);

  Files& files_;
  std::unique_ptr<WritableFile> file_;
  std::string name_;
  IfUnfinished if_unfinished_ = IfUnfinished::kKeep;
  FileFault fault_;
};

}  // namespace radix
