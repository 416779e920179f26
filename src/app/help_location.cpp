#include "app/help_location.h"

#include "platform/files.h"

namespace radix {

std::string FindHelpFile(Files& files, const std::string& program_directory) {
  if (files.FileExists(kHelpFileName)) return kHelpFileName;
  if (program_directory.empty()) return "";
  for (const std::string& candidate :
       {program_directory + "/" + kHelpFileName, program_directory + "/../share/radix/" + kHelpFileName}) {
    if (files.FileExists(candidate)) return candidate;
  }
  return "";
}

}  // namespace radix
