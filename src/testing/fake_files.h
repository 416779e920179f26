// A disk in memory for the tests: regular files and folders by name, a record
// of what was created, replaced and removed, and faults on call: the Nth
// write, sync or rename of a name fails, as a full disk would (a folder's
// sync counts under the folder's name, a rename under the name it gives). Names are
// taken as they are ("a/b" is the file b in the folder a); "." is there from
// the start.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/files.h"

namespace radix {

// The calls that a fault can be set on.
enum class FileCall { kWrite, kSync, kRename };

class FakeFiles final : public Files {
 public:
  // What happened to a name, in order.
  struct Change {
    enum Kind { kCreated, kReplaced, kRemoved } kind;
    std::string name;
    bool operator==(const Change&) const = default;
  };

  FakeFiles();

  // The nth call (from 1) of the kind on the name fails with the reason;
  // an empty name counts the calls on every name. A write, or an append to a
  // shared file, counts under the name the file was opened by; a rename under
  // the name it gives.
  void FailCall(FileCall call, const std::string& name, int nth, std::string reason = kFullDiskReason);
  // How many calls of the kind were made on the name ("" for every name).
  int Calls(FileCall call, const std::string& name = "") const;
  // The disk takes that many changes more (a file or folder made or
  // removed, a write, a sync, a rename) and then none: every later one fails,
  // as if the program had been killed there. -1 takes every change again.
  void StopAfter(int changes);
  // How many changes were asked of the disk so far.
  int ChangesAsked() const { return changes_asked_; }

  // Sets up a file as if it had been there before.
  void Put(const std::string& name, std::string bytes);
  // The regular files by name with what they hold.
  std::map<std::string, std::string> Contents() const;
  // The folders made, "." among them.
  const std::set<std::string>& Directories() const { return directories_; }
  const std::vector<Change>& Changes() const { return changes_; }

  bool FileExists(const std::string& name) override;
  NameLook LookAtName(const std::string& name) override;
  bool IsDirectory(const std::string& name) override;
  FileFault RefuseAllButRegular(const std::string& name, const char* action) override;
  std::string PathInFolder(const std::string& folder, const std::string& name) override;
  OpenedFile OpenOwnFile(const std::string& name, OpenMode mode) override;
  FileFault MoveFileOver(const std::string& from, const std::string& to, const char* action) override;
  Placing PlaceNewFile(const std::string& from, const std::string& to) override;
  void RemoveFile(const std::string& name) override;
  FileFault MakeDirectories(const std::string& path) override;
  FileFault MakeDirectory(const std::string& path) override;
  FolderListing ListDirectory(const std::string& path) override;
  FileFault RenameEntry(const std::string& from, const std::string& to) override;
  FileFault RemoveEmptyDirectory(const std::string& path) override;
  FileFault SyncDirectory(const std::string& path) override;
  WholeFile ReadOwnFile(const std::string& name, size_t most_bytes) override;
  WholeFile ReadInputFile(const std::string& name, size_t most_bytes) override;
  OpenedSharedFile OpenSharedFile(const std::string& name) override;

  static constexpr const char* kFullDiskReason = "На устройстве не осталось свободного места";

  // A file's bytes, shared by its name and whoever holds it open. What
  // follows serves the fake's open files.
  using Bytes = std::shared_ptr<std::string>;
  // The fault of this call, counted; nothing when it goes through.
  FileFault Counted(FileCall call, const std::string& name, const char* action);
  // Whether the name still leads to these bytes.
  bool Leads(const std::string& name, const Bytes& bytes) const;

 private:
  struct Fault {
    FileCall call;
    std::string name;
    int nth;
    std::string reason;
  };

  std::map<std::string, Bytes> files_;
  std::set<std::string> directories_;
  std::vector<Change> changes_;
  std::vector<Fault> faults_;
  std::map<std::pair<FileCall, std::string>, int> calls_;
  int changes_asked_ = 0;
  int stop_at_ = -1;  // the number of the first change refused

  // Counts a change asked for; whether the disk has stopped taking them.
  bool Stopped();
};

}  // namespace radix
