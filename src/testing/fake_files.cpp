#include "testing/fake_files.h"

#include <algorithm>

namespace radix {

namespace {

constexpr const char* kMissingReason = "Нет такого файла или каталога";
constexpr const char* kTakenReason = "Файл с таким именем уже есть";
constexpr const char* kStoppedReason = "Устройство не готово";

// The folder a name is in: "." for a name without one.
std::string FolderOf(const std::string& name) {
  const size_t slash = name.rfind('/');
  return slash == std::string::npos ? "." : name.substr(0, slash);
}

class FakeWritableFile final : public WritableFile {
 public:
  FakeWritableFile(FakeFiles& files, std::string name, FakeFiles::Bytes bytes)
      : files_(files), name_(std::move(name)), bytes_(std::move(bytes)) {}

  FileFault Write(std::string_view bytes) override {
    if (FileFault fault = files_.Counted(FileCall::kWrite, name_, "записать в")) return fault;
    bytes_->append(bytes);
    return {};
  }
  FileFault Sync() override { return files_.Counted(FileCall::kSync, name_, "записать"); }
  FileFault Close() override { return {}; }
  bool StillEmptyUnderName() override { return bytes_->empty() && files_.Leads(name_, bytes_); }

 private:
  FakeFiles& files_;
  std::string name_;
  FakeFiles::Bytes bytes_;
};

class FakeSharedFile final : public SharedFile {
 public:
  FakeSharedFile(FakeFiles& files, std::string name, FakeFiles::Bytes bytes)
      : files_(files), name_(std::move(name)), bytes_(std::move(bytes)) {}

  FileFault Append(std::string_view bytes) override {
    if (!files_.Leads(name_, bytes_)) return FileError{name_, "открыть для дополнения", kNotOwnFileReason};
    if (FileFault fault = files_.Counted(FileCall::kWrite, name_, "записать в")) return fault;
    bytes_->append(bytes);
    return {};
  }

