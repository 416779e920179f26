#include "app/standard_streams.h"

#ifdef _WIN32
#include "platform/windows_standard_streams.h"
#endif

void UseByteExactStandardStreams() {
#ifdef _WIN32
  UseBinaryStandardStreams();
#endif
}

void PrintUtf8(std::FILE* stream, std::string_view text) {
#ifdef _WIN32
  WriteUtf8(stream, text);
#else
  std::fwrite(text.data(), 1, text.size(), stream);
#endif
}
