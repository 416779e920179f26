#include "platform/file_beside.h"

#include <cerrno>
#include <cstdio>

#include "platform/files.h"

namespace radix {

namespace {

// The most names tried beside a file.
constexpr int kMostNamesBeside = 100;

FileFault WriteAndClose(std::FILE* file, const std::string& name, std::string_view bytes, bool sync) {
  FileFault fault;
  if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size()) {
    fault = FileError{name, "записать в", ErrnoReason(errno)};
  }
  if (!fault && sync) fault = SyncFile(file, name);
  const bool failed = std::ferror(file) != 0;
  const int error = errno;
  if (std::fclose(file) != 0 && !fault) fault = FileError{name, "записать", ErrnoReason(errno)};
  if (failed && !fault) fault = FileError{name, "записать", ErrnoReason(error)};
  return fault;
}

WriteOutcome Failed(FileError error) { return {Written::kFailed, std::move(error)}; }

}  // namespace

WriteOutcome WriteFileBeside(const std::string& name, std::string_view bytes, Placement placement, bool sync,
                             const char* replace_action) {
  for (int i = 0; i < kMostNamesBeside; ++i) {
    const std::string beside = name + ".new" + (i == 0 ? "" : std::to_string(i));
    const OpenedFile opened = OpenOwnFile(beside, OpenMode::kCreateNew);
    if (opened.name_taken) continue;
    if (opened.fault) return Failed(*opened.fault);
    if (FileFault fault = WriteAndClose(opened.file, beside, bytes, sync)) {
      RemoveFile(beside);
      return Failed(*fault);
    }
    if (placement == Placement::kReplace) {
      const FileFault fault = MoveFileOver(beside, name, replace_action);
      if (fault) RemoveFile(beside);
      return fault ? Failed(*fault) : WriteOutcome{};
    }
    const Placing placing = PlaceNewFile(beside, name);
    if (placing.name_taken || placing.fault) RemoveFile(beside);
    if (placing.fault) return Failed(*placing.fault);
    return {placing.name_taken ? Written::kNameTaken : Written::kDone, {}};
  }
  return {Written::kNoNameBeside, {}};
}

}  // namespace radix