 private:
  FakeFiles& files_;
  std::string name_;
  FakeFiles::Bytes bytes_;
};

}  // namespace

FakeFiles::FakeFiles() { directories_.insert("."); }

void FakeFiles::FailCall(FileCall call, const std::string& name, int nth, std::string reason) {
  faults_.push_back({call, name, nth, std::move(reason)});
}

int FakeFiles::Calls(FileCall call, const std::string& name) const {
  const auto found = calls_.find({call, name});
  return found == calls_.end() ? 0 : found->second;
}

void FakeFiles::StopAfter(int changes) { stop_at_ = changes < 0 ? -1 : changes_asked_ + changes + 1; }

bool FakeFiles::Stopped() {
  ++changes_asked_;
  return stop_at_ >= 0 && changes_asked_ >= stop_at_;
}

FileFault FakeFiles::Counted(FileCall call, const std::string& name, const char* action) {
  if (Stopped()) return FileError{name, action, kStoppedReason};
  const int nth = ++calls_[{call, name}];
  const int nth_of_all = ++calls_[{call, ""}];
  for (const Fault& fault : faults_) {
    if (fault.call == call && fault.name == name && fault.nth == nth) return FileError{name, action, fault.reason};
    if (fault.call == call && fault.name.empty() && fault.nth == nth_of_all) {
      return FileError{name, action, fault.reason};
    }
  }
  return {};
}

bool FakeFiles::Leads(const std::string& name, const Bytes& bytes) const {
  const auto found = files_.find(name);
  return found != files_.end() && found->second == bytes;
}

void FakeFiles::Put(const std::string& name, std::string bytes) {
  files_[name] = std::make_shared<std::string>(std::move(bytes));
}

std::map<std::string, std::string> FakeFiles::Contents() const {
  std::map<std::string, std::string> contents;
  for (const auto& [name, bytes] : files_) contents[name] = *bytes;
  return contents;
}

bool FakeFiles::FileExists(const std::string& name) { return files_.contains(name); }

NameLook FakeFiles::LookAtName(const std::string& name) {
  return {files_.contains(name) || directories_.contains(name), {}};
}

bool FakeFiles::IsDirectory(const std::string& name) { return directories_.contains(name); }

FileFault FakeFiles::RefuseAllButRegular(const std::string& name, const char* action) {
  if (directories_.contains(name)) return FileError{name, action, "Это каталог"};
  return {};
}

std::string FakeFiles::PathInFolder(const std::string& folder, const std::string& name) {
  return folder.ends_with('/') ? folder + name : folder + "/" + name;
}

OpenedFile FakeFiles::OpenOwnFile(const std::string& name, OpenMode mode) {
  OpenedFile opened;
  if (mode == OpenMode::kCreateNew) {
    if (LookAtName(name).taken) {
      opened.name_taken = true;
      return opened;
    }
    if (Stopped()) {
      opened.fault = FileError{name, "создать", kStoppedReason};
      return opened;
    }
    Put(name, "");
    changes_.push_back({Change::kCreated, name});
  } else if (!files_.contains(name)) {
    opened.fault = FileError{name, "открыть для дополнения", kMissingReason};
    return opened;
  }
  opened.file = std::make_unique<FakeWritableFile>(*this, name, files_[name]);
  return opened;
}

FileFault FakeFiles::MoveFileOver(const std::string& from, const std::string& to, const char* action) {
  if (!files_.contains(from)) return FileError{to, action, kMissingReason};
  if (FileFault fault = Counted(FileCall::kRename, to, action)) return fault;
  changes_.push_back({files_.contains(to) ? Change::kReplaced : Change::kCreated, to});
  files_[to] = files_[from];
  files_.erase(from);
  return {};
}

Placing FakeFiles::PlaceNewFile(const std::string& from, const std::string& to) {
  if (LookAtName(to).taken) return {true, {}};
  if (FileFault fault = MoveFileOver(from, to, "создать")) return {false, fault};
  return {};
}

void FakeFiles::RemoveFile(const std::string& name) {
  if (Stopped()) return;
  if (files_.erase(name) != 0) changes_.push_back({Change::kRemoved, name});
}

FileFault FakeFiles::MakeDirectories(const std::string& path) {
  if (Stopped()) return FileError{path, "создать", kStoppedReason};
  for (size_t end = path.find('/');; end = path.find('/', end + 1)) {
    const std::string folder = path.substr(0, end);
    if (files_.contains(folder)) return FileError{folder, "создать", "Часть пути не является каталогом"};
    if (!folder.empty()) directories_.insert(folder);
    if (end == std::string::npos) return {};
  }
}

FileFault FakeFiles::MakeDirectory(const std::string& path) {
  if (LookAtName(path).taken) return FileError{path, "создать", kTakenReason};
  if (!directories_.contains(FolderOf(path))) return FileError{path, "создать", kMissingReason};
  if (Stopped()) return FileError{path, "создать", kStoppedReason};
  directories_.insert(path);
  return {};
}

FolderListing FakeFiles::ListDirectory(const std::string& path) {
  if (!directories_.contains(path)) return {{}, FileError{path, "прочитать", kMissingReason}};
  FolderListing listing;
  const auto add_if_inside = [&](const std::string& name) {
    if (name != "." && FolderOf(name) == path) listing.names.push_back(name.substr(name.rfind('/') + 1));
  };
  for (const auto& [name, bytes] : files_) add_if_inside(name);
  for (const std::string& name : directories_) add_if_inside(name);
  return listing;
}

FileFault FakeFiles::RenameEntry(const std::string& from, const std::string& to) {
  if (!files_.contains(from)) return FileError{to, "переместить в", kMissingReason};
  if (LookAtName(to).taken) return FileError{to, "переместить в", kTakenReason};
  return MoveFileOver(from, to, "переместить в");
}

FileFault FakeFiles::RemoveEmptyDirectory(const std::string& path) {
  if (!directories_.contains(path)) return FileError{path, "удалить", kMissingReason};
  if (!ListDirectory(path).names.empty()) return FileError{path, "удалить", "Каталог не пуст"};
  if (Stopped()) return FileError{path, "удалить", kStoppedReason};
  directories_.erase(path);
  return {};
}

FileFault FakeFiles::SyncDirectory(const std::string& path) {
  if (!directories_.contains(path)) return FileError{path, "записать", kMissingReason};
  return Counted(FileCall::kSync, path, "записать");
}

WholeFile FakeFiles::ReadOwnFile(const std::string& name, size_t most_bytes) {
  if (directories_.contains(name)) return {{}, false, FileError{name, "открыть", "Это каталог"}};
  const auto found = files_.find(name);
  if (found == files_.end()) return {{}, false, FileError{name, "открыть", kMissingReason}};
  const std::string& bytes = *found->second;
  return {bytes.substr(0, most_bytes + 1), bytes.size() > most_bytes, {}};
}

WholeFile FakeFiles::ReadInputFile(const std::string& name, size_t most_bytes) { return ReadOwnFile(name, most_bytes); }

OpenedSharedFile FakeFiles::OpenSharedFile(const std::string& name) {
  if (directories_.contains(name)) return {nullptr, FileError{name, "создать", "Это каталог"}};
  Put(name, "");
  return {std::make_unique<FakeSharedFile>(*this, name, files_[name]), {}};
}

}  // namespace radix
