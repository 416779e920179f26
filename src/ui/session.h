// What every exercise and dialog is given: the console to talk on, the files,
// the settings in force, the numbering of this run's reports and its scratch
// file.
#pragma once

#include "platform/console.h"
#include "platform/files.h"
#include "ui/settings.h"

namespace radix {

class ReportNumbering;
class ScratchFile;

// The session only refers: the main loop owns the settings, the numbering and
// the scratch file, main() owns the console and the files, and all of them
// outlive every session.
struct Session {
  Console& console;
  Files& files;
  SettingsRecord& settings;
  ReportNumbering& reports;
  ScratchFile& scratch;
};

}  // namespace radix
