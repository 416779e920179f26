#include "app/help_location.h"

#include "platform/files.h"

namespace radix {

std::string FindHelpFile(const std::string& program_directory) {
  if (FileExists(kHelpFileName)) return kHelpFileName;
  if (program_directory.empty()) return "";
  for (const std::string& candidate :
       {program_directory + "/" + kHelpFileName, program_directory + "/../share/radix/" + kHelpFileName}) {
    if (FileExists(candidate)) return candidate;
  }
  return "";
}

}  // namespace radix
