#include "help/help_location.h"

#include <filesystem>
#include <system_error>

#include "platform/text_file.h"

namespace {
std::string program_directory_override;
}

std::string ProgramDirectory() {
  if (!program_directory_override.empty()) return program_directory_override;
  std::error_code error;
  std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return "";
  return executable.parent_path().string();
}

void SetProgramDirectory(const std::string& directory) { program_directory_override = directory; }

std::string FindHelpFile() {
  if (FileExists(kHelpFileName)) return kHelpFileName;
  std::string directory = ProgramDirectory();
  if (directory.empty()) return "";
  for (const std::string& candidate : {directory + "/" + kHelpFileName,
                                       directory + "/../share/radix/" + kHelpFileName}) {
    if (FileExists(candidate)) return candidate;
  }
  return "";
}
