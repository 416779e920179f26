// A file written whole before it takes its name: the bytes go into a new file
// beside it, under a name of the writer's own (NAME.new, or NAME.new1 and on
// when that is taken, by another instance too), which is then renamed. A
// reader of NAME sees the old file or the new one, never part of one; a
// writer that fails or is killed leaves nothing under NAME.
#pragma once

#include <string>
#include <string_view>

#include "platform/files.h"

namespace radix {

enum class Placement {
  kReplace,       // whatever stands under the name is replaced
  kKeepExisting,  // a name taken, even meanwhile, is left as it is
};

enum class Written {
  kDone,
  kNameTaken,     // kKeepExisting: the name was taken; nothing is left
  kNoNameBeside,  // every name beside it tried is taken
  kFailed,        // the fault says why; nothing is left
};

struct WriteOutcome {
  Written written = Written::kDone;
  FileFault fault;
};

// sync: on the disk before it is renamed. replace_action is what the error of
// a failed rename says was to be done with the name.
WriteOutcome WriteFileBeside(Files& files, const std::string& name, std::string_view bytes, Placement placement,
                             bool sync, const char* replace_action);

}  // namespace radix
