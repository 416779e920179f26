// The few POSIX calls that the tests use to set up their folders, for the
// tests of radix.exe (included in every test file of the Windows build): a
// link made as Windows makes one (a reparse point), a directory, a temporary
// folder, a pipe. Windows has no FIFO, so the cases with one are Linux's only.
#pragma once

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdlib>
#include <string>

#include "platform/windows_text.h"

inline int symlink(const char* target, const char* name) {
  const DWORD directory = GetFileAttributesW(radix::WideFromUtf8(target).c_str());
  DWORD flags = SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE;
  if (directory != INVALID_FILE_ATTRIBUTES && (directory & FILE_ATTRIBUTE_DIRECTORY)) {
    flags |= SYMBOLIC_LINK_FLAG_DIRECTORY;
  }
  return CreateSymbolicLinkW(radix::WideFromUtf8(name).c_str(), radix::WideFromUtf8(target).c_str(), flags) ? 0 : -1;
}

inline int link(const char* existing, const char* name) {
  return CreateHardLinkW(radix::WideFromUtf8(name).c_str(), radix::WideFromUtf8(existing).c_str(), nullptr) ? 0 : -1;
}

inline int mkdir(const char* name, int) {
  return CreateDirectoryW(radix::WideFromUtf8(name).c_str(), nullptr) ? 0 : -1;
}

// Fills the XXXXXX at the end of the pattern with the first free name made and
// makes the folder.
inline char* mkdtemp(char* pattern) {
  std::string text = pattern;
  const size_t x = text.size() - 6;
  for (unsigned attempt = GetTickCount() ^ GetCurrentProcessId();; ++attempt) {
    std::string suffix = std::to_string(attempt % 1000000);
    text.replace(x, 6, std::string(6 - suffix.size(), '0') + suffix);
    if (CreateDirectoryW(radix::WideFromUtf8(text).c_str(), nullptr)) break;
    if (GetLastError() != ERROR_ALREADY_EXISTS) return nullptr;
  }
  text.copy(pattern, text.size());
  return pattern;
}

inline int pipe(int ends[2]) { return _pipe(ends, 65536, _O_BINARY); }
