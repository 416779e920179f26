#include "platform/file_beside.h"

#include <cerrno>

#include "platform/command_signals.h"
#include "platform/files.h"

namespace radix {

namespace {

// The most names tried beside a file.
constexpr int kMostNamesBeside = 100;

// The first fault of the writing, the syncing and the closing.
FileFault WriteAndClose(WritableFile& file, std::string_view bytes, bool sync) {
  FileFault fault = file.Write(bytes);
  if (!fault && sync) fault = file.Sync();
  FileFault closing = file.Close();
  return fault ? fault : closing;
}

WriteOutcome Failed(FileError error) { return {Written::kFailed, std::move(error)}; }

}  // namespace

WriteOutcome WriteFileBeside(Files& files, const std::string& name, std::string_view bytes, Placement placement,
                             bool sync, const char* replace_action) {
  for (int i = 0; i < kMostNamesBeside; ++i) {
    const std::string beside = name + ".new" + (i == 0 ? "" : std::to_string(i));
    const OpenedFile opened = files.OpenOwnFile(beside, OpenMode::kCreateNew);
    if (opened.name_taken) continue;
    if (opened.fault) return Failed(*opened.fault);
    FileFault fault = WriteAndClose(*opened.file, bytes, sync);
    // A command stopped by a signal abandons the file before it takes its name.
    if (!fault && NotedSignalCode() != 0) fault = FileError{name, "записать", ErrnoReason(EINTR)};
    if (fault) {
      files.RemoveFile(beside);
      return Failed(*fault);
    }
    if (placement == Placement::kReplace) {
      fault = files.MoveFileOver(beside, name, replace_action);
      if (fault) files.RemoveFile(beside);
      return fault ? Failed(*fault) : WriteOutcome{};
    }
    const Placing placing = files.PlaceNewFile(beside, name);
    if (placing.name_taken || placing.fault) files.RemoveFile(beside);
    if (placing.fault) return Failed(*placing.fault);
    return {placing.name_taken ? Written::kNameTaken : Written::kDone, {}};
  }
  return {Written::kNoNameBeside, {}};
}

}  // namespace radix
