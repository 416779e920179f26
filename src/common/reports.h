// Report files output<N>.txt, the scratch file, and the closing messages that
// every operation shares.
#pragma once

#include <cstdint>
#include <string>

class TextFile;

extern uint8_t ReportCounter;  // the number of the last report of this run, 0 to 99

inline constexpr const char* kScratchFileName = "tempfile.tmp";

// Clears the screen, advances ReportCounter and gives "output<N>.txt";
// the 100th report of a run ends the program through ShowTooManyReports.
std::string NextReportName();
[[noreturn]] void ShowTooManyReports();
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
