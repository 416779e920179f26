// Report files output<N>.txt and the scratch file tempfile.tmp.
#pragma once

#include <memory>
#include <string>

#include "platform/files.h"

namespace radix {

class StringSink;
class TextFile;
struct Session;

inline constexpr const char* kScratchFileName = "tempfile.tmp";

// The numbering of one run's reports. Reports are never overwritten: the first
// report of a run takes the lowest number whose name is taken by nothing at
// all, each later one the lowest such number above the previous. A run makes
// at most 99 reports.
class ReportNumbering {
 public:
  struct Next {
    std::string name;  // "output<N>.txt"
    bool made;         // false for the 100th report of the run: nothing was made
    FileFault fault;   // why nothing could be made
  };

  // Takes the next number and makes its file there and then, empty and with
  // exclusive creation, so that the name stays the report's (a name taken
  // between the look and the making goes to whoever took it).
  Next TakeNext(Files& files);
  // Undoes the last TakeNext, for an exercise left before its report was
  // written: its number is given again (if its name is free by then).
  void GiveBack();
  // The report taken last, "" before the first.
  std::string CurrentName() const;

 private:
  int current_ = 0;
  int previous_ = 0;
  int made_ = 0;
};

struct ReportStart {
  bool started = false;
  FileFault fault;
};

// The common start of an exercise: clears the screen, takes the next report
// and opens it, empty, in report. For the 100th report of the run the
// too-many-reports screen is shown instead, nothing is opened and it is not
// started. A report that cannot be written whole is removed at its first fault.
ReportStart StartReport(Session& session, TextFile& report);
// Undoes StartReport for an exercise left before anything was written in its
// report: the file is closed and removed (while its name still leads to it and
// it holds nothing), and its number given back.
void AbandonReport(Session& session, TextFile& report);

// tempfile.tmp as this run opened it at its start.
class ScratchFile {
 public:
  // Opens tempfile.tmp for the run (at start-up): made anew, empty, unless
  // another instance of the program running in the folder holds it.
  FileFault Open(Files& files);
  // Appends the ended lines of the sink to tempfile.tmp, whole: to the very
  // file opened at the start, and only while it has no other name.
  FileFault Append(const StringSink& lines);

 private:
  std::unique_ptr<SharedFile> file_;
};

}  // namespace radix
