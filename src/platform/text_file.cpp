#include "platform/text_file.h"

namespace radix {

TextFile::~TextFile() = default;

// Appending is only ever to a file that exists: a report that has gone during
// the run is a file fault, not a file to make anew.
FileFault TextFile::OpenAppend(const std::string& name, IfUnfinished if_unfinished) {
  if (file_ != nullptr) file_.reset();
  name_ = name;
  fault_.reset();
  if_unfinished_ = if_unfinished;
  OpenedFile opened = files_.OpenOwnFile(name, OpenMode::kAppend);
  file_ = std::move(opened.file);
  return opened.fault;
}

FileFault TextFile::Close() {
  if (file_ != nullptr) {
    FileFault closing = file_->Close();
    file_.reset();
    if (closing) Fail(*closing);
  }
  return fault_;
}

void TextFile::CloseRemovingIfEmpty() {
  if (file_ == nullptr) return;
  const bool empty = file_->StillEmptyUnderName();
  file_->Close();
  file_.reset();
  if (empty) files_.RemoveFile(name_);
}

void TextFile::Write(std::string_view text) {
  if (file_ == nullptr || fault_) return;
  if (FileFault fault = file_->Write(text)) Fail(*fault);
}

void TextFile::WriteLine(std::string_view text) {
  Write(text);
  Write("\r\n");
}

void TextFile::Fail(FileError error) {
  if (!fault_) fault_ = std::move(error);
  if (if_unfinished_ == IfUnfinished::kRemove) {
    file_.reset();
    files_.RemoveFile(name_);
  }
}

}  // namespace radix
