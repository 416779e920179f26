#include "app/staged_set.h"

#include <algorithm>
#include <cerrno>
#include <set>

#include "ui/word_arguments.h"

namespace radix {

namespace {

constexpr const char* kJournalName = "журнал";
constexpr const char* kAsideEnding = ".прежний";  // an earlier file moved aside
constexpr const char* kEarlierWord = "прежний ";
constexpr const char* kAddedWord = "новый ";
constexpr size_t kMostJournalBytes = 1 << 20;

void Check(const FileFault& fault) {
  if (fault) throw BadInput{FileErrorText(*fault)};
}

std::string JournalPath(Files& files, const std::string& staging) { return files.PathInFolder(staging, kJournalName); }

// Writes, syncs and closes a new file; the first fault.
FileFault WriteNewFile(Files& files, const std::string& path, std::string_view bytes) {
  const OpenedFile opened = files.OpenOwnFile(path, OpenMode::kCreateNew);
  if (opened.name_taken) return FileError{path, "создать", ErrnoReason(EEXIST)};
  if (opened.fault) return opened.fault;
  FileFault fault = opened.file->Write(bytes);
  if (!fault) fault = opened.file->Sync();
  FileFault closing = opened.file->Close();
  return fault ? fault : closing;
}

// Takes back the moves as far as they went: each new file that took its name
// goes back into the hidden folder, each earlier one back to its name.
FileFault UndoMoves(Files& files, const std::string& folder, const std::string& staging, const SetMoves& moves) {
  for (auto name = moves.added.rbegin(); name != moves.added.rend(); ++name) {
    const std::string staged = files.PathInFolder(staging, *name);
    const std::string placed = files.PathInFolder(folder, *name);
    if (files.FileExists(staged) || !files.FileExists(placed)) continue;
    if (FileFault fault = files.RenameEntry(placed, staged)) return fault;
  }
  for (const std::string& name : moves.earlier) {
    const std::string aside = files.PathInFolder(staging, name + kAsideEnding);
    if (!files.FileExists(aside)) continue;
    if (FileFault fault = files.RenameEntry(aside, files.PathInFolder(folder, name))) return fault;
  }
  return files.SyncDirectory(folder);
}

// Removes the hidden folder, its journal first: once that is gone, nothing
// in it is wanted.
FileFault RemoveStaging(Files& files, const std::string& staging) {
  const std::string journal = JournalPath(files, staging);
  if (files.FileExists(journal)) {
    files.RemoveFile(journal);
    if (FileFault fault = files.SyncDirectory(staging)) return fault;
  }
  const FolderListing listing = files.ListDirectory(staging);
  if (listing.fault) return listing.fault;
  for (const std::string& name : listing.names) files.RemoveFile(files.PathInFolder(staging, name));
  return files.RemoveEmptyDirectory(staging);
}

// What an earlier run killed midway left in the folder: its moves undone by
// the journal, when it had written one, and the hidden folder removed.
void RecoverEarlierRun(Files& files, const std::string& folder, const std::string& staging) {
  const NameLook look = files.LookAtName(staging);
  Check(look.fault);
  if (!look.taken) return;
  const std::string journal = JournalPath(files, staging);
  if (files.FileExists(journal)) {
    const WholeFile read = files.ReadOwnFile(journal, kMostJournalBytes);
    Check(read.fault);
    if (read.too_large) throw BadInput{"файл «" + journal + "» слишком велик для журнала набора"};
    Check(UndoMoves(files, folder, staging, ReadJournal(read.bytes)));
  }
  Check(RemoveStaging(files, staging));
}

}  // namespace

std::string JournalText(const SetMoves& moves) {
  std::string text;
  for (const std::string& name : moves.earlier) text += kEarlierWord + name + "\n";
  for (const std::string& name : moves.added) text += kAddedWord + name + "\n";
  return text;
}

SetMoves ReadJournal(std::string_view text) {
  SetMoves moves;
  while (!text.empty()) {
    const size_t end = std::min(text.find('\n'), text.size());
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(std::min(text.size(), end + 1));
    if (line.starts_with(kEarlierWord)) moves.earlier.emplace_back(line.substr(std::string_view(kEarlierWord).size()));
    if (line.starts_with(kAddedWord)) moves.added.emplace_back(line.substr(std::string_view(kAddedWord).size()));
  }
  return moves;
}

StagedSet::StagedSet(Files& files, std::string folder, const std::vector<std::string>& names, bool force, OfSet of_set)
    : files_(files),
      folder_(std::move(folder)),
      staging_(files.PathInFolder(folder_, kStagingFolderName)),
      force_(force),
      of_set_(of_set) {
  folder_made_ = !files_.IsDirectory(folder_);
  if (const FileFault fault = files_.MakeDirectories(folder_)) {
    throw BadInput{"каталог «" + folder_ + "» не удаётся создать: " + fault->reason};
  }
  try {
    RecoverEarlierRun(files_, folder_, staging_);
    for (const std::string& name : names) {
      const std::string path = InFolder(name);
      const NameLook look = files_.LookAtName(path);
      Check(look.fault);
      if (look.taken && !force_) {
        throw BadInput{"файл «" + path + "» уже есть (--force заменит обычные файлы); ничего не записано"};
      }
      if (look.taken && !files_.FileExists(path)) {
        throw BadInput{"файл «" + path + "» - не обычный файл, его нельзя заменить; ничего не записано"};
      }
    }
    Check(files_.MakeDirectory(staging_));
  } catch (const BadInput&) {
    if (folder_made_) files_.RemoveEmptyDirectory(folder_);
    throw;
  }
}

StagedSet::~StagedSet() {
  if (!placed_) Abandon();
}

// What cannot be undone now (a second failure) is left with its journal,
// for the next run to undo.
void StagedSet::Abandon() {
  if (UndoMoves(files_, folder_, staging_, moves_)) return;
  if (RemoveStaging(files_, staging_)) return;
  if (folder_made_) files_.RemoveEmptyDirectory(folder_);
}

std::string StagedSet::InFolder(const std::string& name) const { return files_.PathInFolder(folder_, name); }
std::string StagedSet::Staged(const std::string& name) const { return files_.PathInFolder(staging_, name); }

void StagedSet::Add(const std::string& name, std::string_view bytes) {
  StopIfSignalled();
  if (FileFault fault = WriteNewFile(files_, Staged(name), bytes)) {
    fault->name = InFolder(name);  // the hidden folder means nothing to the user
    Check(fault);
  }
  moves_.added.push_back(name);
  StopIfSignalled();
}

// The regular files in the folder that are an earlier set's, and those under
// the new names.
std::vector<std::string> StagedSet::EarlierSet() const {
  std::set<std::string> earlier;
  const FolderListing listing = files_.ListDirectory(folder_);
  Check(listing.fault);
  for (const std::string& name : listing.names) {
    if (of_set_(name) && files_.FileExists(InFolder(name))) earlier.insert(name);
  }
  for (const std::string& name : moves_.added) {
    if (files_.FileExists(InFolder(name))) earlier.insert(name);
  }
  return {earlier.begin(), earlier.end()};
}

void StagedSet::WriteJournal() {
  const std::string written = Staged(std::string(kJournalName) + ".new");
  Check(WriteNewFile(files_, written, JournalText(moves_)));
  Check(files_.RenameEntry(written, JournalPath(files_, staging_)));
  Check(files_.SyncDirectory(staging_));
}

void StagedSet::PutInPlace() {
  StopIfSignalled();
  Check(files_.SyncDirectory(staging_));
  if (force_) moves_.earlier = EarlierSet();
  WriteJournal();
  for (const std::string& name : moves_.earlier) {
    StopIfSignalled();
    Check(files_.RenameEntry(InFolder(name), Staged(name + kAsideEnding)));
  }
  for (const std::string& name : moves_.added) {
    StopIfSignalled();
    const Placing placing = files_.PlaceNewFile(Staged(name), InFolder(name));
    if (placing.name_taken) Check(FileError{InFolder(name), "создать", ErrnoReason(EEXIST)});
    Check(placing.fault);
  }
  Check(files_.SyncDirectory(folder_));
  StopIfSignalled();
  // With the journal gone the new set stands; the rest is removed.
  files_.RemoveFile(JournalPath(files_, staging_));
  Check(files_.SyncDirectory(staging_));
  placed_ = true;
  RemoveStaging(files_, staging_);
}

}  // namespace radix
