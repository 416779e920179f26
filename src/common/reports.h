// Report files output<N>.txt, the scratch file, and the closing messages that
// every operation shares.
#pragma once

#include <cstdint>
#include <string>

class TextFile;

// The number N of the current report output<N>.txt, the one the operation
// started last writes; 0 before the first report of a run (start-up sets it).
extern int ReportCounter;

inline constexpr const char* kScratchFileName = "tempfile.tmp";

// Reports are never overwritten. Clears the screen, takes the next free
// number and gives "output<N>.txt": the first report of a run takes the lowest
// number whose name is taken by nothing at all, each later one the lowest such
// number above the previous. The file is made there and then, empty, so that
// the name stays the report's; the operation creates it anew when it writes.
// The 100th report of a run ends the program through ShowTooManyReports.
std::string NextReportName();
// The fatal screen; nextName is the report that would have come next.
[[noreturn]] void ShowTooManyReports(const std::string& nextName);
[[noreturn]] void ShowDivisionByZero();
void WriteRepeated(TextFile& file, int count, char ch);

// Closing-message kinds: the words after "Нажми Enter, чтобы ".
enum CompletionKind : uint8_t {
  ConversionDone = 1,
  AdditionDone = 2,
  MultiplicationDone = 3,
  DivisionDone = 4,
  TextCodingDone = 5,
};
void ShowCompletion(const std::string& name, uint8_t kind);
// The self-check failure: into the open report and onto the screen; waits
// until a key is waiting and leaves it unread.
void ReportMismatch(TextFile& report);

// The common ending of an operation: reads one key and replaces the
// SelectionQueue — Enter gives repeatPath, Esc "7/", any other key subMenuPath.
void ChooseNextStep(const std::string& repeatPath, const std::string& subMenuPath);
