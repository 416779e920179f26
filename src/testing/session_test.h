// The fixture of the code that is given a Session: a ProgramTest with the
// default settings in force and no report made yet.
#pragma once

#include "testing/program_test.h"
#include "ui/reports.h"
#include "ui/session.h"

namespace radix {

class SessionTest : public ProgramTest {
 protected:
  SettingsRecord settings = kDefaultSettings;
  ReportNumbering reports;
  Session session{console, settings, reports};
};

}  // namespace radix
