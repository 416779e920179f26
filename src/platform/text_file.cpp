#include "platform/text_file.h"

#include <cerrno>

namespace radix {

TextFile::~TextFile() {
  if (file_ != nullptr) std::fclose(file_);
}

bool TextFile::Open(const std::string& name, OpenMode mode) {
  if (file_ != nullptr) Close();
  name_ = name;
  if_unfinished_ = IfUnfinished::kKeep;
  const OpenedFile opened = OpenOwnFile(name, mode);
  FailOn(opened.fault);
  file_ = opened.file;
  return !opened.name_taken;
}

bool TextFile::CreateNew(const std::string& name) { return Open(name, OpenMode::kCreateNew); }

// Appending is only ever to a file that exists: a report or the scratch file
// that has gone during the run is a file fault, not a file to make anew.
void TextFile::OpenAppend(const std::string& name, IfUnfinished if_unfinished) {
  Open(name, OpenMode::kAppend);
  if_unfinished_ = if_unfinished;
}

void TextFile::Close() {
  if (file_ == nullptr) return;
  std::FILE* file = file_;
  file_ = nullptr;
  bool failed = std::ferror(file) != 0;
  int error = errno;
  if (std::fclose(file) != 0) {
    failed = true;
    error = errno;
  }
  if (failed) Fail("записать", error);
}

void TextFile::CloseRemovingIfEmpty() {
  if (file_ == nullptr) return;
  const bool empty = StillEmptyUnderName(file_, name_);
  std::fclose(file_);
  file_ = nullptr;
  if (empty) RemoveFile(name_);
}

void TextFile::Write(std::string_view text) {
  if (text.empty()) return;  // an empty view may have no data at all
  if (std::fwrite(text.data(), 1, text.size(), file_) != text.size()) Fail("записать в", errno);
}

void TextFile::WriteLine(std::string_view text) {
  Write(text);
  Write("\r\n");
}

void TextFile::Fail(const char* action, int error) {
  if (if_unfinished_ == IfUnfinished::kRemove) {
    if (file_ != nullptr) std::fclose(file_);
    file_ = nullptr;
    RemoveFile(name_);
  }
  FailFile({name_, action, ErrnoReason(error)});
}

}  // namespace radix
