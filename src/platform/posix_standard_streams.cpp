#include <cerrno>

#include "platform/standard_streams.h"

namespace radix {

namespace {

int standard_output_error = 0;  // the errno of the first failed write to stdout

FileError StandardOutputError(int error) { return {"стандартный вывод", "записать на", ErrnoReason(error)}; }

}  // namespace

void UseByteExactStandardStreams() {}

void PrintUtf8(std::FILE* stream, std::string_view text) {
  if (std::fwrite(text.data(), 1, text.size(), stream) != text.size() && stream == stdout &&
      standard_output_error == 0) {
    standard_output_error = errno;
  }
}

FileFault StandardOutputFault() {
  if (std::fflush(stdout) != 0) return StandardOutputError(standard_output_error != 0 ? standard_output_error : errno);
  if (std::ferror(stdout) != 0) return StandardOutputError(standard_output_error != 0 ? standard_output_error : EIO);
  return {};
}

}  // namespace radix
