// The messages every exercise shares: the error line, the closing message, the
// self-check message and the fatal screens. The fatal screens wait for a key
// and return; the main loop then ends the program.
#pragma once

#include <string>
#include <string_view>

namespace radix {

class TextSink;
struct Session;

// The words after "Нажми Enter, чтобы " in the closing message.
enum class CompletionKind { kConversion, kAddition, kMultiplication, kDivision, kEncoding, kDecoding, kExamTask };

// One line (CP866) in error_color; main_color is set after it.
void ShowError(Session& session, std::string_view screen_text);
// The report's answer line (file text, "" for none) in info_color, wrapped
// over at most five rows, then the closing message and the line about the
// report viewer.
void ShowCompletion(Session& session, const std::string& report_name, CompletionKind kind, std::string_view answer);
// The report's answer line as above, then the three lines of a self-check
// that found the result wrong (core's WriteMismatch puts them into the
// report) and the line about the report viewer; waits until a key is waiting
// and leaves it unread, for the next-step key.
void ShowMismatch(Session& session, std::string_view answer);
// The 100th report of a run; next_name is the report that would have come next.
void ShowTooManyReports(Session& session, const std::string& next_name);
void ShowDivisionByZero(Session& session);
void ShowDamagedHelpFile(Session& session);

}  // namespace radix
