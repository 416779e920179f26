// The fuzz targets that read files work in a temporary directory of their
// own, made on the first input and removed when the process ends.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

inline void EnterScratchDirectory() {
  // Kept on the heap: the removal at exit must still find the name.
  static const std::string* directory = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "radix-fuzz-XXXXXX").string();
    auto* made = new std::string(mkdtemp(pattern.data()));
    std::filesystem::current_path(*made);
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(*directory, ignored);
    });
    return made;
  }();
}

inline void WriteScratchFile(const char* name, const uint8_t* data, size_t size) {
  std::ofstream(name, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}
