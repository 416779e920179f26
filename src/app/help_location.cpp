#include "app/help_location.h"

#include <filesystem>
#include <system_error>

#include "platform/text_file.h"

std::string ExecutableDirectory() {
  std::error_code error;
  std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return "";
  return executable.parent_path().string();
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
