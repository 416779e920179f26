// A set of files (a test's variants and key, a worksheet's solutions) put in
// a folder whole or not at all. Every file is written and synced in a hidden
// folder inside it (.radix-набор); then its journal lists the moves, the
// earlier set's files are moved aside into the hidden folder, the new ones
// take their names, and only then are the earlier ones removed. A failure on
// the way (a write, a sync, a rename, an ending signal) undoes the moves: the
// folder holds the earlier set as it was and nothing beside it. A run killed
// midway leaves the hidden folder and its journal; the next set written into
// that folder undoes those moves first and removes the hidden folder.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/command_signals.h"
#include "platform/files.h"

namespace radix {

// The moves of a set as its journal holds them: the earlier files moved
// aside, then the new ones put in place, each in that order.
struct SetMoves {
  std::vector<std::string> earlier;
  std::vector<std::string> added;
};

class StagedSet {
 public:
  // Whether a name in the folder is one of an earlier set's files.
  using OfSet = bool (*)(std::string_view name);

  // Makes the folder when it is missing and undoes what an earlier run left
  // in it. A name of names that is taken refuses the set, unless force is
  // set and it is a regular file: then the set replaces it, and the earlier
  // set's files of_set recognises are removed too. A refusal throws BadInput
  // and leaves nothing.
  StagedSet(Files& files, std::string folder, const std::vector<std::string>& names, bool force, OfSet of_set);
  // Unless the set was put in place, undoes all it did.
  ~StagedSet();
  StagedSet(const StagedSet&) = delete;
  StagedSet& operator=(const StagedSet&) = delete;

  // Writes one file of the set into the hidden folder, synced. A failure
  // throws BadInput; an ending signal noted meanwhile throws Interrupted.
  void Add(const std::string& name, std::string_view bytes);
  // Puts every file added in place, the earlier set removed (throws as Add).
  void PutInPlace();

 private:
  std::string InFolder(const std::string& name) const;
  std::string Staged(const std::string& name) const;
  std::vector<std::string> EarlierSet() const;
  void WriteJournal();
  void Abandon();

  const SignalsNoted noted_;
  Files& files_;
  std::string folder_;
  std::string staging_;
  bool force_;
  OfSet of_set_;
  bool folder_made_ = false;
  bool placed_ = false;
  SetMoves moves_;
};

// The text of a journal and back.
std::string JournalText(const SetMoves& moves);
SetMoves ReadJournal(std::string_view text);

inline constexpr const char* kStagingFolderName = ".radix-набор";

}  // namespace radix
