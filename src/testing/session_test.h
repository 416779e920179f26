// The fixture of the code that is given a Session: a ProgramTest with the
// default settings in force, tempfile.tmp opened as start-up leaves it and no
// report made yet.
#pragma once

#include "testing/program_test.h"
#include "ui/reports.h"
#include "ui/session.h"

namespace radix {

class SessionTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    ASSERT_FALSE(scratch.Open(files));
  }

  SettingsRecord settings = kDefaultSettings;
  ReportNumbering reports;
  ScratchFile scratch;
  Session session{console, files, settings, reports, scratch};
};

}  // namespace radix
