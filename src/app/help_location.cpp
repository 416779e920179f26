#include "app/help_location.h"

#include <filesystem>
#include <system_error>

#include "platform/text_file.h"
#ifdef _WIN32
#include <windows.h>

#include "platform/windows_text.h"
#endif

std::string ExecutableDirectory() {
#ifdef _WIN32
  // radix.exe runs from wherever it was unpacked (a USB stick): help.dat is beside it.
  std::wstring executable(MAX_PATH, L'\0');
  DWORD length;
  while ((length = GetModuleFileNameW(nullptr, executable.data(), static_cast<DWORD>(executable.size()))) ==
         executable.size()) {
    executable.resize(executable.size() * 2);
  }
  executable.resize(length);
  const size_t slash = executable.find_last_of(L"\\/");
  return slash == std::wstring::npos ? "" : Utf8FromWide(executable.substr(0, slash));
#else
  std::error_code error;
  std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return "";
  return executable.parent_path().string();
#endif
}

std::string FindHelpFile(const std::string& program_directory) {
  if (FileExists(kHelpFileName)) return kHelpFileName;
  if (program_directory.empty()) return "";
  for (const std::string& candidate : {program_directory + "/" + kHelpFileName,
                                       program_directory + "/../share/radix/" + kHelpFileName}) {
    if (FileExists(candidate)) return candidate;
  }
  return "";
}
