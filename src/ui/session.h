// What every exercise and dialog is given: the console to talk on, the
// settings in force and the numbering of this run's reports.
#pragma once

#include "platform/console.h"
#include "ui/settings.h"

namespace radix {

class ReportNumbering;

// The session only refers: the main loop owns the settings and the numbering,
// main() owns the console, and all of them outlive every session.
struct Session {
  Console& console;
  SettingsRecord& settings;
  ReportNumbering& reports;
};

}  // namespace radix
