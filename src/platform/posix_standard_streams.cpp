#include <cerrno>

#include "platform/standard_streams.h"

namespace radix {

namespace {

FileError StandardOutputError(int error) { return {"стандартный вывод", "записать на", ErrnoReason(error)}; }

}  // namespace

void UseByteExactStandardStreams() {}

void PrintUtf8(std::FILE* stream, std::string_view text) { std::fwrite(text.data(), 1, text.size(), stream); }

void StandardOutput::Print(std::string_view text) {
  if (std::fwrite(text.data(), 1, text.size(), stream_) != text.size() && first_error_ == 0) first_error_ = errno;
}

FileFault StandardOutput::Fault() {
  if (std::fflush(stream_) != 0) return StandardOutputError(first_error_ != 0 ? first_error_ : errno);
  if (std::ferror(stream_) != 0) return StandardOutputError(first_error_ != 0 ? first_error_ : EIO);
  return {};
}

}  // namespace radix
